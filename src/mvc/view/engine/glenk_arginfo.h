/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 9cdaa3f9d8860d118ebca9d7da4fc7b6720db79a */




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
