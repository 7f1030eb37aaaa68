/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: c9d250ef74cb10f703c68519d2b7311a0af83939 */




static const zend_function_entry class_Qon_Mvc_View_Engine_Glenk_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Mvc_View_Engine_Glenk(zend_class_entry *class_entry_Qon_Mvc_View_Engine)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc\\View\\Engine", "Glenk", class_Qon_Mvc_View_Engine_Glenk_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Mvc_View_Engine);

	return class_entry;
}
