/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 0c55582a15dd493470003031fe3bce8965004e4c */




static const zend_function_entry class_Qon_Cli_Console_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Cli_Console(zend_class_entry *class_entry_Qon_Di_Access)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Cli", "Console", class_Qon_Cli_Console_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Di_Access);

	return class_entry;
}
