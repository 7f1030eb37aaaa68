/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 38d5e4633c18cae40c277ab3e026e1d9f268417d */




static const zend_function_entry class_Qon_Mvc_Dispatcher_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Mvc_Dispatcher(zend_class_entry *class_entry_Qon_Dispatcher)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc", "Dispatcher", class_Qon_Mvc_Dispatcher_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Dispatcher);

	return class_entry;
}
