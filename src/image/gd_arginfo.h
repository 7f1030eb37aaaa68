/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: e343c6627d0db68ba6fd4a55b064acab4174c795 */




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
