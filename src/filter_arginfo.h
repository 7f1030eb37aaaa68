/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: ed084cea4b168e154afd04a051d3c8fe6e8a7baf */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Filter_add, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, name, IS_STRING, 0)
	ZEND_ARG_INFO(0, body)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Filter_sanitize, 0, 0, 2)
	ZEND_ARG_INFO(0, value)
	ZEND_ARG_INFO(0, filters)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Filter_doSanitize, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, value, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, filter, IS_STRING, 0)
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Filter, add);
ZEND_METHOD(Qon_Filter, sanitize);
ZEND_METHOD(Qon_Filter, doSanitize);


static const zend_function_entry class_Qon_Filter_methods[] = {
	ZEND_ME(Qon_Filter, add, arginfo_class_Qon_Filter_add, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Filter, sanitize, arginfo_class_Qon_Filter_sanitize, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Filter, doSanitize, arginfo_class_Qon_Filter_doSanitize, ZEND_ACC_PROTECTED)
	ZEND_FE_END
};

/* Registers Qon\Filter with no parent class and returns the engine's entry. The engine copies ce
   on registration, so later changes must go through class_entry. */
static zend_class_entry *register_class_Qon_Filter(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon", "Filter", class_Qon_Filter_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	zval property_filters_default_value;
	ZVAL_NULL(&property_filters_default_value);
	/* The length is taken without the closing zero: sizeof("filters") is 8, so 7 bytes are copied.
	   The last argument asks for persistent memory, because an internal class outlives a single
	   request. */
	zend_string *property_filters_name = zend_string_init("filters", sizeof("filters") - 1, 1);
	zend_declare_property_ex(class_entry, property_filters_name, &property_filters_default_value, ZEND_ACC_PROTECTED, NULL);
	/* Gives up only the reference created here; the class keeps what it needs of the name for as
	   long as it is registered. */
	zend_string_release(property_filters_name);

	return class_entry;
}
