/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 09ff5be81f970abd1d22c333a1a358615bc094dc */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_FastRouter_getDefaultModule, 0, 0, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_FastRouter_setDefaultModule, 0, 0, 1)
	ZEND_ARG_INFO(0, defaultModule)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_FastRouter_getDefaultHandler arginfo_class_Qon_Mvc_FastRouter_getDefaultModule

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_FastRouter_setDefaultHandler, 0, 0, 1)
	ZEND_ARG_INFO(0, defaultHandler)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_FastRouter_getDefaultAction arginfo_class_Qon_Mvc_FastRouter_getDefaultModule

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_FastRouter_setDefaultAction, 0, 0, 1)
	ZEND_ARG_INFO(0, defaultAction)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_FastRouter_getMethod arginfo_class_Qon_Mvc_FastRouter_getDefaultModule

#define arginfo_class_Qon_Mvc_FastRouter_getModule arginfo_class_Qon_Mvc_FastRouter_getDefaultModule

#define arginfo_class_Qon_Mvc_FastRouter_getHandler arginfo_class_Qon_Mvc_FastRouter_getDefaultModule

#define arginfo_class_Qon_Mvc_FastRouter_getAction arginfo_class_Qon_Mvc_FastRouter_getDefaultModule

#define arginfo_class_Qon_Mvc_FastRouter_getParams arginfo_class_Qon_Mvc_FastRouter_getDefaultModule

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_FastRouter_setSilent, 0, 0, 1)
	ZEND_ARG_INFO(0, silent)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_FastRouter_getOptions arginfo_class_Qon_Mvc_FastRouter_getDefaultModule

#define arginfo_class_Qon_Mvc_FastRouter_getRoutes arginfo_class_Qon_Mvc_FastRouter_getDefaultModule

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_FastRouter_setRoutes, 0, 0, 1)
	ZEND_ARG_INFO(0, routes)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_FastRouter_getCollector arginfo_class_Qon_Mvc_FastRouter_getDefaultModule

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_FastRouter_setCollector, 0, 0, 1)
	ZEND_ARG_INFO(0, collector)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_FastRouter_getDispatcher arginfo_class_Qon_Mvc_FastRouter_getDefaultModule

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_FastRouter_setDispatcher, 0, 0, 1)
	ZEND_ARG_INFO(0, dispatcher)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_FastRouter_setDefaults, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, defaults, IS_ARRAY, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_FastRouter_setOptions, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, options, IS_ARRAY, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_FastRouter_fastRoute arginfo_class_Qon_Mvc_FastRouter_getDefaultModule

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_FastRouter_handle, 0, 0, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, method, "null")
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, uri, "null")
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Mvc_FastRouter, getDefaultModule);
/* Each of these lines declares the C function zim_Qon_Mvc_FastRouter_<name>, whose address the
   method table below stores. A name declared and listed here therefore needs a matching
   ZEND_METHOD body, or the extension fails to link or load. */
ZEND_METHOD(Qon_Mvc_FastRouter, setDefaultModule);
/* Its argument info is an alias of the one for getDefaultModule, as it is for the other getters
   and for fastRoute. Adding a parameter to that shared block would change the signature of all of
   them at once. */
ZEND_METHOD(Qon_Mvc_FastRouter, getDefaultHandler);
ZEND_METHOD(Qon_Mvc_FastRouter, setDefaultHandler);
ZEND_METHOD(Qon_Mvc_FastRouter, getDefaultAction);
/* The setters for module, handler and action declare one required parameter without a type. A PHP
   subclass that overrides one must accept any value too: narrowing the parameter to string is a
   fatal error when the subclass is declared. */
ZEND_METHOD(Qon_Mvc_FastRouter, setDefaultAction);
ZEND_METHOD(Qon_Mvc_FastRouter, getMethod);
ZEND_METHOD(Qon_Mvc_FastRouter, getModule);
ZEND_METHOD(Qon_Mvc_FastRouter, getHandler);
ZEND_METHOD(Qon_Mvc_FastRouter, getAction);
ZEND_METHOD(Qon_Mvc_FastRouter, getParams);
/* Argument info serves reflection, inheritance checks and by-reference passing. An internal method
   still has to parse and convert its arguments in its own body, so the two must be kept in step. */
ZEND_METHOD(Qon_Mvc_FastRouter, setSilent);
ZEND_METHOD(Qon_Mvc_FastRouter, getOptions);
ZEND_METHOD(Qon_Mvc_FastRouter, getRoutes);
ZEND_METHOD(Qon_Mvc_FastRouter, setRoutes);
ZEND_METHOD(Qon_Mvc_FastRouter, getCollector);
ZEND_METHOD(Qon_Mvc_FastRouter, setCollector);
ZEND_METHOD(Qon_Mvc_FastRouter, getDispatcher);
ZEND_METHOD(Qon_Mvc_FastRouter, setDispatcher);
/* Unlike the other setters, setDefaults and setOptions declare their parameter as a non-nullable
   array, so an override has to accept at least arrays. */
ZEND_METHOD(Qon_Mvc_FastRouter, setDefaults);
ZEND_METHOD(Qon_Mvc_FastRouter, setOptions);
ZEND_METHOD(Qon_Mvc_FastRouter, fastRoute);
/* Both parameters are optional: the required count is 0, so handle(), handle(method) and
   handle(method, uri) all fit. The text "null" in the argument info is only what reflection
   reports; the body has to set that default for itself. */
ZEND_METHOD(Qon_Mvc_FastRouter, handle);


/* Binds each PHP method name to its C function, argument info and flags. All entries are public
   instance methods, as none carries ZEND_ACC_STATIC. The engine reads the table until it meets
   ZEND_FE_END, so new entries go before that terminator. The table must stay alive while the class
   is registered from it, which its static storage ensures. */
static const zend_function_entry class_Qon_Mvc_FastRouter_methods[] = {
	ZEND_ME(Qon_Mvc_FastRouter, getDefaultModule, arginfo_class_Qon_Mvc_FastRouter_getDefaultModule, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_FastRouter, setDefaultModule, arginfo_class_Qon_Mvc_FastRouter_setDefaultModule, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_FastRouter, getDefaultHandler, arginfo_class_Qon_Mvc_FastRouter_getDefaultHandler, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_FastRouter, setDefaultHandler, arginfo_class_Qon_Mvc_FastRouter_setDefaultHandler, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_FastRouter, getDefaultAction, arginfo_class_Qon_Mvc_FastRouter_getDefaultAction, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_FastRouter, setDefaultAction, arginfo_class_Qon_Mvc_FastRouter_setDefaultAction, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_FastRouter, getMethod, arginfo_class_Qon_Mvc_FastRouter_getMethod, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_FastRouter, getModule, arginfo_class_Qon_Mvc_FastRouter_getModule, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_FastRouter, getHandler, arginfo_class_Qon_Mvc_FastRouter_getHandler, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_FastRouter, getAction, arginfo_class_Qon_Mvc_FastRouter_getAction, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_FastRouter, getParams, arginfo_class_Qon_Mvc_FastRouter_getParams, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_FastRouter, setSilent, arginfo_class_Qon_Mvc_FastRouter_setSilent, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_FastRouter, getOptions, arginfo_class_Qon_Mvc_FastRouter_getOptions, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_FastRouter, getRoutes, arginfo_class_Qon_Mvc_FastRouter_getRoutes, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_FastRouter, setRoutes, arginfo_class_Qon_Mvc_FastRouter_setRoutes, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_FastRouter, getCollector, arginfo_class_Qon_Mvc_FastRouter_getCollector, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_FastRouter, setCollector, arginfo_class_Qon_Mvc_FastRouter_setCollector, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_FastRouter, getDispatcher, arginfo_class_Qon_Mvc_FastRouter_getDispatcher, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_FastRouter, setDispatcher, arginfo_class_Qon_Mvc_FastRouter_setDispatcher, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_FastRouter, setDefaults, arginfo_class_Qon_Mvc_FastRouter_setDefaults, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_FastRouter, setOptions, arginfo_class_Qon_Mvc_FastRouter_setOptions, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_FastRouter, fastRoute, arginfo_class_Qon_Mvc_FastRouter_fastRoute, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_FastRouter, handle, arginfo_class_Qon_Mvc_FastRouter_handle, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Registers the class with its methods, then adds constants and properties to the registered
   entry. It belongs in module start-up: what it creates is allocated persistently and outlives
   single requests. Properties have to be declared before any object exists, because an object's
   slots are laid out from the class's property count when it is created. */
static zend_class_entry *register_class_Qon_Mvc_FastRouter(void)
{
	/* `ce` is only a template on the stack. Registration copies it, so everything after that must
	   go through `class_entry`, the engine's own copy; changes to `ce` would be lost. */
	zend_class_entry ce, *class_entry;

	/* The namespace and short name are joined at compile time into "Qon\Mvc\FastRouter", which is
	   why both must be string literals. */
	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc", "FastRouter", class_Qon_Mvc_FastRouter_methods);
	/* NULL means no parent class, so no slots are inherited and the first property declared below
	   gets slot 0. */
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	zval const_NOT_FOUND_value;
	/* NOT_FOUND is the only one of the three codes that is false in a PHP condition. FOUND (1) and
	   METHOD_NOT_ALLOWED (2) are both true, so telling those two apart takes a comparison with the
	   constant. */
	ZVAL_LONG(&const_NOT_FOUND_value, 0);
	/* sizeof counts the closing NUL, hence the - 1: "NOT_FOUND" gives 10 - 1 = 9 characters. The
	   last argument asks for persistent memory. */
	zend_string *const_NOT_FOUND_name = zend_string_init_interned("NOT_FOUND", sizeof("NOT_FOUND") - 1, 1);
	/* The value is copied into the class, so the local zval may go out of scope. The final NULL
	   means that no doc comment is attached. */
	zend_declare_class_constant_ex(class_entry, const_NOT_FOUND_name, &const_NOT_FOUND_value, ZEND_ACC_PUBLIC, NULL);
	/* Drops the local reference to the name. For an interned string this does nothing, and the
	   class constant table keeps its key. */
	zend_string_release(const_NOT_FOUND_name);

	zval const_FOUND_value;
	ZVAL_LONG(&const_FOUND_value, 1);
	zend_string *const_FOUND_name = zend_string_init_interned("FOUND", sizeof("FOUND") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_FOUND_name, &const_FOUND_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_FOUND_name);

	zval const_METHOD_NOT_ALLOWED_value;
	/* PHP code can store or compare these numbers, so changing one alters the public interface
	   even when the constant's name stays. */
	ZVAL_LONG(&const_METHOD_NOT_ALLOWED_value, 2);
	zend_string *const_METHOD_NOT_ALLOWED_name = zend_string_init_interned("METHOD_NOT_ALLOWED", sizeof("METHOD_NOT_ALLOWED") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_METHOD_NOT_ALLOWED_name, &const_METHOD_NOT_ALLOWED_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_METHOD_NOT_ALLOWED_name);

	zval property_defaultModule_default_value;
	/* The 1 requests persistent memory. A string from the request allocator would be freed at the
	   end of the request while the class still pointed to it. */
	zend_string *property_defaultModule_default_value_str = zend_string_init("default", strlen("default"), 1);
	/* The zval takes over the string's single reference and the declaration passes it on to the
	   class. That is why only the name is released below; releasing the value as well would free a
	   string still in use. */
	ZVAL_STR(&property_defaultModule_default_value, property_defaultModule_default_value_str);
	zend_string *property_defaultModule_name = zend_string_init("defaultModule", sizeof("defaultModule") - 1, 1);
	/* Declared without a type, so the property can hold any PHP value, and a subclass that
	   redeclares it may change the default but may not add a type. Protected access keeps it from
	   outside PHP code, which goes through the methods. */
	zend_declare_property_ex(class_entry, property_defaultModule_name, &property_defaultModule_default_value, ZEND_ACC_PROTECTED, NULL);
	/* The class's property table holds its own reference to the name, so the local one has to be
	   given up here or it would leak. */
	zend_string_release(property_defaultModule_name);

	/* Slots follow the order of declaration: defaultModule is 0, defaultHandler 1, defaultAction 2
	   and so on. Moving a block changes the offsets and the order in which a dump shows the
	   properties. */
	zval property_defaultHandler_default_value;
	zend_string *property_defaultHandler_default_value_str = zend_string_init("index", strlen("index"), 1);
	ZVAL_STR(&property_defaultHandler_default_value, property_defaultHandler_default_value_str);
	zend_string *property_defaultHandler_name = zend_string_init("defaultHandler", sizeof("defaultHandler") - 1, 1);
	zend_declare_property_ex(class_entry, property_defaultHandler_name, &property_defaultHandler_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_defaultHandler_name);

	zval property_defaultAction_default_value;
	/* Same text as the handler default but a separate string, so each declaration has a reference
	   of its own to hand over. */
	zend_string *property_defaultAction_default_value_str = zend_string_init("index", strlen("index"), 1);
	ZVAL_STR(&property_defaultAction_default_value, property_defaultAction_default_value_str);
	zend_string *property_defaultAction_name = zend_string_init("defaultAction", sizeof("defaultAction") - 1, 1);
	zend_declare_property_ex(class_entry, property_defaultAction_name, &property_defaultAction_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_defaultAction_name);

	zval property_method_default_value;
	/* method, module, handler, action and params start as null, whereas the three default names
	   above start as strings. On a new object, null therefore means that nothing has been assigned
	   yet, and reading it raises no warning. */
	ZVAL_NULL(&property_method_default_value);
	zend_string *property_method_name = zend_string_init("method", sizeof("method") - 1, 1);
	zend_declare_property_ex(class_entry, property_method_name, &property_method_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_method_name);

	zval property_module_default_value;
	ZVAL_NULL(&property_module_default_value);
	zend_string *property_module_name = zend_string_init("module", sizeof("module") - 1, 1);
	zend_declare_property_ex(class_entry, property_module_name, &property_module_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_module_name);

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

	zval property_params_default_value;
	ZVAL_NULL(&property_params_default_value);
	zend_string *property_params_name = zend_string_init("params", sizeof("params") - 1, 1);
	zend_declare_property_ex(class_entry, property_params_name, &property_params_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_params_name);

	zval property_ready_default_value;
	/* Starts as false rather than null, so a strict comparison with false holds on a new object.
	   The method table offers no getter or setter named after this property. */
	ZVAL_FALSE(&property_ready_default_value);
	zend_string *property_ready_name = zend_string_init("ready", sizeof("ready") - 1, 1);
	zend_declare_property_ex(class_entry, property_ready_name, &property_ready_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_ready_name);

	zval property_silent_default_value;
	ZVAL_FALSE(&property_silent_default_value);
	zend_string *property_silent_name = zend_string_init("silent", sizeof("silent") - 1, 1);
	zend_declare_property_ex(class_entry, property_silent_name, &property_silent_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_silent_name);

	zval property_options_default_value;
	/* Null, not an empty array, although setOptions declares an array parameter. Code that walks
	   or counts the options has to allow for null until they are set. */
	ZVAL_NULL(&property_options_default_value);
	zend_string *property_options_name = zend_string_init("options", sizeof("options") - 1, 1);
	zend_declare_property_ex(class_entry, property_options_name, &property_options_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_options_name);

	zval property_routes_default_value;
	ZVAL_NULL(&property_routes_default_value);
	zend_string *property_routes_name = zend_string_init("routes", sizeof("routes") - 1, 1);
	zend_declare_property_ex(class_entry, property_routes_name, &property_routes_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_routes_name);

	zval property_collector_default_value;
	/* An internal class cannot have an object as a declared default, so an object for collector or
	   dispatcher can only be assigned on an instance. Until then both read as null. */
	ZVAL_NULL(&property_collector_default_value);
	zend_string *property_collector_name = zend_string_init("collector", sizeof("collector") - 1, 1);
	zend_declare_property_ex(class_entry, property_collector_name, &property_collector_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_collector_name);

	zval property_dispatcher_default_value;
	ZVAL_NULL(&property_dispatcher_default_value);
	zend_string *property_dispatcher_name = zend_string_init("dispatcher", sizeof("dispatcher") - 1, 1);
	zend_declare_property_ex(class_entry, property_dispatcher_name, &property_dispatcher_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_dispatcher_name);

	/* Hands out the live entry, now holding 3 constants and 14 properties. This function stores
	   the pointer nowhere else, so the caller has to keep it if it needs the class later. */
	return class_entry;
}
