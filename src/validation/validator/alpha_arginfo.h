/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: c84d893ff484b6765a3a27c74fb63deba838a825 */




static const zend_function_entry class_Qon_Validation_Validator_Alpha_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Validation_Validator_Alpha(zend_class_entry *class_entry_Qon_Validation_Validator)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Validation\\Validator", "Alpha", class_Qon_Validation_Validator_Alpha_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Validation_Validator);

	return class_entry;
}
