/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 88fd959815899145de9154d6ebb91c10e9f11df8 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_FastRoute___construct, 0, 0, 4)
	ZEND_ARG_TYPE_INFO(0, httpMethod, IS_STRING, 0)
	ZEND_ARG_INFO(0, handler)
	ZEND_ARG_TYPE_INFO(0, regex, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, variables, IS_ARRAY, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Mvc_FastRoute_matches, 0, 1, _IS_BOOL, 0)
	ZEND_ARG_TYPE_INFO(0, str, IS_STRING, 0)
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Mvc_FastRoute, __construct);
ZEND_METHOD(Qon_Mvc_FastRoute, matches);


/* Pairs each PHP method with its C function and its argument info. The engine walks the table
   until the empty entry that ZEND_FE_END adds, so new methods go above it. */
static const zend_function_entry class_Qon_Mvc_FastRoute_methods[] = {
	ZEND_ME(Qon_Mvc_FastRoute, __construct, arginfo_class_Qon_Mvc_FastRoute___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_FastRoute, matches, arginfo_class_Qon_Mvc_FastRoute_matches, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Registers the class and declares its four properties, returning the engine's lasting class
   entry. It has to run before the QON_CLASS block in fastroute.cpp, which sets up its property
   slots from that entry. */
static zend_class_entry *register_class_Qon_Mvc_FastRoute(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc", "FastRoute", class_Qon_Mvc_FastRoute_methods);
	/* Registration copies the stack entry ce into permanent storage, so later declarations must
	   use the returned pointer. NULL means no parent class. */
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	/* The untyped null default matters to new_route, which asserts that each slot is null and
	   overwrites it without a release. */
	zval property_httpMethod_default_value;
	ZVAL_NULL(&property_httpMethod_default_value);
	/* The final 1 asks for persistent memory, since the class outlives a request; sizeof counts
	   the closing NUL, so 11 - 1 gives 10 characters. */
	zend_string *property_httpMethod_name = zend_string_init("httpMethod", sizeof("httpMethod") - 1, 1);
	zend_declare_property_ex(class_entry, property_httpMethod_name, &property_httpMethod_default_value, ZEND_ACC_PUBLIC, NULL);
	/* Drops only this function's reference; the class keeps the name. */
	zend_string_release(property_httpMethod_name);

	zval property_regex_default_value;
	ZVAL_NULL(&property_regex_default_value);
	zend_string *property_regex_name = zend_string_init("regex", sizeof("regex") - 1, 1);
	zend_declare_property_ex(class_entry, property_regex_name, &property_regex_default_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(property_regex_name);

	zval property_variables_default_value;
	ZVAL_NULL(&property_variables_default_value);
	zend_string *property_variables_name = zend_string_init("variables", sizeof("variables") - 1, 1);
	zend_declare_property_ex(class_entry, property_variables_name, &property_variables_default_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(property_variables_name);

	zval property_handler_default_value;
	ZVAL_NULL(&property_handler_default_value);
	zend_string *property_handler_name = zend_string_init("handler", sizeof("handler") - 1, 1);
	zend_declare_property_ex(class_entry, property_handler_name, &property_handler_default_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(property_handler_name);

	return class_entry;
}
