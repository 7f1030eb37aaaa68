/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: ed52adf500882474d15d6529855c3420075f4a78 */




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
