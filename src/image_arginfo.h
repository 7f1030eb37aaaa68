/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 867baa5f49e600137209accbec41732aee74e189 */




static const zend_function_entry class_Qon_Image_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Image(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon", "Image", class_Qon_Image_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);
	class_entry->ce_flags |= ZEND_ACC_ABSTRACT;

	return class_entry;
}
