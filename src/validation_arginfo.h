/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: d10474ac6b2acfc91b63a40ca314edc1e2d3a8c5 */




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
