/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: cfe318f534f3de4ad5735a6e1e39070bcf3b6cf2 */




static const zend_function_entry class_Qon_Cli_Router_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Cli_Router(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Cli", "Router", class_Qon_Cli_Router_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	return class_entry;
}
