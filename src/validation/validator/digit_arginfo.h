/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 0b2b912d918143102f51d2d18b56e7aeba78d96c */




static const zend_function_entry class_Qon_Validation_Validator_Digit_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Validation_Validator_Digit(zend_class_entry *class_entry_Qon_Validation_Validator)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Validation\\Validator", "Digit", class_Qon_Validation_Validator_Digit_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Validation_Validator);

	return class_entry;
}
