/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: a25ffcd92ff13e2de6150d186c990121a55f04f6 */




static const zend_function_entry class_Qon_Mvc_View_Engine_Glenk_Compiler_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Mvc_View_Engine_Glenk_Compiler(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc\\View\\Engine\\Glenk", "Compiler", class_Qon_Mvc_View_Engine_Glenk_Compiler_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	return class_entry;
}
