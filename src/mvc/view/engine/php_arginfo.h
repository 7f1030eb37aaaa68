/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 1957e30ffd8848129225b632e632fb2002016062 */




static const zend_function_entry class_Qon_Mvc_View_Engine_Php_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Mvc_View_Engine_Php(zend_class_entry *class_entry_Qon_Mvc_View_Engine)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc\\View\\Engine", "Php", class_Qon_Mvc_View_Engine_Php_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Mvc_View_Engine);

	return class_entry;
}
