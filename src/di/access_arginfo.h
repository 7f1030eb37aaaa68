/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 515e7595c1a989afb1f38f94875d38918557d7e1 */




static const zend_function_entry class_Qon_Di_Access_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Di_Access(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Di", "Access", class_Qon_Di_Access_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	zval property_di_default_value;
	ZVAL_NULL(&property_di_default_value);
	zend_string *property_di_name = zend_string_init("di", sizeof("di") - 1, 1);
	zend_declare_property_ex(class_entry, property_di_name, &property_di_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_di_name);

	return class_entry;
}
