/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: e9208e1afdb47e96191e79f272a09de04409669e */




static const zend_function_entry class_Qon_Validation_Validator_Exists_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Validation_Validator_Exists(zend_class_entry *class_entry_Qon_Validation_Validator)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Validation\\Validator", "Exists", class_Qon_Validation_Validator_Exists_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Validation_Validator);

	return class_entry;
}
