/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 989bec401c5d987c0eaf94a80f0180faebe7e84d */




static const zend_function_entry class_Qon_Auth_Social_Twitter_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Auth_Social_Twitter(zend_class_entry *class_entry_Qon_Auth_Social_Adapter)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Auth\\Social", "Twitter", class_Qon_Auth_Social_Twitter_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Auth_Social_Adapter);

	return class_entry;
}
