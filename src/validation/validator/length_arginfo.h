/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 8d39218c647122c37256fb4e951c23c5b82d669c */




static const zend_function_entry class_Qon_Validation_Validator_Length_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Validation_Validator_Length(zend_class_entry *class_entry_Qon_Validation_Validator)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Validation\\Validator", "Length", class_Qon_Validation_Validator_Length_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Validation_Validator);

	return class_entry;
}
