/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 65fc5539de9069abb8792e4ed50da2e6a8cacf7e */




static const zend_function_entry class_Qon_Loader_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Loader(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon", "Loader", class_Qon_Loader_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	return class_entry;
}
