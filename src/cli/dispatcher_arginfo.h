/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 98629516c368ef824867ad2a1270e390106025ce */




static const zend_function_entry class_Qon_Cli_Dispatcher_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Cli_Dispatcher(zend_class_entry *class_entry_Qon_Dispatcher)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Cli", "Dispatcher", class_Qon_Cli_Dispatcher_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Dispatcher);

	return class_entry;
}
