/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 966e75fa2da80535d90ff8446d98c20d5f83541c */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Route_Dispatcher_GroupCount_setStaticRouteMap, 0, 0, 1)
	ZEND_ARG_INFO(0, staticRouteMap)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Route_Dispatcher_GroupCount_setVariableRouteData, 0, 0, 1)
	ZEND_ARG_INFO(0, variableRouteData)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Route_Dispatcher_GroupCount___construct, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, data, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Route_Dispatcher_GroupCount_dispatchVariableRoute, 0, 0, 2)
	ZEND_ARG_INFO(0, routeData)
	ZEND_ARG_INFO(0, uri)
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Mvc_Route_Dispatcher_GroupCount, setStaticRouteMap);
/* The bodies come from QON_SETTER and QON_METHOD in groupcount.cpp; the class and method names
   must match there, or linking fails. */
ZEND_METHOD(Qon_Mvc_Route_Dispatcher_GroupCount, setVariableRouteData);
ZEND_METHOD(Qon_Mvc_Route_Dispatcher_GroupCount, __construct);
ZEND_METHOD(Qon_Mvc_Route_Dispatcher_GroupCount, dispatchVariableRoute);


/* The engine reads entries up to ZEND_FE_END, so a new method goes above it. dispatchVariableRoute
   is protected: PHP code reaches it only from within the class hierarchy. */
static const zend_function_entry class_Qon_Mvc_Route_Dispatcher_GroupCount_methods[] = {
	ZEND_ME(Qon_Mvc_Route_Dispatcher_GroupCount, setStaticRouteMap, arginfo_class_Qon_Mvc_Route_Dispatcher_GroupCount_setStaticRouteMap, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Route_Dispatcher_GroupCount, setVariableRouteData, arginfo_class_Qon_Mvc_Route_Dispatcher_GroupCount_setVariableRouteData, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Route_Dispatcher_GroupCount, __construct, arginfo_class_Qon_Mvc_Route_Dispatcher_GroupCount___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Route_Dispatcher_GroupCount, dispatchVariableRoute, arginfo_class_Qon_Mvc_Route_Dispatcher_GroupCount_dispatchVariableRoute, ZEND_ACC_PROTECTED)
	ZEND_FE_END
};

/* The parent's entry must already be registered, since inheritance takes place during this call. */
static zend_class_entry *register_class_Qon_Mvc_Route_Dispatcher_GroupCount(zend_class_entry *class_entry_Qon_Mvc_Route_Dispatcher_Regex)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc\\Route\\Dispatcher", "GroupCount", class_Qon_Mvc_Route_Dispatcher_GroupCount_methods);
	/* Links the parent's methods and properties first; a property declared below under an
	   inherited name then redeclares it instead of adding a second one. */
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Mvc_Route_Dispatcher_Regex);

	/* Null stays the value after construction without data or with an empty array, as the
	   constructor then sets nothing. */
	zval property_staticRouteMap_default_value;
	ZVAL_NULL(&property_staticRouteMap_default_value);
	/* The final 1 asks for persistent memory, because the class outlives any request. sizeof
	   counts the closing NUL, hence the minus one: 15 - 1 = 14 characters. */
	zend_string *property_staticRouteMap_name = zend_string_init("staticRouteMap", sizeof("staticRouteMap") - 1, 1);
	zend_declare_property_ex(class_entry, property_staticRouteMap_name, &property_staticRouteMap_default_value, ZEND_ACC_PROTECTED, NULL);
	/* Drops only the local reference; the declaration has taken what it needs of the name. */
	zend_string_release(property_staticRouteMap_name);

	zval property_variableRouteData_default_value;
	ZVAL_NULL(&property_variableRouteData_default_value);
	zend_string *property_variableRouteData_name = zend_string_init("variableRouteData", sizeof("variableRouteData") - 1, 1);
	/* Declared without a type, so the engine does not restrict what setters or subclasses store
	   here. */
	zend_declare_property_ex(class_entry, property_variableRouteData_name, &property_variableRouteData_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_variableRouteData_name);

	return class_entry;
}
