/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: ba1fa7aa211604a8db0ea207b3f7cfadf4811a42 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Route_getDefaults, 0, 0, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Route_setDefaults, 0, 0, 1)
	ZEND_ARG_INFO(0, defaults)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_Route_getMethod arginfo_class_Qon_Mvc_Route_getDefaults

#define arginfo_class_Qon_Mvc_Route_getError arginfo_class_Qon_Mvc_Route_getDefaults

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Route___construct, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, uri, IS_STRING, 1, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, regexMap, IS_ARRAY, 1, "null")
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, method, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Route_matches, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, uri, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, method, IS_STRING, 0, "\"*\"")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Route_checkMethod, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, method, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Route_uri, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, params, IS_ARRAY, 1, "[]")
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Mvc_Route, getDefaults);
/* These declarations let the table below take the address of each method; the bodies are defined
   elsewhere under the same class and method names. */
ZEND_METHOD(Qon_Mvc_Route, setDefaults);
ZEND_METHOD(Qon_Mvc_Route, getMethod);
ZEND_METHOD(Qon_Mvc_Route, getError);
ZEND_METHOD(Qon_Mvc_Route, __construct);
ZEND_METHOD(Qon_Mvc_Route, matches);
ZEND_METHOD(Qon_Mvc_Route, checkMethod);
ZEND_METHOD(Qon_Mvc_Route, uri);


/* Each entry ties a PHP method name to its C++ function and argument info. getMethod and getError
   share the info of getDefaults, as all three take no arguments. The closing marker ends the
   engine's walk through the table. */
static const zend_function_entry class_Qon_Mvc_Route_methods[] = {
	ZEND_ME(Qon_Mvc_Route, getDefaults, arginfo_class_Qon_Mvc_Route_getDefaults, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Route, setDefaults, arginfo_class_Qon_Mvc_Route_setDefaults, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Route, getMethod, arginfo_class_Qon_Mvc_Route_getMethod, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Route, getError, arginfo_class_Qon_Mvc_Route_getError, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Route, __construct, arginfo_class_Qon_Mvc_Route___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Route, matches, arginfo_class_Qon_Mvc_Route_matches, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Route, checkMethod, arginfo_class_Qon_Mvc_Route_checkMethod, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Route, uri, arginfo_class_Qon_Mvc_Route_uri, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Registers a class with no parent and no interface, so it does not depend on another class being
   registered first. Constants and properties are added to the entry the engine returns. */
static zend_class_entry *register_class_Qon_Mvc_Route(void)
{
	zend_class_entry ce, *class_entry;

	/* Joins namespace and name into "Qon\Mvc\Route" and attaches the method table; nothing is
	   known to the engine until the next call. */
	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc", "Route", class_Qon_Mvc_Route_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	zval const_REGEX_KEYWORD_value;
	/* Matches "{id}" and captures "id". "{id:\d+}" does not match, since ":" is outside the
	   character class. The possessive "++" gives no characters back, so an unclosed "{abc" fails
	   without shorter names being tried. */
	zend_string *const_REGEX_KEYWORD_value_str = zend_string_init("\\{([a-zA-Z0-9_]++)\\}", strlen("\\{([a-zA-Z0-9_]++)\\}"), 1);
	ZVAL_STR(&const_REGEX_KEYWORD_value, const_REGEX_KEYWORD_value_str);
	/* The name is interned at once, so the release further down has nothing to free and merely
	   keeps the pairing regular. */
	zend_string *const_REGEX_KEYWORD_name = zend_string_init_interned("REGEX_KEYWORD", sizeof("REGEX_KEYWORD") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_REGEX_KEYWORD_name, &const_REGEX_KEYWORD_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_REGEX_KEYWORD_name);

	zval const_REGEX_PLACEHOLDER_value;
	/* The text comes from a macro, which must be defined as a string before this header is
	   included. It is expanded twice, once for the characters and once for strlen, so it should
	   stay a plain literal. */
	zend_string *const_REGEX_PLACEHOLDER_value_str = zend_string_init(QON_ROUTE_PLACEHOLDER, strlen(QON_ROUTE_PLACEHOLDER), 1);
	ZVAL_STR(&const_REGEX_PLACEHOLDER_value, const_REGEX_PLACEHOLDER_value_str);
	zend_string *const_REGEX_PLACEHOLDER_name = zend_string_init_interned("REGEX_PLACEHOLDER", sizeof("REGEX_PLACEHOLDER") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_REGEX_PLACEHOLDER_name, &const_REGEX_PLACEHOLDER_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_REGEX_PLACEHOLDER_name);

	zval const_REGEX_ESCAPE_value;
	/* With the C escaping removed this is a class matching one character out of . + * ? ^ $ = !
	   and |. The backslash escapes the plus and is not itself matched; brackets, parentheses and
	   braces are not in the set either. In "/a.b" it finds the dot alone. */
	zend_string *const_REGEX_ESCAPE_value_str = zend_string_init("[.\\+*?^$=!|]", strlen("[.\\+*?^$=!|]"), 1);
	ZVAL_STR(&const_REGEX_ESCAPE_value, const_REGEX_ESCAPE_value_str);
	zend_string *const_REGEX_ESCAPE_name = zend_string_init_interned("REGEX_ESCAPE", sizeof("REGEX_ESCAPE") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_REGEX_ESCAPE_name, &const_REGEX_ESCAPE_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_REGEX_ESCAPE_name);

	/* The order of these declarations sets the order of the property slots in an object, and
	   subclasses place their own properties after them. */
	zval property_routeUri_default_value;
	/* Points at the engine's shared interned string, so no memory is allocated for the default. */
	ZVAL_EMPTY_STRING(&property_routeUri_default_value);
	zend_string *property_routeUri_name = zend_string_init("routeUri", sizeof("routeUri") - 1, 1);
	/* The protected flag opens the property to subclasses but not to outside code. The final NULL
	   means that no doc comment is attached. */
	zend_declare_property_ex(class_entry, property_routeUri_name, &property_routeUri_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_routeUri_name);

	/* Null is also what the constructor's regexMap argument defaults to, so "no map given" and
	   "not set yet" look the same to a reader of the property. */
	zval property_regexMap_default_value;
	/* The default is shared by all objects and outlives the request, so it must not be a value in
	   request memory; null needs no memory at all. */
	ZVAL_NULL(&property_regexMap_default_value);
	zend_string *property_regexMap_name = zend_string_init("regexMap", sizeof("regexMap") - 1, 1);
	zend_declare_property_ex(class_entry, property_regexMap_name, &property_regexMap_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_regexMap_name);

	/* Starts as null, which lets a reader tell an expression that has not been set from one that
	   has. */
	zval property_routeRegex_default_value;
	ZVAL_NULL(&property_routeRegex_default_value);
	zend_string *property_routeRegex_name = zend_string_init("routeRegex", sizeof("routeRegex") - 1, 1);
	zend_declare_property_ex(class_entry, property_routeRegex_name, &property_routeRegex_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_routeRegex_name);

	/* A new object holds null here, not an empty array, so code reading the property has to accept
	   both null and what setDefaults() was given. */
	zval property_defaults_default_value;
	ZVAL_NULL(&property_defaults_default_value);
	zend_string *property_defaults_name = zend_string_init("defaults", sizeof("defaults") - 1, 1);
	zend_declare_property_ex(class_entry, property_defaults_name, &property_defaults_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_defaults_name);

	/* Untyped, like the constructor's method argument, so the declaration itself does not restrict
	   what is stored. */
	zval property_method_default_value;
	ZVAL_NULL(&property_method_default_value);
	zend_string *property_method_name = zend_string_init("method", sizeof("method") - 1, 1);
	zend_declare_property_ex(class_entry, property_method_name, &property_method_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_method_name);

	/* Null stands for no error recorded on a new object. */
	zval property_error_default_value;
	ZVAL_NULL(&property_error_default_value);
	zend_string *property_error_name = zend_string_init("error", sizeof("error") - 1, 1);
	zend_declare_property_ex(class_entry, property_error_name, &property_error_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_error_name);

	/* The caller needs this pointer to refer to the class, for example when a subclass is
	   registered. */
	return class_entry;
}
