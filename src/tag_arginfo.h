/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: ca74ecac1c6920168f42ff3b2ad9abbcda3b180e */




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
