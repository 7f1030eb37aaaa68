/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: f8b9f8270f2d02c4e51332558c80ad051d7e8f8f */




static const zend_function_entry class_Qon_Mvc_Route_DataGenerator_GroupCount_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Mvc_Route_DataGenerator_GroupCount(zend_class_entry *class_entry_Qon_Mvc_Route_DataGenerator_Regex)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc\\Route\\DataGenerator", "GroupCount", class_Qon_Mvc_Route_DataGenerator_GroupCount_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Mvc_Route_DataGenerator_Regex);

	return class_entry;
}
