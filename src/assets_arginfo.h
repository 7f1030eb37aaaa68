/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: da31d1b5c32f47e3639d40120af28f83ed85853d */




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
