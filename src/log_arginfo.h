/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: fbe6cf184e73dc1921bee7dc8d709b1a03ba85b7 */




static const zend_function_entry class_Qon_Log_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Log(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon", "Log", class_Qon_Log_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	return class_entry;
}
