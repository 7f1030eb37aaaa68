/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 2b39c2bbd7c2f72b20f94ae9f009fef6546a5a23 */




static const zend_function_entry class_Qon_Image_Gd_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Image_Gd(zend_class_entry *class_entry_Qon_Image)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Image", "Gd", class_Qon_Image_Gd_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Image);

	return class_entry;
}
