/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 650745f819d348e838a393c74f0c735393e34e15 */




static const zend_function_entry class_Qon_Validation_Validator_Email_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Validation_Validator_Email(zend_class_entry *class_entry_Qon_Validation_Validator)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Validation\\Validator", "Email", class_Qon_Validation_Validator_Email_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Validation_Validator);

	return class_entry;
}
