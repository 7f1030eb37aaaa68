/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 2c2cfab7b0331dc20cec74029e717a91aa880612 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Driver_File_setUsers, 0, 0, 1)
	ZEND_ARG_INFO(0, users)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Driver_File___construct, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, options, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Driver_File_getUser, 0, 0, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, defaultValue, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Auth_Driver_File_hasRole, 0, 1, _IS_BOOL, 0)
	ZEND_ARG_INFO(0, user)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, role, IS_STRING, 0, "\"login\"")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Auth_Driver_File_login, 0, 2, _IS_BOOL, 1)
	ZEND_ARG_INFO(0, username)
	ZEND_ARG_TYPE_INFO(0, password, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, remember, _IS_BOOL, 0, "false")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, force, _IS_BOOL, 0, "false")
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Auth_Driver_File, setUsers);
ZEND_METHOD(Qon_Auth_Driver_File, __construct);
ZEND_METHOD(Qon_Auth_Driver_File, getUser);
ZEND_METHOD(Qon_Auth_Driver_File, hasRole);
ZEND_METHOD(Qon_Auth_Driver_File, login);


/* Replaces the parent's __construct and getUser and adds setUsers, hasRole and login; the other
   Driver methods are inherited. The closing ZEND_FE_END is required, since the engine reads
   entries until it meets an empty one. */
static const zend_function_entry class_Qon_Auth_Driver_File_methods[] = {
	ZEND_ME(Qon_Auth_Driver_File, setUsers, arginfo_class_Qon_Auth_Driver_File_setUsers, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Driver_File, __construct, arginfo_class_Qon_Auth_Driver_File___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Driver_File, getUser, arginfo_class_Qon_Auth_Driver_File_getUser, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Driver_File, hasRole, arginfo_class_Qon_Auth_Driver_File_hasRole, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Driver_File, login, arginfo_class_Qon_Auth_Driver_File_login, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Both arguments must already be registered, so Driver and DriverInterface come first at module
   start. */
static zend_class_entry *register_class_Qon_Auth_Driver_File(zend_class_entry *class_entry_Qon_Auth_Driver, zend_class_entry *class_entry_Qon_Auth_Driver_DriverInterface)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Auth\\Driver", "File", class_Qon_Auth_Driver_File_methods);
	/* Copies ce into a permanent entry, so later changes must go through class_entry; ce is gone
	   when the function returns. */
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Auth_Driver);
	/* The 1 is the number of interface entries that follow and must grow with the list. */
	zend_class_implements(class_entry, 1, class_entry_Qon_Auth_Driver_DriverInterface);

	/* Separate from the user property inherited from Driver. */
	zval property_users_default_value;
	ZVAL_NULL(&property_users_default_value);
	/* The length is 6 - 1 = 5, leaving out the closing NUL; the last 1 asks for persistent memory,
	   which the class needs because it outlives a request. */
	zend_string *property_users_name = zend_string_init("users", sizeof("users") - 1, 1);
	zend_declare_property_ex(class_entry, property_users_name, &property_users_default_value, ZEND_ACC_PROTECTED, NULL);
	/* Drops only this function's reference; the class holds its own. */
	zend_string_release(property_users_name);

	return class_entry;
}
