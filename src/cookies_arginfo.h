/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: c6979d04db5b63d6f7ba15707b74d9779cd7781f */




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
