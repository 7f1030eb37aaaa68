/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: eca8d3c0e803d42440499efa30d26da5de18ee77 */




static const zend_function_entry class_Qon_Exception_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Exception(zend_class_entry *class_entry_Exception)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon", "Exception", class_Qon_Exception_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Exception);

	return class_entry;
}
