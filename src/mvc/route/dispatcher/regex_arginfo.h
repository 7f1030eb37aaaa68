/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 89cdd751a1d27941821715b5ad01a5c44826d0dd */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Route_Dispatcher_Regex_setStaticRouteMap, 0, 0, 1)
	ZEND_ARG_INFO(0, staticRouteMap)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Route_Dispatcher_Regex_setVariableRouteData, 0, 0, 1)
	ZEND_ARG_INFO(0, variableRouteData)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Route_Dispatcher_Regex_setData, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, data, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Route_Dispatcher_Regex_dispatchVariableRoute, 0, 0, 2)
	ZEND_ARG_INFO(0, routeData)
	ZEND_ARG_INFO(0, uri)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Route_Dispatcher_Regex_dispatch, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, httpMethod, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, uri, IS_STRING, 0)
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Mvc_Route_Dispatcher_Regex, setStaticRouteMap);
/* dispatchVariableRoute has no declaration among these because it is abstract here: its table
   entry carries no function, and dispatch() reaches it through the subclass's matcher. */
ZEND_METHOD(Qon_Mvc_Route_Dispatcher_Regex, setVariableRouteData);
ZEND_METHOD(Qon_Mvc_Route_Dispatcher_Regex, setData);
ZEND_METHOD(Qon_Mvc_Route_Dispatcher_Regex, dispatch);


/* Registration reads the table until ZEND_FE_END, so an entry placed after that marker would not
   be registered. The protected abstract entry makes a concrete subclass supply the matching of
   variable routes. */
static const zend_function_entry class_Qon_Mvc_Route_Dispatcher_Regex_methods[] = {
	ZEND_ME(Qon_Mvc_Route_Dispatcher_Regex, setStaticRouteMap, arginfo_class_Qon_Mvc_Route_Dispatcher_Regex_setStaticRouteMap, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Route_Dispatcher_Regex, setVariableRouteData, arginfo_class_Qon_Mvc_Route_Dispatcher_Regex_setVariableRouteData, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Route_Dispatcher_Regex, setData, arginfo_class_Qon_Mvc_Route_Dispatcher_Regex_setData, ZEND_ACC_PUBLIC)
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Mvc_Route_Dispatcher_Regex, dispatchVariableRoute, arginfo_class_Qon_Mvc_Route_Dispatcher_Regex_dispatchVariableRoute, ZEND_ACC_PROTECTED|ZEND_ACC_ABSTRACT)
	ZEND_ME(Qon_Mvc_Route_Dispatcher_Regex, dispatch, arginfo_class_Qon_Mvc_Route_Dispatcher_Regex_dispatch, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* The interface entry is a parameter, so the interface has to be registered before this function
   runs. */
static zend_class_entry *register_class_Qon_Mvc_Route_Dispatcher_Regex(zend_class_entry *class_entry_Qon_Mvc_Route_Dispatcher_DispatcherInterface)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc\\Route\\Dispatcher", "Regex", class_Qon_Mvc_Route_Dispatcher_Regex_methods);
	/* Registration copies the stack entry into one that lives as long as the process. From here on
	   changes must go to class_entry, since writing to ce would have no effect. */
	class_entry = zend_register_internal_class_ex(&ce, NULL);
	/* One method has no body, so the class must not be instantiated; with this flag the engine
	   refuses "new" on it. */
	class_entry->ce_flags |= ZEND_ACC_ABSTRACT;
	/* Comes after the method table is registered, because the engine checks the class's methods
	   against those of the interface at this point. */
	zend_class_implements(class_entry, 1, class_entry_Qon_Mvc_Route_Dispatcher_DispatcherInterface);

	/* Null until a setter or setData() stores route data. static_handler() in regex.cpp treats any
	   value that is not an array as no match, so an object without data gets past the static
	   lookup. */
	zval property_staticRouteMap_default_value;
	ZVAL_NULL(&property_staticRouteMap_default_value);
	/* The last argument asks for persistent memory: the name belongs to a class that outlives the
	   request, and request memory would be gone after the first one. */
	zend_string *property_staticRouteMap_name = zend_string_init("staticRouteMap", sizeof("staticRouteMap") - 1, 1);
	zend_declare_property_ex(class_entry, property_staticRouteMap_name, &property_staticRouteMap_default_value, ZEND_ACC_PROTECTED, NULL);
	/* Drops the local reference; the class keeps its own hold on the name. */
	zend_string_release(property_staticRouteMap_name);

	/* Also null at first, which variable_of() in regex.cpp answers with false before any matcher
	   is called. */
	zval property_variableRouteData_default_value;
	ZVAL_NULL(&property_variableRouteData_default_value);
	zend_string *property_variableRouteData_name = zend_string_init("variableRouteData", sizeof("variableRouteData") - 1, 1);
	zend_declare_property_ex(class_entry, property_variableRouteData_name, &property_variableRouteData_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_variableRouteData_name);

	return class_entry;
}
