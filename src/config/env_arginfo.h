/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: ea414dd48386879ecf77a816e04e0a017f0d4a97 */




static const zend_function_entry class_Qon_Config_Env_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Config_Env(zend_class_entry *class_entry_Qon_Config_Ini)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Config", "Env", class_Qon_Config_Env_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Config_Ini);

	return class_entry;
}
