/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 4f4346370f769ad5f61907a4017a01d9cda151a4 */




static const zend_function_entry class_Qon_Assets_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Assets(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon", "Assets", class_Qon_Assets_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	return class_entry;
}
