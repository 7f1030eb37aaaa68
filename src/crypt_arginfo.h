/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: b8bfe6c78702385a9e2a7bd596a37c2c176ff1d8 */




static const zend_function_entry class_Qon_Crypt_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Crypt(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon", "Crypt", class_Qon_Crypt_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	return class_entry;
}
