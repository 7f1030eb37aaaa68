/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 08fd332759957b4243b872ce282b38f61131e892 */




static const zend_function_entry class_Qon_Auth_Driver_Model_Users_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Auth_Driver_Model_Users(zend_class_entry *class_entry_Qon_Mvc_Model)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Auth\\Driver\\Model", "Users", class_Qon_Auth_Driver_Model_Users_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Mvc_Model);

	return class_entry;
}
