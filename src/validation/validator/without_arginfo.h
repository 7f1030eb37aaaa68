/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 2f6e34d750f71a10a59ecc1253cfbe9ddd9c7115 */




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
