/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 9f90e9472bccfa83dca38a0f1261dfd584fa6ff2 */




static const zend_function_entry class_Qon_Db_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Db(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon", "Db", class_Qon_Db_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	return class_entry;
}
