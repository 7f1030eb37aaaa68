/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: df84d1762f063729e022596f183d402ad6351c52 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Router_getRoutes, 0, 0, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_Router_getMethod arginfo_class_Qon_Mvc_Router_getRoutes

#define arginfo_class_Qon_Mvc_Router_getModule arginfo_class_Qon_Mvc_Router_getRoutes

#define arginfo_class_Qon_Mvc_Router_getHandler arginfo_class_Qon_Mvc_Router_getRoutes

#define arginfo_class_Qon_Mvc_Router_getAction arginfo_class_Qon_Mvc_Router_getRoutes

#define arginfo_class_Qon_Mvc_Router_getParams arginfo_class_Qon_Mvc_Router_getRoutes

#define arginfo_class_Qon_Mvc_Router_getSilent arginfo_class_Qon_Mvc_Router_getRoutes

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Router_setSilent, 0, 0, 1)
	ZEND_ARG_INFO(0, silent)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_Router_getDefaultModule arginfo_class_Qon_Mvc_Router_getRoutes

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Router_setDefaultModule, 0, 0, 1)
	ZEND_ARG_INFO(0, defaultModule)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_Router_getDefaultHandler arginfo_class_Qon_Mvc_Router_getRoutes

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Router_setDefaultHandler, 0, 0, 1)
	ZEND_ARG_INFO(0, defaultHandler)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_Router_getDefaultAction arginfo_class_Qon_Mvc_Router_getRoutes

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Router_setDefaultAction, 0, 0, 1)
	ZEND_ARG_INFO(0, defaultAction)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Router_addRoute, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, name, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, uri, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, regex, IS_ARRAY, 1, "null")
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, method, "\"*\"")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Router_getRoute, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, name, IS_STRING, 1, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Router_getRouteName, 0, 0, 1)
	ZEND_ARG_OBJ_INFO(0, route, Qon\\Mvc\\Route, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Router_cache, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, file, IS_STRING, 1, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Router_defaults, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, defaults, IS_ARRAY, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Router_setRoutes, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, routes, IS_ARRAY, 1, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Router_handle, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, method, IS_STRING, 1, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, uri, IS_STRING, 1, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Router_match, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, uri, IS_STRING, 1, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, method, IS_STRING, 1, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Router_uri, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, params, IS_ARRAY, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, method, IS_STRING, 0, "\"*\"")
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Mvc_Router, getRoutes);
/* These bodies come from QON_GETTER in router.cpp and read back what keep_result() stored. A
   request that matches nothing never reaches that call, so the values of an earlier match stay in
   place. */
ZEND_METHOD(Qon_Mvc_Router, getMethod);
ZEND_METHOD(Qon_Mvc_Router, getModule);
ZEND_METHOD(Qon_Mvc_Router, getHandler);
ZEND_METHOD(Qon_Mvc_Router, getAction);
ZEND_METHOD(Qon_Mvc_Router, getParams);
ZEND_METHOD(Qon_Mvc_Router, getSilent);
/* With a truthy value, an unmatched request makes handle() return the response object built by
   silent_answer(), with status 405 when some pattern matched but its method was refused and 404
   otherwise. With a falsy value the same cases go to qon::fail(). */
ZEND_METHOD(Qon_Mvc_Router, setSilent);
ZEND_METHOD(Qon_Mvc_Router, getDefaultModule);
ZEND_METHOD(Qon_Mvc_Router, setDefaultModule);
ZEND_METHOD(Qon_Mvc_Router, getDefaultHandler);
ZEND_METHOD(Qon_Mvc_Router, setDefaultHandler);
ZEND_METHOD(Qon_Mvc_Router, getDefaultAction);
ZEND_METHOD(Qon_Mvc_Router, setDefaultAction);
/* The table is written with zend_symtable_update, so a name already in use gets the new route at
   its old position, and a numeric name such as "12" is stored under the integer key 12. Position
   matters because the first accepting route wins. */
ZEND_METHOD(Qon_Mvc_Router, addRoute);
/* Called without a name, this looks up the name held in the route property, which handle() sets on
   each match. It gives null when the table is not an array or has no such entry. */
ZEND_METHOD(Qon_Mvc_Router, getRoute);
/* Entries are compared loosely, so two distinct routes with equal contents count as the same one
   and the earlier name is returned. The result is false when nothing equals the argument, so a
   route stored under key 0 must be told apart from a miss with a strict comparison. */
ZEND_METHOD(Qon_Mvc_Router, getRouteName);
/* A null or empty file name gives false without a warning, while a name holding a null byte raises
   an argument error. A failed write gives a warning and false. */
ZEND_METHOD(Qon_Mvc_Router, cache);
/* Reads only the keys module, controller and action; a key that is absent leaves its property
   unchanged. Note that controller fills defaultHandler. */
ZEND_METHOD(Qon_Mvc_Router, defaults);
/* Each row is method, pattern, regex, defaults at offsets 0 to 3, while addRoute takes the pattern
   before the regex and the method last. The row's key becomes the route name. Rows are added to
   the existing table, so a second plain list starts again at key 0 and replaces the routes stored
   there. Null or an empty array installs the catch-all route. */
ZEND_METHOD(Qon_Mvc_Router, setRoutes);
/* Takes the method first and the URI second, the reverse of match(). Trailing slashes are dropped
   before matching, so "/blog/" is tried as "/blog", while "/" is kept. */
ZEND_METHOD(Qon_Mvc_Router, handle);
/* Walks the table as handle() does but stores no result and installs no default routes. It returns
   the route object, false when a pattern matched but its method was refused, or null when no
   pattern matched. */
ZEND_METHOD(Qon_Mvc_Router, match);
/* Returns the first URI in table order that a route can build from the parameters and whose
   checkMethod accepts the method; null when there is none. The route is not chosen by name. */
ZEND_METHOD(Qon_Mvc_Router, uri);


/* The engine reads entries up to ZEND_FE_END, so that terminator must stay last. The argument
   descriptions serve reflection and the signature checks on subclasses; the parsing blocks in
   router.cpp do the actual checking, so both must agree. */
static const zend_function_entry class_Qon_Mvc_Router_methods[] = {
	ZEND_ME(Qon_Mvc_Router, getRoutes, arginfo_class_Qon_Mvc_Router_getRoutes, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Router, getMethod, arginfo_class_Qon_Mvc_Router_getMethod, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Router, getModule, arginfo_class_Qon_Mvc_Router_getModule, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Router, getHandler, arginfo_class_Qon_Mvc_Router_getHandler, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Router, getAction, arginfo_class_Qon_Mvc_Router_getAction, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Router, getParams, arginfo_class_Qon_Mvc_Router_getParams, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Router, getSilent, arginfo_class_Qon_Mvc_Router_getSilent, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Router, setSilent, arginfo_class_Qon_Mvc_Router_setSilent, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Router, getDefaultModule, arginfo_class_Qon_Mvc_Router_getDefaultModule, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Router, setDefaultModule, arginfo_class_Qon_Mvc_Router_setDefaultModule, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Router, getDefaultHandler, arginfo_class_Qon_Mvc_Router_getDefaultHandler, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Router, setDefaultHandler, arginfo_class_Qon_Mvc_Router_setDefaultHandler, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Router, getDefaultAction, arginfo_class_Qon_Mvc_Router_getDefaultAction, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Router, setDefaultAction, arginfo_class_Qon_Mvc_Router_setDefaultAction, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Router, addRoute, arginfo_class_Qon_Mvc_Router_addRoute, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Router, getRoute, arginfo_class_Qon_Mvc_Router_getRoute, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Router, getRouteName, arginfo_class_Qon_Mvc_Router_getRouteName, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Router, cache, arginfo_class_Qon_Mvc_Router_cache, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Router, defaults, arginfo_class_Qon_Mvc_Router_defaults, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Router, setRoutes, arginfo_class_Qon_Mvc_Router_setRoutes, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Router, handle, arginfo_class_Qon_Mvc_Router_handle, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Router, match, arginfo_class_Qon_Mvc_Router_match, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Router, uri, arginfo_class_Qon_Mvc_Router_uri, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Must run before the QON_CLASS(Mvc_Router) block in router.cpp, which looks up these methods and
   properties by name. Renaming a property here therefore also means changing the names used there. */
static zend_class_entry *register_class_Qon_Mvc_Router(void)
{
	/* ce is only a template on the stack. Registration copies it, and the declarations below must
	   go to the returned class_entry. */
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc", "Router", class_Qon_Mvc_Router_methods);
	/* NULL means no parent class. No final flag is set, so PHP code may extend the router, which
	   is why router.cpp checks for overridden methods before calling its own bodies directly. */
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	/* Null and an empty array are both falsy, so in either case handle() calls setRoutes to
	   install the default table. */
	zval property_routes_default_value;
	ZVAL_NULL(&property_routes_default_value);
	/* The last argument asks for persistent memory, since the class outlives any single request.
	   sizeof counts the closing NUL, hence the minus one. */
	zend_string *property_routes_name = zend_string_init("routes", sizeof("routes") - 1, 1);
	zend_declare_property_ex(class_entry, property_routes_name, &property_routes_default_value, ZEND_ACC_PROTECTED, NULL);
	/* Drops only this function's own reference; the declaration has already taken what it needs of
	   the name. */
	zend_string_release(property_routes_name);

	zval property_route_default_value;
	zend_string *property_route_default_value_str = zend_string_init("default", strlen("default"), 1);
	/* The string's one reference passes to the default value, so unlike the property name it is
	   not released afterwards. */
	ZVAL_STR(&property_route_default_value, property_route_default_value_str);
	zend_string *property_route_name = zend_string_init("route", sizeof("route") - 1, 1);
	zend_declare_property_ex(class_entry, property_route_name, &property_route_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_route_name);

	zval property_method_default_value;
	ZVAL_NULL(&property_method_default_value);
	zend_string *property_method_name = zend_string_init("method", sizeof("method") - 1, 1);
	zend_declare_property_ex(class_entry, property_method_name, &property_method_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_method_name);

	zval property_module_default_value;
	ZVAL_NULL(&property_module_default_value);
	zend_string *property_module_name = zend_string_init("module", sizeof("module") - 1, 1);
	zend_declare_property_ex(class_entry, property_module_name, &property_module_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_module_name);

	/* Filled from the route parameter called controller, or from defaultHandler when the route
	   gives none. */
	zval property_handler_default_value;
	ZVAL_NULL(&property_handler_default_value);
	zend_string *property_handler_name = zend_string_init("handler", sizeof("handler") - 1, 1);
	zend_declare_property_ex(class_entry, property_handler_name, &property_handler_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_handler_name);

	zval property_action_default_value;
	ZVAL_NULL(&property_action_default_value);
	zend_string *property_action_name = zend_string_init("action", sizeof("action") - 1, 1);
	zend_declare_property_ex(class_entry, property_action_name, &property_action_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_action_name);

	/* Holds what remains once module, controller and action are taken out: controller=blog,
	   action=view, id=7 leaves id=7. */
	zval property_params_default_value;
	ZVAL_NULL(&property_params_default_value);
	zend_string *property_params_name = zend_string_init("params", sizeof("params") - 1, 1);
	zend_declare_property_ex(class_entry, property_params_name, &property_params_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_params_name);

	zval property_silent_default_value;
	ZVAL_FALSE(&property_silent_default_value);
	zend_string *property_silent_name = zend_string_init("silent", sizeof("silent") - 1, 1);
	zend_declare_property_ex(class_entry, property_silent_name, &property_silent_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_silent_name);

	/* The three defaults apply only when the route's parameters lack the key; a key present with
	   an empty value still wins. A match with no parameters thus gives module "default", handler
	   "index" and action "index". */
	zval property_defaultModule_default_value;
	zend_string *property_defaultModule_default_value_str = zend_string_init("default", strlen("default"), 1);
	ZVAL_STR(&property_defaultModule_default_value, property_defaultModule_default_value_str);
	zend_string *property_defaultModule_name = zend_string_init("defaultModule", sizeof("defaultModule") - 1, 1);
	zend_declare_property_ex(class_entry, property_defaultModule_name, &property_defaultModule_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_defaultModule_name);

	zval property_defaultHandler_default_value;
	zend_string *property_defaultHandler_default_value_str = zend_string_init("index", strlen("index"), 1);
	ZVAL_STR(&property_defaultHandler_default_value, property_defaultHandler_default_value_str);
	zend_string *property_defaultHandler_name = zend_string_init("defaultHandler", sizeof("defaultHandler") - 1, 1);
	zend_declare_property_ex(class_entry, property_defaultHandler_name, &property_defaultHandler_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_defaultHandler_name);

	zval property_defaultAction_default_value;
	zend_string *property_defaultAction_default_value_str = zend_string_init("index", strlen("index"), 1);
	ZVAL_STR(&property_defaultAction_default_value, property_defaultAction_default_value_str);
	zend_string *property_defaultAction_name = zend_string_init("defaultAction", sizeof("defaultAction") - 1, 1);
	zend_declare_property_ex(class_entry, property_defaultAction_name, &property_defaultAction_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_defaultAction_name);

	return class_entry;
}
