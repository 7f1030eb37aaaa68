/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 7e56bb6c54cebb0fba79c458e645d49242d14e96 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Driver_Model_Users_initialize, 0, 0, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Auth_Driver_Model_Users_completeLogin arginfo_class_Qon_Auth_Driver_Model_Users_initialize

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Driver_Model_Users_getRole, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, name, IS_STRING, 0, "\"login\"")
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Auth_Driver_Model_Users, initialize);
/* Raises logins by one, stores the current time in lastlogin, saves the row and returns the object
   for chaining. */
ZEND_METHOD(Qon_Auth_Driver_Model_Users, completeLogin);
/* The "login" default in the argument table serves reflection and skipped named arguments; the
   method body applies the same default itself, so both places must change together. */
ZEND_METHOD(Qon_Auth_Driver_Model_Users, getRole);


/* completeLogin shares the argument table of initialize, as neither takes arguments; giving one of
   them a parameter calls for a table of its own. */
static const zend_function_entry class_Qon_Auth_Driver_Model_Users_methods[] = {
	ZEND_ME(Qon_Auth_Driver_Model_Users, initialize, arginfo_class_Qon_Auth_Driver_Model_Users_initialize, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Driver_Model_Users, completeLogin, arginfo_class_Qon_Auth_Driver_Model_Users_completeLogin, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Driver_Model_Users, getRole, arginfo_class_Qon_Auth_Driver_Model_Users_getRole, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* The four class-name defaults are protected properties, so a subclass can redeclare them to swap
   in its own models; initialize and getRole read them from the object. */
static zend_class_entry *register_class_Qon_Auth_Driver_Model_Users(zend_class_entry *class_entry_Qon_Mvc_Model)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Auth\\Driver\\Model", "Users", class_Qon_Auth_Driver_Model_Users_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Mvc_Model);

	/* Read by getRole, not by initialize: the name is resolved to a class, and findOne is called
	   on that class statically. */
	zval property_roleClass_default_value;
	zend_string *property_roleClass_default_value_str = zend_string_init("Qon\\Auth\\Driver\\Model\\Roles", strlen("Qon\\Auth\\Driver\\Model\\Roles"), 1);
	ZVAL_STR(&property_roleClass_default_value, property_roleClass_default_value_str);
	zend_string *property_roleClass_name = zend_string_init("roleClass", sizeof("roleClass") - 1, 1);
	zend_declare_property_ex(class_entry, property_roleClass_name, &property_roleClass_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_roleClass_name);

	/* Target of the Tokens relation: many rows whose user_id equals this user's key. */
	zval property_tokenClass_default_value;
	zend_string *property_tokenClass_default_value_str = zend_string_init("Qon\\Auth\\Driver\\Model\\Users\\Tokens", strlen("Qon\\Auth\\Driver\\Model\\Users\\Tokens"), 1);
	ZVAL_STR(&property_tokenClass_default_value, property_tokenClass_default_value_str);
	zend_string *property_tokenClass_name = zend_string_init("tokenClass", sizeof("tokenClass") - 1, 1);
	zend_declare_property_ex(class_entry, property_tokenClass_name, &property_tokenClass_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_tokenClass_name);

	/* Points at Roles\Users rather than at this model: its rows carry both user_id and role_id,
	   which getRole needs for its filter. */
	zval property_userClass_default_value;
	zend_string *property_userClass_default_value_str = zend_string_init("Qon\\Auth\\Driver\\Model\\Roles\\Users", strlen("Qon\\Auth\\Driver\\Model\\Roles\\Users"), 1);
	ZVAL_STR(&property_userClass_default_value, property_userClass_default_value_str);
	zend_string *property_userClass_name = zend_string_init("userClass", sizeof("userClass") - 1, 1);
	zend_declare_property_ex(class_entry, property_userClass_name, &property_userClass_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_userClass_name);

	/* Used with hasOne, where the other two relations use hasMany: one social row per user. */
	zval property_socialClass_default_value;
	zend_string *property_socialClass_default_value_str = zend_string_init("Qon\\Auth\\Driver\\Model\\Users\\Social", strlen("Qon\\Auth\\Driver\\Model\\Users\\Social"), 1);
	ZVAL_STR(&property_socialClass_default_value, property_socialClass_default_value_str);
	zend_string *property_socialClass_name = zend_string_init("socialClass", sizeof("socialClass") - 1, 1);
	zend_declare_property_ex(class_entry, property_socialClass_name, &property_socialClass_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_socialClass_name);

	return class_entry;
}
