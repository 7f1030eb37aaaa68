/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 18c979b2269cf5a8053550544ca732782c0d9f6f */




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
