/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 64168c7e632cb0342b562acd410326dba64b5b3e */




static const zend_function_entry class_Qon_I18n_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_I18n(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon", "I18n", class_Qon_I18n_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	return class_entry;
}
