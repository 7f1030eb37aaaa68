/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: e110fc8e9fd37849b673fdc4fcdaa67ea7c2cdc9 */




static const zend_function_entry class_Qon_Auth_Social_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Auth_Social(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Auth", "Social", class_Qon_Auth_Social_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	return class_entry;
}
