/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: abe7fdc0fe4a98b56cba5059578e77e2597b8481 */




static const zend_function_entry class_Qon_Validation_Validator_Alnum_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Validation_Validator_Alnum(zend_class_entry *class_entry_Qon_Validation_Validator)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Validation\\Validator", "Alnum", class_Qon_Validation_Validator_Alnum_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Validation_Validator);

	return class_entry;
}
