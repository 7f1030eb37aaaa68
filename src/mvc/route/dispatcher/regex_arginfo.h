/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 276a691759038e5c7afb6d8287c63bd20823020f */




static const zend_function_entry class_Qon_Mvc_Route_Dispatcher_Regex_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Mvc_Route_Dispatcher_Regex(zend_class_entry *class_entry_Qon_Mvc_Route_Dispatcher_DispatcherInterface)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc\\Route\\Dispatcher", "Regex", class_Qon_Mvc_Route_Dispatcher_Regex_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);
	class_entry->ce_flags |= ZEND_ACC_ABSTRACT;
	zend_class_implements(class_entry, 1, class_entry_Qon_Mvc_Route_Dispatcher_DispatcherInterface);

	return class_entry;
}
