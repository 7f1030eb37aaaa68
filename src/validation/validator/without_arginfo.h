/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 5eed4dd8390d23235a20bc0e49e5685585c9e552 */




static const zend_function_entry class_Qon_Validation_Validator_Without_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Validation_Validator_Without(zend_class_entry *class_entry_Qon_Validation_Validator)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Validation\\Validator", "Without", class_Qon_Validation_Validator_Without_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Validation_Validator);

	return class_entry;
}
