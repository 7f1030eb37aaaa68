/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: b8516e9cd4af96b0d9ae1f7376f00a6d3d03c3e4 */




static const zend_function_entry class_Qon_Session_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Session(zend_class_entry *class_entry_Qon_Arr)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon", "Session", class_Qon_Session_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Arr);

	return class_entry;
}
