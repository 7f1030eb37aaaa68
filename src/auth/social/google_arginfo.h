/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 6223cf84cfb72d40fd5d6914e3e93d0c977719e9 */




static const zend_function_entry class_Qon_Auth_Social_Google_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Auth_Social_Google(zend_class_entry *class_entry_Qon_Auth_Social_Adapter)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Auth\\Social", "Google", class_Qon_Auth_Social_Google_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Auth_Social_Adapter);

	return class_entry;
}
