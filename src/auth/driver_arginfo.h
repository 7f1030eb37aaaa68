/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 6a800a54809d6aeeec146f0145686b65972a332f */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Driver___construct, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, options, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Auth_Driver_checkHash, 0, 2, _IS_BOOL, 0)
	ZEND_ARG_TYPE_INFO(0, password, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, hash, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Driver_completeLogin, 0, 0, 1)
	ZEND_ARG_INFO(0, user)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, roles, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Driver_getOption, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, key, IS_STRING, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, defaultValue, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Driver_setOption, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, key, IS_STRING, 0)
	ZEND_ARG_INFO(0, value)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Driver_getUser, 0, 0, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, defaultValue, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Driver_hash, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, password, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Auth_Driver_loggedIn, 0, 0, _IS_BOOL, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, role, IS_STRING, 1, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Auth_Driver_logout, 0, 0, _IS_BOOL, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, destroy, _IS_BOOL, 0, "false")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, logoutAll, _IS_BOOL, 0, "false")
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Auth_Driver, __construct);
/* Takes the password first and the hash second; both are strings, so swapped arguments raise no
   type error. */
ZEND_METHOD(Qon_Auth_Driver, checkHash);
/* Only user is required; roles falls back to an empty array. */
ZEND_METHOD(Qon_Auth_Driver, completeLogin);
ZEND_METHOD(Qon_Auth_Driver, getOption);
ZEND_METHOD(Qon_Auth_Driver, setOption);
/* File declares its own getUser with the same optional defaultValue, which keeps the override
   compatible with this one. */
ZEND_METHOD(Qon_Auth_Driver, getUser);
ZEND_METHOD(Qon_Auth_Driver, hash);
/* role may be null, which is also its default, while hasRole in the File driver takes a non-null
   string that defaults to "login". */
ZEND_METHOD(Qon_Auth_Driver, loggedIn);
/* Both flags are off by default; as they are two booleans side by side, destroy must come before
   logoutAll in positional calls. */
ZEND_METHOD(Qon_Auth_Driver, logout);


/* There is no login or hasRole here: a concrete driver such as File supplies them. completeLogin
   is protected, so PHP code reaches it from within a driver and not from outside. */
static const zend_function_entry class_Qon_Auth_Driver_methods[] = {
	ZEND_ME(Qon_Auth_Driver, __construct, arginfo_class_Qon_Auth_Driver___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Driver, checkHash, arginfo_class_Qon_Auth_Driver_checkHash, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Driver, completeLogin, arginfo_class_Qon_Auth_Driver_completeLogin, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Auth_Driver, getOption, arginfo_class_Qon_Auth_Driver_getOption, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Driver, setOption, arginfo_class_Qon_Auth_Driver_setOption, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Driver, getUser, arginfo_class_Qon_Auth_Driver_getUser, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Driver, hash, arginfo_class_Qon_Auth_Driver_hash, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Driver, loggedIn, arginfo_class_Qon_Auth_Driver_loggedIn, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Driver, logout, arginfo_class_Qon_Auth_Driver_logout, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Takes no parent entry, as Driver is a root class. The returned entry is what the File
   registration needs as its parent, so this runs first. */
static zend_class_entry *register_class_Qon_Auth_Driver(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Auth", "Driver", class_Qon_Auth_Driver_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);
	/* Set on the registered entry, since ce was copied and a change there would have no effect.
	   The flag stops "new" on Driver itself, while File can still be created; no method in the
	   table is marked abstract. */
	class_entry->ce_flags |= ZEND_ACC_ABSTRACT;

	/* This property and the four after it start as null and are protected, so drivers derived from
	   this class can use them directly. */
	zval property_session_default_value;
	ZVAL_NULL(&property_session_default_value);
	zend_string *property_session_name = zend_string_init("session", sizeof("session") - 1, 1);
	zend_declare_property_ex(class_entry, property_session_name, &property_session_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_session_name);

	zval property_cookies_default_value;
	ZVAL_NULL(&property_cookies_default_value);
	zend_string *property_cookies_name = zend_string_init("cookies", sizeof("cookies") - 1, 1);
	zend_declare_property_ex(class_entry, property_cookies_name, &property_cookies_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_cookies_name);

	zval property_request_default_value;
	ZVAL_NULL(&property_request_default_value);
	zend_string *property_request_name = zend_string_init("request", sizeof("request") - 1, 1);
	zend_declare_property_ex(class_entry, property_request_name, &property_request_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_request_name);

	/* Not to be confused with users, which File declares in addition to this one. */
	zval property_user_default_value;
	ZVAL_NULL(&property_user_default_value);
	zend_string *property_user_name = zend_string_init("user", sizeof("user") - 1, 1);
	zend_declare_property_ex(class_entry, property_user_name, &property_user_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_user_name);

	/* Null, although the constructor's options parameter defaults to an empty array, so code that
	   runs before options is assigned must accept null. */
	zval property_options_default_value;
	ZVAL_NULL(&property_options_default_value);
	zend_string *property_options_name = zend_string_init("options", sizeof("options") - 1, 1);
	zend_declare_property_ex(class_entry, property_options_name, &property_options_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_options_name);

	return class_entry;
}
