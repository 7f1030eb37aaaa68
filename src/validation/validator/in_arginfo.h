/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 75d7fa3ed1059635e4162d8912fe8495046b6cc8 */




static const zend_function_entry class_Qon_Validation_Validator_In_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Validation_Validator_In(zend_class_entry *class_entry_Qon_Validation_Validator)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Validation\\Validator", "In", class_Qon_Validation_Validator_In_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Validation_Validator);

	return class_entry;
}
