/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 17a61c564455ce40f21ac281263da75a70d3577f */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cli_Router_getDefaultModule, 0, 0, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cli_Router_setDefaultModule, 0, 0, 1)
	ZEND_ARG_INFO(0, defaultModule)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Cli_Router_getDefaultHandler arginfo_class_Qon_Cli_Router_getDefaultModule

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cli_Router_setDefaultHandler, 0, 0, 1)
	ZEND_ARG_INFO(0, defaultHandler)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Cli_Router_getDefaultAction arginfo_class_Qon_Cli_Router_getDefaultModule

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cli_Router_setDefaultAction, 0, 0, 1)
	ZEND_ARG_INFO(0, defaultAction)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Cli_Router_getModule arginfo_class_Qon_Cli_Router_getDefaultModule

#define arginfo_class_Qon_Cli_Router_getHandler arginfo_class_Qon_Cli_Router_getDefaultModule

#define arginfo_class_Qon_Cli_Router_getAction arginfo_class_Qon_Cli_Router_getDefaultModule

#define arginfo_class_Qon_Cli_Router_getParams arginfo_class_Qon_Cli_Router_getDefaultModule

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Cli_Router_setDefaults, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, defaults, IS_ARRAY, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Cli_Router_handle, 0, 0, IS_ARRAY, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, arguments, "null")
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Cli_Router, getDefaultModule);
/* Changes only the fallback. The module already chosen stays as it is until the next handle()
   copies the defaults again. */
ZEND_METHOD(Qon_Cli_Router, setDefaultModule);
ZEND_METHOD(Qon_Cli_Router, getDefaultHandler);
ZEND_METHOD(Qon_Cli_Router, setDefaultHandler);
ZEND_METHOD(Qon_Cli_Router, getDefaultAction);
ZEND_METHOD(Qon_Cli_Router, setDefaultAction);
/* Returns the module chosen by the latest handle(), or null if none has run yet. The handler and
   action getters work the same way. */
ZEND_METHOD(Qon_Cli_Router, getModule);
ZEND_METHOD(Qon_Cli_Router, getHandler);
ZEND_METHOD(Qon_Cli_Router, getAction);
/* Returns what is left after routing: positional arguments under integer keys and named ones under
   their names. A named argument without "=" has the value null, so a test for it must check the
   key, not the value. */
ZEND_METHOD(Qon_Cli_Router, getParams);
/* Hands the array to the shared routing helper and tells it that "handler" is the key used by this
   router. */
ZEND_METHOD(Qon_Cli_Router, setDefaults);
/* Copies the defaults into the route, skips the first element, sorts the rest into params and then
   lets truthy named values replace the route. From ["cli.php", "--handler=user", "5", "--force"]
   come module "shell", handler "user", action "main" and params [0 => "5", "force" => null]. With
   "--action=0" the value is falsy, so the default action stands and "action" remains in params. An
   empty array gives the defaults and no params. */
ZEND_METHOD(Qon_Cli_Router, handle);


/* The getters share one argument description, since none of them takes a parameter. */
static const zend_function_entry class_Qon_Cli_Router_methods[] = {
	ZEND_ME(Qon_Cli_Router, getDefaultModule, arginfo_class_Qon_Cli_Router_getDefaultModule, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Router, setDefaultModule, arginfo_class_Qon_Cli_Router_setDefaultModule, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Router, getDefaultHandler, arginfo_class_Qon_Cli_Router_getDefaultHandler, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Router, setDefaultHandler, arginfo_class_Qon_Cli_Router_setDefaultHandler, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Router, getDefaultAction, arginfo_class_Qon_Cli_Router_getDefaultAction, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Router, setDefaultAction, arginfo_class_Qon_Cli_Router_setDefaultAction, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Router, getModule, arginfo_class_Qon_Cli_Router_getModule, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Router, getHandler, arginfo_class_Qon_Cli_Router_getHandler, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Router, getAction, arginfo_class_Qon_Cli_Router_getAction, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Router, getParams, arginfo_class_Qon_Cli_Router_getParams, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Router, setDefaults, arginfo_class_Qon_Cli_Router_setDefaults, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Cli_Router, handle, arginfo_class_Qon_Cli_Router_handle, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Creates Qon\Cli\Router without a parent, so it depends on no other class being registered first.
   Its properties fall into three groups: defaults, the current route and the parameters. */
static zend_class_entry *register_class_Qon_Cli_Router(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Cli", "Router", class_Qon_Cli_Router_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	/* The three defaults make a bare command resolve to module "shell", handler "main" and action
	   "main". */
	zval property_defaultModule_default_value;
	zend_string *property_defaultModule_default_value_str = zend_string_init("shell", strlen("shell"), 1);
	ZVAL_STR(&property_defaultModule_default_value, property_defaultModule_default_value_str);
	zend_string *property_defaultModule_name = zend_string_init("defaultModule", sizeof("defaultModule") - 1, 1);
	/* The property takes over the value string, so only the name is released afterwards. */
	zend_declare_property_ex(class_entry, property_defaultModule_name, &property_defaultModule_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_defaultModule_name);

	zval property_defaultHandler_default_value;
	zend_string *property_defaultHandler_default_value_str = zend_string_init("main", strlen("main"), 1);
	ZVAL_STR(&property_defaultHandler_default_value, property_defaultHandler_default_value_str);
	zend_string *property_defaultHandler_name = zend_string_init("defaultHandler", sizeof("defaultHandler") - 1, 1);
	zend_declare_property_ex(class_entry, property_defaultHandler_name, &property_defaultHandler_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_defaultHandler_name);

	zval property_defaultAction_default_value;
	zend_string *property_defaultAction_default_value_str = zend_string_init("main", strlen("main"), 1);
	ZVAL_STR(&property_defaultAction_default_value, property_defaultAction_default_value_str);
	zend_string *property_defaultAction_name = zend_string_init("defaultAction", sizeof("defaultAction") - 1, 1);
	zend_declare_property_ex(class_entry, property_defaultAction_name, &property_defaultAction_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_defaultAction_name);

	/* The route properties stay null until handle() fills them. It overwrites them from the
	   defaults on each run, so an earlier command's choice does not linger. */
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

	/* Starts as an empty array, so getParams() gives an array even before the first handle(). */
	zval property_params_default_value;
	/* This is the engine's shared immutable empty array, which needs no allocation and no release.
	   handle() builds a new array and replaces the property instead of adding to this one. */
	ZVAL_EMPTY_ARRAY(&property_params_default_value);
	zend_string *property_params_name = zend_string_init("params", sizeof("params") - 1, 1);
	zend_declare_property_ex(class_entry, property_params_name, &property_params_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_params_name);

	return class_entry;
}
