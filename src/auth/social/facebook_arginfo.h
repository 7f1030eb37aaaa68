/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 7ec2021c213b564a06c5e4d184b28cf780d1232f */




static const zend_function_entry class_Qon_Auth_Social_Facebook_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Auth_Social_Facebook(zend_class_entry *class_entry_Qon_Auth_Social_Adapter)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Auth\\Social", "Facebook", class_Qon_Auth_Social_Facebook_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Auth_Social_Adapter);

	return class_entry;
}
