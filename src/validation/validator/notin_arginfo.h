/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 6dabd7ebb7225b25f918458c954f943566cbde91 */




static const zend_function_entry class_Qon_Validation_Validator_NotIn_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Validation_Validator_NotIn(zend_class_entry *class_entry_Qon_Validation_Validator)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Validation\\Validator", "NotIn", class_Qon_Validation_Validator_NotIn_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Validation_Validator);

	return class_entry;
}
