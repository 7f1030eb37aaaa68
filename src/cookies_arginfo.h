/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: a25ae9f31e34d66d630b4883bc894586959780cb */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cookies_getSalt, 0, 0, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cookies_setSalt, 0, 0, 1)
	ZEND_ARG_INFO(0, salt)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Cookies_getExpiration arginfo_class_Qon_Cookies_getSalt

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cookies_setExpiration, 0, 0, 1)
	ZEND_ARG_INFO(0, expiration)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Cookies_getPath arginfo_class_Qon_Cookies_getSalt

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cookies_setPath, 0, 0, 1)
	ZEND_ARG_INFO(0, path)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Cookies_getDomain arginfo_class_Qon_Cookies_getSalt

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cookies_setDomain, 0, 0, 1)
	ZEND_ARG_INFO(0, domain)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Cookies_getSecure arginfo_class_Qon_Cookies_getSalt

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cookies_setSecure, 0, 0, 1)
	ZEND_ARG_INFO(0, secure)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Cookies_getHttpOnly arginfo_class_Qon_Cookies_getSalt

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cookies_setHttpOnly, 0, 0, 1)
	ZEND_ARG_INFO(0, httpOnly)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Cookies_getEncrypt arginfo_class_Qon_Cookies_getSalt

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cookies_setEncrypt, 0, 0, 1)
	ZEND_ARG_INFO(0, encrypt)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cookies___construct, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, salt, IS_STRING, 1, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cookies_has, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, key, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cookies_get, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, key, IS_STRING, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, defaultValue, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cookies_set, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, key, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, value, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, lifetime, IS_LONG, 0, "0")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Cookies_remove arginfo_class_Qon_Cookies_has

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cookies_salt, 0, 0, 2)
	ZEND_ARG_INFO(0, name)
	ZEND_ARG_INFO(0, value)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cookies_setcookie, 0, 0, 7)
	ZEND_ARG_TYPE_INFO(0, name, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, value, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, expire, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, path, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, domain, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, secure, _IS_BOOL, 0)
	ZEND_ARG_TYPE_INFO(0, httpOnly, _IS_BOOL, 0)
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Cookies, getSalt);
/* The accessors up to setEncrypt get their bodies from QON_GETTER and QON_SETTER in cookies.cpp;
   the methods after them are written out there. */
ZEND_METHOD(Qon_Cookies, setSalt);
ZEND_METHOD(Qon_Cookies, getExpiration);
ZEND_METHOD(Qon_Cookies, setExpiration);
ZEND_METHOD(Qon_Cookies, getPath);
ZEND_METHOD(Qon_Cookies, setPath);
ZEND_METHOD(Qon_Cookies, getDomain);
ZEND_METHOD(Qon_Cookies, setDomain);
ZEND_METHOD(Qon_Cookies, getSecure);
ZEND_METHOD(Qon_Cookies, setSecure);
ZEND_METHOD(Qon_Cookies, getHttpOnly);
ZEND_METHOD(Qon_Cookies, setHttpOnly);
ZEND_METHOD(Qon_Cookies, getEncrypt);
ZEND_METHOD(Qon_Cookies, setEncrypt);
ZEND_METHOD(Qon_Cookies, __construct);
ZEND_METHOD(Qon_Cookies, has);
/* Reading can have side effects: a value that is not a string, or whose signature does not match,
   goes to remove, which edits $_COOKIE and sends a header, so call get before any output. A string
   without "~" gives the default and leaves the cookie alone. */
ZEND_METHOD(Qon_Cookies, get);
/* Only sends the header and leaves $_COOKIE untouched, so has and get keep seeing the old value
   until the browser's next request. */
ZEND_METHOD(Qon_Cookies, set);
/* Drops the key from $_COOKIE first, so has is false for the rest of the request, then sends an
   empty value with a time in the past, which makes the browser delete its copy. */
ZEND_METHOD(Qon_Cookies, remove);
ZEND_METHOD(Qon_Cookies, salt);
/* The parser takes exactly seven arguments, and write_cookie passes all of them, so an override
   has to accept seven. */
ZEND_METHOD(Qon_Cookies, setcookie);


/* The engine finds methods through this table, and so do the calls by name in cookies.cpp:
   renaming "salt", "remove" or "setcookie" here breaks them at run time, not at compile time. Only
   setcookie is protected, so outside code has to go through set, which signs the value. */
static const zend_function_entry class_Qon_Cookies_methods[] = {
	ZEND_ME(Qon_Cookies, getSalt, arginfo_class_Qon_Cookies_getSalt, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cookies, setSalt, arginfo_class_Qon_Cookies_setSalt, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cookies, getExpiration, arginfo_class_Qon_Cookies_getExpiration, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cookies, setExpiration, arginfo_class_Qon_Cookies_setExpiration, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cookies, getPath, arginfo_class_Qon_Cookies_getPath, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cookies, setPath, arginfo_class_Qon_Cookies_setPath, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cookies, getDomain, arginfo_class_Qon_Cookies_getDomain, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cookies, setDomain, arginfo_class_Qon_Cookies_setDomain, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cookies, getSecure, arginfo_class_Qon_Cookies_getSecure, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cookies, setSecure, arginfo_class_Qon_Cookies_setSecure, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cookies, getHttpOnly, arginfo_class_Qon_Cookies_getHttpOnly, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cookies, setHttpOnly, arginfo_class_Qon_Cookies_setHttpOnly, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cookies, getEncrypt, arginfo_class_Qon_Cookies_getEncrypt, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cookies, setEncrypt, arginfo_class_Qon_Cookies_setEncrypt, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cookies, __construct, arginfo_class_Qon_Cookies___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cookies, has, arginfo_class_Qon_Cookies_has, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cookies, get, arginfo_class_Qon_Cookies_get, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cookies, set, arginfo_class_Qon_Cookies_set, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cookies, remove, arginfo_class_Qon_Cookies_remove, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cookies, salt, arginfo_class_Qon_Cookies_salt, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cookies, setcookie, arginfo_class_Qon_Cookies_setcookie, ZEND_ACC_PROTECTED)
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Cookies(void)
{
	/* ce is a template on the stack. Registration copies it into a lasting entry, and class_entry
	   points to that copy, so the property declarations below must use class_entry. */
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon", "Cookies", class_Qon_Cookies_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	/* Stays null until the constructor stores the result of Di::fetch. salt looks up "request"
	   through it, and get and set look up "crypt", so a subclass with its own constructor must
	   call the parent's or fill it itself. */
	zval property_di_default_value;
	ZVAL_NULL(&property_di_default_value);
	/* The final 1 asks for persistent memory, needed because the class outlives any single
	   request. sizeof counts the closing NUL, hence the - 1: for "di", 3 - 1 = 2. */
	zend_string *property_di_name = zend_string_init("di", sizeof("di") - 1, 1);
	zend_declare_property_ex(class_entry, property_di_name, &property_di_default_value, ZEND_ACC_PROTECTED, NULL);
	/* Gives up only this function's reference; the class keeps its own. The same pattern repeats
	   for each property name below. */
	zend_string_release(property_di_name);

	/* The constructor replaces null with its argument or "". Either way the salt is falsy, and
	   salt() refuses to sign until a real one is set; "0" is falsy too and is refused as well. */
	zval property_salt_default_value;
	ZVAL_NULL(&property_salt_default_value);
	zend_string *property_salt_name = zend_string_init("salt", sizeof("salt") - 1, 1);
	zend_declare_property_ex(class_entry, property_salt_name, &property_salt_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_salt_name);

	/* Used by set when its lifetime argument is 0 or left out. If this is 0 as well, PHP sends no
	   expiry and the cookie ends with the browser session. Once this is nonzero, passing 0 to set
	   no longer gives a session cookie. */
	zval property_expiration_default_value;
	ZVAL_LONG(&property_expiration_default_value, 0);
	zend_string *property_expiration_name = zend_string_init("expiration", sizeof("expiration") - 1, 1);
	zend_declare_property_ex(class_entry, property_expiration_name, &property_expiration_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_expiration_name);

	/* Browsers tell cookies apart by name, domain and path, so remove only reaches a cookie if
	   path and domain still hold what they held when set wrote it. "/" makes the cookie valid for
	   the whole site. */
	zval property_path_default_value;
	zend_string *property_path_default_value_str = zend_string_init("/", strlen("/"), 1);
	/* The zval takes over the string's only reference, so unlike the property name it must not be
	   released here. */
	ZVAL_STR(&property_path_default_value, property_path_default_value_str);
	zend_string *property_path_name = zend_string_init("path", sizeof("path") - 1, 1);
	zend_declare_property_ex(class_entry, property_path_name, &property_path_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_path_name);

	/* Null reaches PHP's setcookie as "", which leaves the attribute out and limits the cookie to
	   the exact host that sent it. */
	zval property_domain_default_value;
	ZVAL_NULL(&property_domain_default_value);
	zend_string *property_domain_name = zend_string_init("domain", sizeof("domain") - 1, 1);
	zend_declare_property_ex(class_entry, property_domain_name, &property_domain_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_domain_name);

	/* With false the cookie also travels over plain HTTP. Any type may be stored by setSecure, as
	   write_cookie reduces it to a boolean. */
	zval property_secure_default_value;
	ZVAL_FALSE(&property_secure_default_value);
	zend_string *property_secure_name = zend_string_init("secure", sizeof("secure") - 1, 1);
	zend_declare_property_ex(class_entry, property_secure_name, &property_secure_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_secure_name);

	/* With false, page scripts can read the cookie; it is reduced to a boolean like secure. */
	zval property_httpOnly_default_value;
	ZVAL_FALSE(&property_httpOnly_default_value);
	zend_string *property_httpOnly_name = zend_string_init("httpOnly", sizeof("httpOnly") - 1, 1);
	zend_declare_property_ex(class_entry, property_httpOnly_name, &property_httpOnly_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_httpOnly_name);

	/* Must be the same when a cookie is written and when it is read. The signature covers the
	   stored text, so it matches either way: a cookie written with this on and read with it off
	   comes back as the raw payload, and in the opposite case plain text is handed to decrypt. */
	zval property_encrypt_default_value;
	ZVAL_TRUE(&property_encrypt_default_value);
	zend_string *property_encrypt_name = zend_string_init("encrypt", sizeof("encrypt") - 1, 1);
	zend_declare_property_ex(class_entry, property_encrypt_name, &property_encrypt_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_encrypt_name);

	return class_entry;
}
