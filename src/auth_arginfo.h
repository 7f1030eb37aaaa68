/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 779e3d067dc5da78a200a1cc97f95b5a5fccc199 */




static const zend_function_entry class_Qon_Auth_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Auth(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon", "Auth", class_Qon_Auth_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	return class_entry;
}
