/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 911d0e0b3923112489be5794f3a642eae355f1dc */




static const zend_function_entry class_Qon_Validation_Validator_With_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Validation_Validator_With(zend_class_entry *class_entry_Qon_Validation_Validator)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Validation\\Validator", "With", class_Qon_Validation_Validator_With_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Validation_Validator);

	return class_entry;
}
