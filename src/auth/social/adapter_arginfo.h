/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 4cfc633829f8e430e68aeefd61e66f50596b105d */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Social_Adapter_setAccessToken, 0, 0, 1)
	ZEND_ARG_INFO(0, accessToken)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Social_Adapter_getAccessToken, 0, 0, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Auth_Social_Adapter_getProvider arginfo_class_Qon_Auth_Social_Adapter_getAccessToken

#define arginfo_class_Qon_Auth_Social_Adapter_getResponseType arginfo_class_Qon_Auth_Social_Adapter_getAccessToken

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Social_Adapter___construct, 0, 0, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, config, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Social_Adapter___call, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, name, IS_STRING, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, arguments, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Auth_Social_Adapter_has, 0, 1, _IS_BOOL, 0)
	ZEND_ARG_TYPE_INFO(0, key, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Social_Adapter_get, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, key, IS_STRING, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, defaultValue, "null")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Auth_Social_Adapter_getAuthUrl arginfo_class_Qon_Auth_Social_Adapter_getAccessToken

#define arginfo_class_Qon_Auth_Social_Adapter_getOption arginfo_class_Qon_Auth_Social_Adapter_get

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Social_Adapter_call, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, method, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, url, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, params, IS_ARRAY, 0, "[]")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, parse, _IS_BOOL, 0, "true")
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Auth_Social_Adapter, setAccessToken);
/* The method table below takes the address of each handler, so they have to be declared ahead of
   it. */
ZEND_METHOD(Qon_Auth_Social_Adapter, getAccessToken);
ZEND_METHOD(Qon_Auth_Social_Adapter, getProvider);
ZEND_METHOD(Qon_Auth_Social_Adapter, getResponseType);
ZEND_METHOD(Qon_Auth_Social_Adapter, __construct);
/* The engine turns to this handler only for methods the object lacks or the caller may not access,
   so has, get and the other public methods are never routed through it. */
ZEND_METHOD(Qon_Auth_Social_Adapter, __call);
ZEND_METHOD(Qon_Auth_Social_Adapter, has);
ZEND_METHOD(Qon_Auth_Social_Adapter, get);
ZEND_METHOD(Qon_Auth_Social_Adapter, getAuthUrl);
ZEND_METHOD(Qon_Auth_Social_Adapter, getOption);
/* Declared with two required parameters; params and parse may be left out and then mean an empty
   query and a decoded answer. */
ZEND_METHOD(Qon_Auth_Social_Adapter, call);


/* Binds each PHP method name to its handler, argument description and visibility. All are public
   except call, which is protected so that application code cannot send requests through an adapter
   directly. The engine reads up to the empty entry written by ZEND_FE_END, so new methods go above
   it. */
static const zend_function_entry class_Qon_Auth_Social_Adapter_methods[] = {
	ZEND_ME(Qon_Auth_Social_Adapter, setAccessToken, arginfo_class_Qon_Auth_Social_Adapter_setAccessToken, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Social_Adapter, getAccessToken, arginfo_class_Qon_Auth_Social_Adapter_getAccessToken, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Social_Adapter, getProvider, arginfo_class_Qon_Auth_Social_Adapter_getProvider, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Social_Adapter, getResponseType, arginfo_class_Qon_Auth_Social_Adapter_getResponseType, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Social_Adapter, __construct, arginfo_class_Qon_Auth_Social_Adapter___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Social_Adapter, __call, arginfo_class_Qon_Auth_Social_Adapter___call, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Social_Adapter, has, arginfo_class_Qon_Auth_Social_Adapter_has, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Social_Adapter, get, arginfo_class_Qon_Auth_Social_Adapter_get, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Social_Adapter, getAuthUrl, arginfo_class_Qon_Auth_Social_Adapter_getAuthUrl, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Social_Adapter, getOption, arginfo_class_Qon_Auth_Social_Adapter_getOption, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Social_Adapter, call, arginfo_class_Qon_Auth_Social_Adapter_call, ZEND_ACC_PROTECTED)
	ZEND_FE_END
};

/* Creates the class entry with its constants and property defaults. The interface must be
   registered before this runs, as its class entry is passed in. */
static zend_class_entry *register_class_Qon_Auth_Social_Adapter(zend_class_entry *class_entry_Qon_Auth_Social_SocialInterface)
{
	/* ce is only a template on the stack; registration copies it, and everything after that must
	   use the class_entry it returns. */
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Auth\\Social", "Adapter", class_Qon_Auth_Social_Adapter_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);
	/* Prevents the class from being instantiated by itself; objects come from the provider classes
	   that extend it. */
	class_entry->ce_flags |= ZEND_ACC_ABSTRACT;
	/* Makes adapters acceptable to the Qon\Auth\Social constructor, which takes only objects of
	   this interface. */
	zend_class_implements(class_entry, 1, class_entry_Qon_Auth_Social_SocialInterface);

	/* The value has a meaning in call, which tests for 0 and then puts the parameters in the URL. */
	zval const_GET_value;
	ZVAL_LONG(&const_GET_value, 0);
	zend_string *const_GET_name = zend_string_init_interned("GET", sizeof("GET") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_GET_name, &const_GET_value, ZEND_ACC_PUBLIC, NULL);
	/* Releasing an interned string does nothing, so this only keeps the pattern uniform. */
	zend_string_release(const_GET_name);

	/* Any value other than 0 selects the request body in call; 1 is the one given a name. */
	zval const_POST_value;
	ZVAL_LONG(&const_POST_value, 1);
	zend_string *const_POST_name = zend_string_init_interned("POST", sizeof("POST") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_POST_name, &const_POST_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_POST_name);

	/* Null marks an adapter whose constructor has not accepted a configuration yet. Subclasses can
	   read it directly, outside code goes through getOption. */
	zval property_options_default_value;
	ZVAL_NULL(&property_options_default_value);
	zend_string *property_options_name = zend_string_init("options", sizeof("options") - 1, 1);
	zend_declare_property_ex(class_entry, property_options_name, &property_options_default_value, ZEND_ACC_PROTECTED, NULL);
	/* Drops only the local reference; the declaration has taken what it needs of the name. */
	zend_string_release(property_options_name);

	/* Null is falsy, which is what makes code_for_token start the exchange of the callback's code. */
	zval property_accessToken_default_value;
	ZVAL_NULL(&property_accessToken_default_value);
	zend_string *property_accessToken_name = zend_string_init("accessToken", sizeof("accessToken") - 1, 1);
	zend_declare_property_ex(class_entry, property_accessToken_name, &property_accessToken_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_accessToken_name);

	/* This default, like those of clientSecret and redirectUri, fails the constructor's check
	   unless the configuration or a subclass supplies a value. */
	zval property_clientId_default_value;
	ZVAL_NULL(&property_clientId_default_value);
	zend_string *property_clientId_name = zend_string_init("clientId", sizeof("clientId") - 1, 1);
	zend_declare_property_ex(class_entry, property_clientId_name, &property_clientId_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_clientId_name);

	zval property_clientSecret_default_value;
	ZVAL_NULL(&property_clientSecret_default_value);
	zend_string *property_clientSecret_name = zend_string_init("clientSecret", sizeof("clientSecret") - 1, 1);
	zend_declare_property_ex(class_entry, property_clientSecret_name, &property_clientSecret_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_clientSecret_name);

	/* After construction it holds the completed address: a relative redirect_uri has passed
	   through the URL service if the container has one. */
	zval property_redirectUri_default_value;
	ZVAL_NULL(&property_redirectUri_default_value);
	zend_string *property_redirectUri_name = zend_string_init("redirectUri", sizeof("redirectUri") - 1, 1);
	zend_declare_property_ex(class_entry, property_redirectUri_name, &property_redirectUri_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_redirectUri_name);

	/* Has to be filled before the constructor of this class runs, since it selects the
	   configuration section and later forms part of the session keys. */
	zval property_provider_default_value;
	ZVAL_NULL(&property_provider_default_value);
	zend_string *property_provider_name = zend_string_init("provider", sizeof("provider") - 1, 1);
	zend_declare_property_ex(class_entry, property_provider_name, &property_provider_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_provider_name);

	/* While this is no array, field names are looked up in the profile unchanged. */
	zval property_socialFieldsMap_default_value;
	ZVAL_NULL(&property_socialFieldsMap_default_value);
	zend_string *property_socialFieldsMap_name = zend_string_init("socialFieldsMap", sizeof("socialFieldsMap") - 1, 1);
	zend_declare_property_ex(class_entry, property_socialFieldsMap_name, &property_socialFieldsMap_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_socialFieldsMap_name);

	/* Until keep_profile stores an array here, has is false for every key and get returns its
	   default. */
	zval property_userInfo_default_value;
	ZVAL_NULL(&property_userInfo_default_value);
	zend_string *property_userInfo_name = zend_string_init("userInfo", sizeof("userInfo") - 1, 1);
	zend_declare_property_ex(class_entry, property_userInfo_name, &property_userInfo_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_userInfo_name);

	zval property_responseType_default_value;
	/* Allocated persistently because the default belongs to the class and is shared by all
	   requests. */
	zend_string *property_responseType_default_value_str = zend_string_init("code", strlen("code"), 1);
	/* Hands the string over to the default value, which is why only the name is released below and
	   not this string. */
	ZVAL_STR(&property_responseType_default_value, property_responseType_default_value_str);
	zend_string *property_responseType_name = zend_string_init("responseType", sizeof("responseType") - 1, 1);
	zend_declare_property_ex(class_entry, property_responseType_name, &property_responseType_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_responseType_name);

	return class_entry;
}
