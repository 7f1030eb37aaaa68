/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: b2a92d8043331c8b300600d7aef32d80a2c210c0 */




static const zend_function_entry class_Qon_Validation_Validator_Same_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Validation_Validator_Same(zend_class_entry *class_entry_Qon_Validation_Validator)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Validation\\Validator", "Same", class_Qon_Validation_Validator_Same_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Validation_Validator);

	return class_entry;
}
