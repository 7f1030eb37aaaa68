/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: a0a53e6de7aed85eab1391deceaba866164e35d0 */




static const zend_function_entry class_Qon_Mvc_Route_Dispatcher_GroupCount_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Mvc_Route_Dispatcher_GroupCount(zend_class_entry *class_entry_Qon_Mvc_Route_Dispatcher_Regex)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc\\Route\\Dispatcher", "GroupCount", class_Qon_Mvc_Route_Dispatcher_GroupCount_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Mvc_Route_Dispatcher_Regex);

	return class_entry;
}
