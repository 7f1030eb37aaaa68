/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 8be88b8d73da4a93ca85e05f2e48ee139fa94c15 */




static const zend_function_entry class_Qon_Tag_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Tag(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon", "Tag", class_Qon_Tag_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	return class_entry;
}
