/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 21134e8bc2b4beede8eaf23da71670020c743f15 */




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
