/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 288324a48425e3540a8cc2402ae2490e4166aa67 */




static const zend_function_entry class_Qon_Validation_Validator_Unique_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Validation_Validator_Unique(zend_class_entry *class_entry_Qon_Validation_Validator)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Validation\\Validator", "Unique", class_Qon_Validation_Validator_Unique_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Validation_Validator);

	return class_entry;
}
