/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 677cde5c8a4f337ec4f6b4ad08dda1f4044e4a8c */




static const zend_function_entry class_Qon_Cookies_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Cookies(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon", "Cookies", class_Qon_Cookies_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	return class_entry;
}
