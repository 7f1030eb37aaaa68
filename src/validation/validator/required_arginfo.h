/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 654cf20ced9f92b96830fdd59e4fc493a16e9eee */




static const zend_function_entry class_Qon_Validation_Validator_Required_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Validation_Validator_Required(zend_class_entry *class_entry_Qon_Validation_Validator)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Validation\\Validator", "Required", class_Qon_Validation_Validator_Required_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Validation_Validator);

	return class_entry;
}
