/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 26b27173fa2b775cfb23811c467ab6cd31baf8ef */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Route_Parser_ParserInterface_parse, 0, 0, 1)
	ZEND_ARG_INFO(0, route)
ZEND_END_ARG_INFO()




static const zend_function_entry class_Qon_Mvc_Route_Parser_ParserInterface_methods[] = {
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Mvc_Route_Parser_ParserInterface, parse, arginfo_class_Qon_Mvc_Route_Parser_ParserInterface_parse, ZEND_ACC_PUBLIC|ZEND_ACC_ABSTRACT)
	ZEND_FE_END
};

/* Std's registration takes the returned entry as its interface, so this one has to run first. */
static zend_class_entry *register_class_Qon_Mvc_Route_Parser_ParserInterface(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc\\Route\\Parser", "ParserInterface", class_Qon_Mvc_Route_Parser_ParserInterface_methods);
	/* The engine marks the entry as an interface and returns its permanent copy; the local ce is
	   of no use afterwards. */
	class_entry = zend_register_internal_interface(&ce);

	return class_entry;
}
