/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 770bb7c9f1786f66440c32f5c2d5d1babdaaf030 */




static const zend_function_entry class_Qon_Config_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Config(zend_class_entry *class_entry_Qon_Arr)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon", "Config", class_Qon_Config_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Arr);

	return class_entry;
}
