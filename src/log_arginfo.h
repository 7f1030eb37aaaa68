/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 3cb15c5c9a440e070f1dbc3343fc5aa21dbbf493 */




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
