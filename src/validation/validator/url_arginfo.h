/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 4c0921e0bbe05b797f156654b5bdf58ffea41c5b */




static const zend_function_entry class_Qon_Validation_Validator_Url_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Validation_Validator_Url(zend_class_entry *class_entry_Qon_Validation_Validator)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Validation\\Validator", "Url", class_Qon_Validation_Validator_Url_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Validation_Validator);

	return class_entry;
}
