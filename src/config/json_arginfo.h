/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: a95e5ed3d1327121e860abb6e36faa7838022b25 */




static const zend_function_entry class_Qon_Config_Json_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Config_Json(zend_class_entry *class_entry_Qon_Config)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Config", "Json", class_Qon_Config_Json_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Config);

	return class_entry;
}
