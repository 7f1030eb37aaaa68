/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 59d3666c3c1dfc8ebee47ec808ee1db8de0774e4 */




static const zend_function_entry class_Qon_Validation_Validator_Between_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Validation_Validator_Between(zend_class_entry *class_entry_Qon_Validation_Validator)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Validation\\Validator", "Between", class_Qon_Validation_Validator_Between_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Validation_Validator);

	return class_entry;
}
