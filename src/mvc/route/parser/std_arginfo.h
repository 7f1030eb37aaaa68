/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: d8085e80598eac6ef05ce20ecd5513af747e23d7 */




static const zend_function_entry class_Qon_Mvc_Route_Parser_Std_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Mvc_Route_Parser_Std(zend_class_entry *class_entry_Qon_Mvc_Route_Parser_ParserInterface)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc\\Route\\Parser", "Std", class_Qon_Mvc_Route_Parser_Std_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);
	zend_class_implements(class_entry, 1, class_entry_Qon_Mvc_Route_Parser_ParserInterface);

	return class_entry;
}
