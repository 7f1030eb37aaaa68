/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 57bc6d846b96818f86130c67e845ca1b4e772585 */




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
