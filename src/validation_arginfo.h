/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 11f894f8fcff4d25250757a72cf09a65e5d09279 */




static const zend_function_entry class_Qon_Validation_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Validation(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon", "Validation", class_Qon_Validation_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	return class_entry;
}
