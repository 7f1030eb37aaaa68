/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: a5d71c190ccbb744da38e40cac901002879a3be4 */




static const zend_function_entry class_Qon_Filter_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Filter(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon", "Filter", class_Qon_Filter_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	return class_entry;
}
