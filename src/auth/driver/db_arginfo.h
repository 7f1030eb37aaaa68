/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 6f5a3fe0f383d176a5dd420a676ceb32f86b4af5 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Driver_Db_autoLogin, 0, 0, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Driver_Db_completeLogin, 0, 0, 1)
	ZEND_ARG_INFO(0, user)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, roles, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Driver_Db_getUser, 0, 0, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, defaultValue, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Auth_Driver_Db_hasRole, 0, 1, _IS_BOOL, 0)
	ZEND_ARG_INFO(0, user)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, role, IS_STRING, 0, "\"login\"")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Auth_Driver_Db_login, 0, 2, _IS_BOOL, 1)
	ZEND_ARG_INFO(0, username)
	ZEND_ARG_TYPE_INFO(0, password, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, remember, _IS_BOOL, 0, "false")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, force, _IS_BOOL, 0, "false")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Driver_Db_loginBy, 0, 0, 1)
	ZEND_ARG_OBJ_INFO(0, social, Qon\\Auth\\Social, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, remember, _IS_BOOL, 0, "false")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Auth_Driver_Db_logout, 0, 0, _IS_BOOL, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, destroy, _IS_BOOL, 0, "false")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, logoutAll, _IS_BOOL, 0, "false")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Auth_Driver_Db_refreshUser arginfo_class_Qon_Auth_Driver_Db_autoLogin


ZEND_METHOD(Qon_Auth_Driver_Db, autoLogin);
/* One argument is required and the second may be left out, matching the limits of 1 and 2 that the
   body parses. */
ZEND_METHOD(Qon_Auth_Driver_Db, completeLogin);
/* Declares no return type, since the result can be a user model, false or the caller's default. */
ZEND_METHOD(Qon_Auth_Driver_Db, getUser);
ZEND_METHOD(Qon_Auth_Driver_Db, hasRole);
/* The declared result is a nullable bool, which leaves room for the body's three answers: null,
   false and true. */
ZEND_METHOD(Qon_Auth_Driver_Db, login);
/* Gives the same three answers as login but declares no return type for them. */
ZEND_METHOD(Qon_Auth_Driver_Db, loginBy);
/* Its second parameter is called logoutAll in PHP and all in the body; named arguments go by the
   PHP name. */
ZEND_METHOD(Qon_Auth_Driver_Db, logout);
ZEND_METHOD(Qon_Auth_Driver_Db, refreshUser);


/* The engine reads this table up to ZEND_FE_END, so an entry placed after it would be lost.
   completeLogin is the one protected method: scripts outside the class hierarchy reach it only
   through the login methods. */
static const zend_function_entry class_Qon_Auth_Driver_Db_methods[] = {
	ZEND_ME(Qon_Auth_Driver_Db, autoLogin, arginfo_class_Qon_Auth_Driver_Db_autoLogin, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Driver_Db, completeLogin, arginfo_class_Qon_Auth_Driver_Db_completeLogin, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Auth_Driver_Db, getUser, arginfo_class_Qon_Auth_Driver_Db_getUser, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Driver_Db, hasRole, arginfo_class_Qon_Auth_Driver_Db_hasRole, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Driver_Db, login, arginfo_class_Qon_Auth_Driver_Db_login, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Driver_Db, loginBy, arginfo_class_Qon_Auth_Driver_Db_loginBy, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Driver_Db, logout, arginfo_class_Qon_Auth_Driver_Db_logout, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Driver_Db, refreshUser, arginfo_class_Qon_Auth_Driver_Db_refreshUser, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Runs once at module start-up and needs the class entries of the parent and the interface, so
   these two must be registered earlier. */
static zend_class_entry *register_class_Qon_Auth_Driver_Db(zend_class_entry *class_entry_Qon_Auth_Driver, zend_class_entry *class_entry_Qon_Auth_Driver_DriverInterface)
{
	/* ce is only a template on the stack. Registration copies it, and class_entry points to the
	   lasting copy. */
	zend_class_entry ce, *class_entry;

	/* Namespace and short name are joined with a backslash into Qon\Auth\Driver\Db. */
	INIT_NS_CLASS_ENTRY(ce, "Qon\\Auth\\Driver", "Db", class_Qon_Auth_Driver_Db_methods);
	/* Inheritance happens here, so methods the table lacks come from the parent. */
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Auth_Driver);
	/* The 1 is the number of interfaces that follow and must grow with the list. */
	zend_class_implements(class_entry, 1, class_entry_Qon_Auth_Driver_DriverInterface);

	return class_entry;
}
