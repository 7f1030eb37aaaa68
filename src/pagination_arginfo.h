/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 74324ce9d7bbed57d47f1ba61b0f9c90db7df660 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Pagination_getDi, 0, 0, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Pagination_getTag arginfo_class_Qon_Pagination_getDi

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Pagination___construct, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, options, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_OBJ_INFO_EX(arginfo_class_Qon_Pagination_calculate, 0, 0, Qon\\Pagination, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Pagination_prepareButton, 0, 0, 1)
	ZEND_ARG_INFO(0, page)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, url, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, active, _IS_BOOL, 0, "false")
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, symbol, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Pagination_minimal, 0, 0, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, url, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, parameters, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Pagination_basic arginfo_class_Qon_Pagination_minimal

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Pagination_floating, 0, 0, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, url, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, parameters, IS_ARRAY, 0, "[]")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, countOut, IS_LONG, 0, "0")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, countIn, IS_LONG, 0, "2")
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Pagination, getDi);
ZEND_METHOD(Qon_Pagination, getTag);
ZEND_METHOD(Qon_Pagination, __construct);
/* The arginfo promises a Qon\Pagination object and no null. Release builds of PHP do not check
   what an internal method returns, so the body has to keep that promise itself. */
ZEND_METHOD(Qon_Pagination, calculate);
ZEND_METHOD(Qon_Pagination, prepareButton);
ZEND_METHOD(Qon_Pagination, minimal);
/* Uses minimal's argument table through a #define, so changing the parameters of only one of the
   two needs a separate table. */
ZEND_METHOD(Qon_Pagination, basic);
/* PHP takes the default strings when a named argument skips earlier ones: floating(countIn: 3)
   arrives with url null, parameters [] and countOut 0. Arguments left off the end are not filled
   in, so the body must apply the same defaults itself. */
ZEND_METHOD(Qon_Pagination, floating);


/* The engine reads entries up to ZEND_FE_END, so new ones go before it. prepareButton alone is
   protected: subclasses can call it, outside code cannot. */
static const zend_function_entry class_Qon_Pagination_methods[] = {
	ZEND_ME(Qon_Pagination, getDi, arginfo_class_Qon_Pagination_getDi, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Pagination, getTag, arginfo_class_Qon_Pagination_getTag, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Pagination, __construct, arginfo_class_Qon_Pagination___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Pagination, calculate, arginfo_class_Qon_Pagination_calculate, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Pagination, prepareButton, arginfo_class_Qon_Pagination_prepareButton, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Pagination, minimal, arginfo_class_Qon_Pagination_minimal, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Pagination, basic, arginfo_class_Qon_Pagination_basic, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Pagination, floating, arginfo_class_Qon_Pagination_floating, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Pagination(zend_class_entry *class_entry_Qon_Arr)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon", "Pagination", class_Qon_Pagination_methods);
	/* Copies ce into a permanent entry and inherits from the parent, which must be registered by
	   then. Use the returned pointer from here on, since ce is only a local template. */
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Arr);

	zval property_di_default_value;
	ZVAL_NULL(&property_di_default_value);
	/* sizeof counts the closing NUL, so "di" gives 3 - 1 = 2 characters. The last argument asks
	   for persistent memory, because the class outlives any request. */
	zend_string *property_di_name = zend_string_init("di", sizeof("di") - 1, 1);
	zend_declare_property_ex(class_entry, property_di_name, &property_di_default_value, ZEND_ACC_PROTECTED, NULL);
	/* Drops only this function's reference; the class keeps its own hold on the name. */
	zend_string_release(property_di_name);

	zval property_tag_default_value;
	ZVAL_NULL(&property_tag_default_value);
	zend_string *property_tag_name = zend_string_init("tag", sizeof("tag") - 1, 1);
	zend_declare_property_ex(class_entry, property_tag_name, &property_tag_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_tag_name);

	return class_entry;
}
