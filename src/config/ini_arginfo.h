/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 3d0dc16702e7713ddaae8b8a265959a2e2a5ef7e */




static const zend_function_entry class_Qon_Config_Ini_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Config_Ini(zend_class_entry *class_entry_Qon_Config)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Config", "Ini", class_Qon_Config_Ini_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Config);

	return class_entry;
}
