/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 05d18121fbb83b0b7b70412e46ad98a63e5e4ee9 */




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
