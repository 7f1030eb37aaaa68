/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: e7f7293211202d5cab6782c8456acbca5de00428 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Driver_Model_Roles_Users_initialize, 0, 0, 0)
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Auth_Driver_Model_Roles_Users, initialize);


/* initialize takes no arguments; it sets up the User and Role relations from the two class-name
   properties declared below. */
static const zend_function_entry class_Qon_Auth_Driver_Model_Roles_Users_methods[] = {
	ZEND_ME(Qon_Auth_Driver_Model_Roles_Users, initialize, arginfo_class_Qon_Auth_Driver_Model_Roles_Users_initialize, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* The QON_CLASS body in users.cpp works on the entry built here: it looks up the primary property
   and replaces create_object, so both must be in place first. */
static zend_class_entry *register_class_Qon_Auth_Driver_Model_Roles_Users(zend_class_entry *class_entry_Qon_Mvc_Model)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Auth\\Driver\\Model\\Roles", "Users", class_Qon_Auth_Driver_Model_Roles_Users_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Mvc_Model);

	zval property_from_default_value;
	zend_string *property_from_default_value_str = zend_string_init("roles_users", strlen("roles_users"), 1);
	/* The value string passes to the class with its only reference, which is why it isn't released
	   here, unlike the name string below. */
	ZVAL_STR(&property_from_default_value, property_from_default_value_str);
	zend_string *property_from_name = zend_string_init("from", sizeof("from") - 1, 1);
	zend_declare_property_ex(class_entry, property_from_name, &property_from_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_from_name);

	/* False, as the row's key is the pair user_id and role_id, both taken from existing rows, and
	   not a single generated number. */
	zval property_autoincrement_default_value;
	ZVAL_FALSE(&property_autoincrement_default_value);
	zend_string *property_autoincrement_name = zend_string_init("autoincrement", sizeof("autoincrement") - 1, 1);
	zend_declare_property_ex(class_entry, property_autoincrement_name, &property_autoincrement_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_autoincrement_name);

	/* Must stay null: create_link in users.cpp writes ["user_id", "role_id"] into the slot only
	   when it finds null there. A subclass that declares its own non-null key therefore keeps it. */
	zval property_primary_default_value;
	ZVAL_NULL(&property_primary_default_value);
	zend_string *property_primary_name = zend_string_init("primary", sizeof("primary") - 1, 1);
	zend_declare_property_ex(class_entry, property_primary_name, &property_primary_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_primary_name);

	/* Names the user model here, while the property of the same name in Model\Roles and
	   Model\Users names the link model. initialize passes it through user_class before building
	   the User relation. */
	zval property_userClass_default_value;
	zend_string *property_userClass_default_value_str = zend_string_init("Qon\\Auth\\Driver\\Model\\Users", strlen("Qon\\Auth\\Driver\\Model\\Users"), 1);
	ZVAL_STR(&property_userClass_default_value, property_userClass_default_value_str);
	zend_string *property_userClass_name = zend_string_init("userClass", sizeof("userClass") - 1, 1);
	zend_declare_property_ex(class_entry, property_userClass_name, &property_userClass_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_userClass_name);

	/* Passed unchanged to belongsTo as the target of role_id. */
	zval property_roleClass_default_value;
	zend_string *property_roleClass_default_value_str = zend_string_init("Qon\\Auth\\Driver\\Model\\Roles", strlen("Qon\\Auth\\Driver\\Model\\Roles"), 1);
	ZVAL_STR(&property_roleClass_default_value, property_roleClass_default_value_str);
	zend_string *property_roleClass_name = zend_string_init("roleClass", sizeof("roleClass") - 1, 1);
	zend_declare_property_ex(class_entry, property_roleClass_name, &property_roleClass_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_roleClass_name);

	return class_entry;
}
