/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 13a671a3a6c7ecb945c3bccf766399b5ae1a356c */




static const zend_function_entry class_Qon_Mvc_View_Engine_Glenk_Parser_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Mvc_View_Engine_Glenk_Parser(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc\\View\\Engine\\Glenk", "Parser", class_Qon_Mvc_View_Engine_Glenk_Parser_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	return class_entry;
}
