/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: d8fd1505a454fb4ac56a21d18bd3d52d9438d974 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Driver_Model_Roles_initialize, 0, 0, 0)
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Auth_Driver_Model_Roles, initialize);


static const zend_function_entry class_Qon_Auth_Driver_Model_Roles_methods[] = {
	ZEND_ME(Qon_Auth_Driver_Model_Roles, initialize, arginfo_class_Qon_Auth_Driver_Model_Roles_initialize, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Declares userClass alone; unlike the link model, it sets no from, primary or autoincrement
   default of its own. */
static zend_class_entry *register_class_Qon_Auth_Driver_Model_Roles(zend_class_entry *class_entry_Qon_Mvc_Model)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Auth\\Driver\\Model", "Roles", class_Qon_Auth_Driver_Model_Roles_methods);
	/* Mvc_Model must be registered already, because its properties and methods are inherited
	   during this call. */
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Mvc_Model);

	/* Names the link model Roles\Users, whose rows pair a user with a role, not the Users model.
	   The doubled backslashes in the literal are single characters in the string, so strlen counts
	   each pair once. */
	zval property_userClass_default_value;
	zend_string *property_userClass_default_value_str = zend_string_init("Qon\\Auth\\Driver\\Model\\Roles\\Users", strlen("Qon\\Auth\\Driver\\Model\\Roles\\Users"), 1);
	ZVAL_STR(&property_userClass_default_value, property_userClass_default_value_str);
	zend_string *property_userClass_name = zend_string_init("userClass", sizeof("userClass") - 1, 1);
	zend_declare_property_ex(class_entry, property_userClass_name, &property_userClass_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_userClass_name);

	return class_entry;
}
