/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 12a04c531d890018c51ca0c6366ee6feb07a5125 */




static const zend_function_entry class_Qon_Mvc_View_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Mvc_View(zend_class_entry *class_entry_Qon_Arr, zend_class_entry *class_entry_Qon_Mvc_View_ViewInterface)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc", "View", class_Qon_Mvc_View_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Arr);
	zend_class_implements(class_entry, 1, class_entry_Qon_Mvc_View_ViewInterface);

	return class_entry;
}
