/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: b4b2a477ba3663eb8845b756be229df1f0d3f834 */




static const zend_function_entry class_Qon_Cli_Task_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Cli_Task(zend_class_entry *class_entry_Qon_Di_Access)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Cli", "Task", class_Qon_Cli_Task_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Di_Access);

	return class_entry;
}
