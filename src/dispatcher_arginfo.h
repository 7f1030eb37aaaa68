/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: df802df112cf8281a2c786db1c8e9364e741eb1b */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Dispatcher_getDefaultNamespace, 0, 0, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Dispatcher_setDefaultNamespace, 0, 0, 1)
	ZEND_ARG_INFO(0, defaultNamespace)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Dispatcher_getActiveHandler arginfo_class_Qon_Dispatcher_getDefaultNamespace

#define arginfo_class_Qon_Dispatcher_getLastHandler arginfo_class_Qon_Dispatcher_getDefaultNamespace

#define arginfo_class_Qon_Dispatcher_getLoops arginfo_class_Qon_Dispatcher_getDefaultNamespace

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Dispatcher_setLoops, 0, 0, 1)
	ZEND_ARG_INFO(0, loops)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Dispatcher_getFinished arginfo_class_Qon_Dispatcher_getDefaultNamespace

#define arginfo_class_Qon_Dispatcher_getForwards arginfo_class_Qon_Dispatcher_getDefaultNamespace

#define arginfo_class_Qon_Dispatcher_getForwarded arginfo_class_Qon_Dispatcher_getDefaultNamespace

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Dispatcher_setSilent, 0, 0, 1)
	ZEND_ARG_INFO(0, silent)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Dispatcher_getModules arginfo_class_Qon_Dispatcher_getDefaultNamespace

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Dispatcher_setModules, 0, 0, 1)
	ZEND_ARG_INFO(0, modules)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Dispatcher_getModule arginfo_class_Qon_Dispatcher_getDefaultNamespace

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Dispatcher_setModule, 0, 0, 1)
	ZEND_ARG_INFO(0, module)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Dispatcher_getNamespace arginfo_class_Qon_Dispatcher_getDefaultNamespace

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Dispatcher_setNamespace, 0, 0, 1)
	ZEND_ARG_INFO(0, namespace)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Dispatcher_getHandler arginfo_class_Qon_Dispatcher_getDefaultNamespace

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Dispatcher_setHandler, 0, 0, 1)
	ZEND_ARG_INFO(0, handler)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Dispatcher_getAction arginfo_class_Qon_Dispatcher_getDefaultNamespace

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Dispatcher_setAction, 0, 0, 1)
	ZEND_ARG_INFO(0, action)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Dispatcher_getParams arginfo_class_Qon_Dispatcher_getDefaultNamespace

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Dispatcher_setParams, 0, 0, 1)
	ZEND_ARG_INFO(0, params)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Dispatcher_getReturnedValue arginfo_class_Qon_Dispatcher_getDefaultNamespace

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Dispatcher_setReturnedValue, 0, 0, 1)
	ZEND_ARG_INFO(0, returnedValue)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Dispatcher_getHandlers arginfo_class_Qon_Dispatcher_getDefaultNamespace

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Dispatcher_setHandlers, 0, 0, 1)
	ZEND_ARG_INFO(0, handlers)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Dispatcher_getHandlerSuffix arginfo_class_Qon_Dispatcher_getDefaultNamespace

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Dispatcher_setHandlerSuffix, 0, 0, 1)
	ZEND_ARG_INFO(0, handlerSuffix)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Dispatcher_getActionSuffix arginfo_class_Qon_Dispatcher_getDefaultNamespace

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Dispatcher_setActionSuffix, 0, 0, 1)
	ZEND_ARG_INFO(0, actionSuffix)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Dispatcher___construct arginfo_class_Qon_Dispatcher_getDefaultNamespace

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Dispatcher_hasParam, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, key, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Dispatcher_setParam, 0, 0, 2)
	ZEND_ARG_INFO(0, param)
	ZEND_ARG_INFO(0, value)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Dispatcher_getParam, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, key, IS_STRING, 1, "null")
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, filters, "null")
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, defaultValue, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, allowEmpty, _IS_BOOL, 0, "false")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Dispatcher_getActiveMethod, 0, 0, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Dispatcher_addModule, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, name, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, options, IS_ARRAY, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Dispatcher_dispatch arginfo_class_Qon_Dispatcher_getDefaultNamespace

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Dispatcher_forward, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, forward, IS_ARRAY, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, force, _IS_BOOL, 0, "false")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Dispatcher_reset arginfo_class_Qon_Dispatcher_getDefaultNamespace


ZEND_METHOD(Qon_Dispatcher, getDefaultNamespace);
/* Each of these prototypes declares the C function whose address a ZEND_ME row stores in the
   method table below, so they must come before the table. A method needs all three pieces under
   the same name: argument info, prototype and table row. A row without its prototype does not
   compile. */
ZEND_METHOD(Qon_Dispatcher, setDefaultNamespace);
ZEND_METHOD(Qon_Dispatcher, getActiveHandler);
ZEND_METHOD(Qon_Dispatcher, getLastHandler);
/* The getters share one argument info through the defines above, because an empty parameter list
   with no return type looks the same for each. Giving one getter a parameter or a return type
   means giving it a block of its own, or the change would reach every method aliased to it. */
ZEND_METHOD(Qon_Dispatcher, getLoops);
ZEND_METHOD(Qon_Dispatcher, setLoops);
ZEND_METHOD(Qon_Dispatcher, getFinished);
ZEND_METHOD(Qon_Dispatcher, getForwards);
ZEND_METHOD(Qon_Dispatcher, getForwarded);
ZEND_METHOD(Qon_Dispatcher, setSilent);
ZEND_METHOD(Qon_Dispatcher, getModules);
ZEND_METHOD(Qon_Dispatcher, setModules);
ZEND_METHOD(Qon_Dispatcher, getModule);
ZEND_METHOD(Qon_Dispatcher, setModule);
ZEND_METHOD(Qon_Dispatcher, getNamespace);
ZEND_METHOD(Qon_Dispatcher, setNamespace);
ZEND_METHOD(Qon_Dispatcher, getHandler);
ZEND_METHOD(Qon_Dispatcher, setHandler);
ZEND_METHOD(Qon_Dispatcher, getAction);
ZEND_METHOD(Qon_Dispatcher, setAction);
ZEND_METHOD(Qon_Dispatcher, getParams);
ZEND_METHOD(Qon_Dispatcher, setParams);
ZEND_METHOD(Qon_Dispatcher, getReturnedValue);
ZEND_METHOD(Qon_Dispatcher, setReturnedValue);
ZEND_METHOD(Qon_Dispatcher, getHandlers);
ZEND_METHOD(Qon_Dispatcher, setHandlers);
ZEND_METHOD(Qon_Dispatcher, getHandlerSuffix);
ZEND_METHOD(Qon_Dispatcher, setHandlerSuffix);
ZEND_METHOD(Qon_Dispatcher, getActionSuffix);
ZEND_METHOD(Qon_Dispatcher, setActionSuffix);
/* The constructor declares no parameters. Property defaults are copied into an object before any
   constructor runs, so a PHP subclass whose constructor never calls the parent's still starts with
   the defaults declared below. */
ZEND_METHOD(Qon_Dispatcher, __construct);
ZEND_METHOD(Qon_Dispatcher, hasParam);
/* Both arguments are required here, and neither has a declared type, so a PHP override may keep
   them untyped. That differs from hasParam, whose key is declared as a string. */
ZEND_METHOD(Qon_Dispatcher, setParam);
/* All four parameters are optional, so getParam() with no arguments is a legal call. The key is a
   nullable string defaulting to null, which makes "no key given" and an explicit null look alike
   to the declaration. */
ZEND_METHOD(Qon_Dispatcher, getParam);
/* This is the one method with a declared return type. A PHP subclass that overrides it must
   declare a compatible type, such as ": string", or PHP stops with a fatal error when it links the
   class. Overrides of the other methods may leave the return type out. */
ZEND_METHOD(Qon_Dispatcher, getActiveMethod);
ZEND_METHOD(Qon_Dispatcher, addModule);
ZEND_METHOD(Qon_Dispatcher, dispatch);
/* Only the array is required. The second parameter, force, defaults to false, so forward([...])
   and forward([...], false) mean the same to the declaration. */
ZEND_METHOD(Qon_Dispatcher, forward);
ZEND_METHOD(Qon_Dispatcher, reset);


/* The engine walks this table when the class is registered and makes one method per row. The
   argument info in a row feeds reflection, named arguments and the compatibility check of
   overrides. For an internal method it does not convert or check the values passed, which is up to
   the argument parsing in the method's body. A changed signature therefore has to be changed in
   both places. */
static const zend_function_entry class_Qon_Dispatcher_methods[] = {
	ZEND_ME(Qon_Dispatcher, getDefaultNamespace, arginfo_class_Qon_Dispatcher_getDefaultNamespace, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, setDefaultNamespace, arginfo_class_Qon_Dispatcher_setDefaultNamespace, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, getActiveHandler, arginfo_class_Qon_Dispatcher_getActiveHandler, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, getLastHandler, arginfo_class_Qon_Dispatcher_getLastHandler, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, getLoops, arginfo_class_Qon_Dispatcher_getLoops, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, setLoops, arginfo_class_Qon_Dispatcher_setLoops, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, getFinished, arginfo_class_Qon_Dispatcher_getFinished, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, getForwards, arginfo_class_Qon_Dispatcher_getForwards, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, getForwarded, arginfo_class_Qon_Dispatcher_getForwarded, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, setSilent, arginfo_class_Qon_Dispatcher_setSilent, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, getModules, arginfo_class_Qon_Dispatcher_getModules, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, setModules, arginfo_class_Qon_Dispatcher_setModules, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, getModule, arginfo_class_Qon_Dispatcher_getModule, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, setModule, arginfo_class_Qon_Dispatcher_setModule, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, getNamespace, arginfo_class_Qon_Dispatcher_getNamespace, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, setNamespace, arginfo_class_Qon_Dispatcher_setNamespace, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, getHandler, arginfo_class_Qon_Dispatcher_getHandler, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, setHandler, arginfo_class_Qon_Dispatcher_setHandler, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, getAction, arginfo_class_Qon_Dispatcher_getAction, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, setAction, arginfo_class_Qon_Dispatcher_setAction, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, getParams, arginfo_class_Qon_Dispatcher_getParams, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, setParams, arginfo_class_Qon_Dispatcher_setParams, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, getReturnedValue, arginfo_class_Qon_Dispatcher_getReturnedValue, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, setReturnedValue, arginfo_class_Qon_Dispatcher_setReturnedValue, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, getHandlers, arginfo_class_Qon_Dispatcher_getHandlers, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, setHandlers, arginfo_class_Qon_Dispatcher_setHandlers, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, getHandlerSuffix, arginfo_class_Qon_Dispatcher_getHandlerSuffix, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, setHandlerSuffix, arginfo_class_Qon_Dispatcher_setHandlerSuffix, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, getActionSuffix, arginfo_class_Qon_Dispatcher_getActionSuffix, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, setActionSuffix, arginfo_class_Qon_Dispatcher_setActionSuffix, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, __construct, arginfo_class_Qon_Dispatcher___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, hasParam, arginfo_class_Qon_Dispatcher_hasParam, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, setParam, arginfo_class_Qon_Dispatcher_setParam, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, getParam, arginfo_class_Qon_Dispatcher_getParam, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, getActiveMethod, arginfo_class_Qon_Dispatcher_getActiveMethod, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, addModule, arginfo_class_Qon_Dispatcher_addModule, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, dispatch, arginfo_class_Qon_Dispatcher_dispatch, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, forward, arginfo_class_Qon_Dispatcher_forward, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dispatcher, reset, arginfo_class_Qon_Dispatcher_reset, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Registers the class and returns its entry. It belongs in module startup, once per process,
   because it makes persistent allocations and adds to the global class table. Being static, it can
   be called only from the source file that includes this header. */
static zend_class_entry *register_class_Qon_Dispatcher(void)
{
	/* The local ce is just a template. Registration copies it into a persistent entry and returns
	   that one, so everything after the registration call has to work on class_entry. Changes made
	   to ce by then would be lost. */
	zend_class_entry ce, *class_entry;

	/* The namespace and the short name are joined at compile time into "Qon\Dispatcher". The
	   method table is attached in the same step, since registration reads it from the template. */
	INIT_NS_CLASS_ENTRY(ce, "Qon", "Dispatcher", class_Qon_Dispatcher_methods);
	/* The NULL parent makes this a root class, so its first declared property takes the first slot
	   of the object. A subclass copies constants, properties and methods at the moment it is
	   registered, so it must be registered after this function has returned, or it would lack
	   whatever was declared later. */
	class_entry = zend_register_internal_class_ex(&ce, NULL);
	/* PHP code cannot instantiate the class directly: "new" on it throws an Error, while a
	   concrete subclass works. No method in the table is abstract, so a subclass is not forced to
	   implement any. The flag is or-ed in to keep the flags registration has already set. */
	class_entry->ce_flags |= ZEND_ACC_ABSTRACT;

	/* The zval may live on the stack because the class takes a copy of its contents. An integer
	   owns no memory, so there is nothing to free afterwards. */
	zval const_DISPATCH_CYCLIC_value;
	ZVAL_LONG(&const_DISPATCH_CYCLIC_value, 1);
	/* The length leaves out the terminating NUL: sizeof("DISPATCH_CYCLIC") is 16, so 15 bytes are
	   the name. The last argument, 1, asks for persistent memory, which the constant needs because
	   the class outlives every single request. */
	zend_string *const_DISPATCH_CYCLIC_name = zend_string_init_interned("DISPATCH_CYCLIC", sizeof("DISPATCH_CYCLIC") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_DISPATCH_CYCLIC_name, &const_DISPATCH_CYCLIC_value, ZEND_ACC_PUBLIC, NULL);
	/* Gives up the local hold on the name once the class has its own. For an interned string this
	   does nothing, so the same pattern is right whether or not the name was interned. */
	zend_string_release(const_DISPATCH_CYCLIC_name);

	zval const_HANDLER_NOT_FOUND_value;
	/* The constants run from 1 to 4, so they are distinct and none of them is falsy in PHP. The
	   numbers are public: PHP code may have stored or compared them, so renumbering would change
	   its meaning without any error. */
	ZVAL_LONG(&const_HANDLER_NOT_FOUND_value, 2);
	zend_string *const_HANDLER_NOT_FOUND_name = zend_string_init_interned("HANDLER_NOT_FOUND", sizeof("HANDLER_NOT_FOUND") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_HANDLER_NOT_FOUND_name, &const_HANDLER_NOT_FOUND_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_HANDLER_NOT_FOUND_name);

	zval const_ACTION_NOT_FOUND_value;
	ZVAL_LONG(&const_ACTION_NOT_FOUND_value, 3);
	zend_string *const_ACTION_NOT_FOUND_name = zend_string_init_interned("ACTION_NOT_FOUND", sizeof("ACTION_NOT_FOUND") - 1, 1);
	/* Public visibility lets PHP code read the constant from outside, and through the name of a
	   subclass as well, since constants are inherited. */
	zend_declare_class_constant_ex(class_entry, const_ACTION_NOT_FOUND_name, &const_ACTION_NOT_FOUND_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_ACTION_NOT_FOUND_name);

	zval const_INVALID_PARAMS_value;
	ZVAL_LONG(&const_INVALID_PARAMS_value, 4);
	zend_string *const_INVALID_PARAMS_name = zend_string_init_interned("INVALID_PARAMS", sizeof("INVALID_PARAMS") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_INVALID_PARAMS_name, &const_INVALID_PARAMS_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_INVALID_PARAMS_name);

	/* The properties from here on are untyped, so any value, null included, can be assigned to
	   them without a TypeError. Null is thus a normal starting state that readers of di have to
	   expect. No method in the table gets or sets di by name. */
	zval property_di_default_value;
	ZVAL_NULL(&property_di_default_value);
	/* Made with the plain initialiser but still persistent (the 1), because a class that lives for
	   the whole process must not refer to memory freed at the end of a request. */
	zend_string *property_di_name = zend_string_init("di", sizeof("di") - 1, 1);
	/* Declaration order decides the slot: di is at index 0, defaultNamespace at 1, activeHandler
	   at 2, and so on, and subclasses keep these positions. Inserting a property in the middle
	   shifts the later ones, so code should look a slot up by name and not hard-code it. Protected
	   visibility means subclasses can reach the property by name while outside PHP code cannot. */
	zend_declare_property_ex(class_entry, property_di_name, &property_di_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_di_name);

	zval property_defaultNamespace_default_value;
	ZVAL_NULL(&property_defaultNamespace_default_value);
	zend_string *property_defaultNamespace_name = zend_string_init("defaultNamespace", sizeof("defaultNamespace") - 1, 1);
	zend_declare_property_ex(class_entry, property_defaultNamespace_name, &property_defaultNamespace_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_defaultNamespace_name);

	/* activeHandler and lastHandler both have a getter in the method table and no setter, so from
	   outside they are read-only. Both read as null until something has been assigned. */
	zval property_activeHandler_default_value;
	ZVAL_NULL(&property_activeHandler_default_value);
	zend_string *property_activeHandler_name = zend_string_init("activeHandler", sizeof("activeHandler") - 1, 1);
	zend_declare_property_ex(class_entry, property_activeHandler_name, &property_activeHandler_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_activeHandler_name);

	zval property_lastHandler_default_value;
	ZVAL_NULL(&property_lastHandler_default_value);
	zend_string *property_lastHandler_name = zend_string_init("lastHandler", sizeof("lastHandler") - 1, 1);
	zend_declare_property_ex(class_entry, property_lastHandler_name, &property_lastHandler_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_lastHandler_name);

	zval property_loops_default_value;
	/* The default is the integer 16 and not null, so the value can be compared as a number even
	   when setLoops was never called. A subclass can choose another start by redeclaring the
	   property with its own default. */
	ZVAL_LONG(&property_loops_default_value, 16);
	zend_string *property_loops_name = zend_string_init("loops", sizeof("loops") - 1, 1);
	zend_declare_property_ex(class_entry, property_loops_name, &property_loops_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_loops_name);

	zval property_finished_default_value;
	/* Starts as null while forwarded below starts as false. Both are falsy, but a strict test
	   tells them apart: on a fresh object finished === false does not hold, and forwarded ===
	   false does. */
	ZVAL_NULL(&property_finished_default_value);
	zend_string *property_finished_name = zend_string_init("finished", sizeof("finished") - 1, 1);
	zend_declare_property_ex(class_entry, property_finished_name, &property_finished_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_finished_name);

	zval property_forwards_default_value;
	/* An integer zero, so a first increment gives 1 and a fresh object reports 0 and not null.
	   Like finished and forwarded, it has a public getter but no public setter. */
	ZVAL_LONG(&property_forwards_default_value, 0);
	zend_string *property_forwards_name = zend_string_init("forwards", sizeof("forwards") - 1, 1);
	zend_declare_property_ex(class_entry, property_forwards_name, &property_forwards_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_forwards_name);

	zval property_forwarded_default_value;
	ZVAL_FALSE(&property_forwarded_default_value);
	zend_string *property_forwarded_name = zend_string_init("forwarded", sizeof("forwarded") - 1, 1);
	zend_declare_property_ex(class_entry, property_forwarded_name, &property_forwarded_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_forwarded_name);

	zval property_silent_default_value;
	/* A real boolean from the start. The method table offers setSilent but no matching getter, so
	   outside code can change the setting but has no accessor to read it back. */
	ZVAL_FALSE(&property_silent_default_value);
	zend_string *property_silent_name = zend_string_init("silent", sizeof("silent") - 1, 1);
	zend_declare_property_ex(class_entry, property_silent_name, &property_silent_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_silent_name);

	zval property_modules_default_value;
	/* Null and not an empty array, so code that reads it before anything is assigned must allow
	   for that: count(null) throws a TypeError in PHP 8, and foreach over null raises a warning. */
	ZVAL_NULL(&property_modules_default_value);
	zend_string *property_modules_name = zend_string_init("modules", sizeof("modules") - 1, 1);
	zend_declare_property_ex(class_entry, property_modules_name, &property_modules_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_modules_name);

	zval property_module_default_value;
	/* A separate property from modules, although the names differ by one letter. The direct
	   accessors in dispatcher.h cover setters for both, so mixing up the two names would write a
	   valid but wrong slot without an error. */
	ZVAL_NULL(&property_module_default_value);
	zend_string *property_module_name = zend_string_init("module", sizeof("module") - 1, 1);
	zend_declare_property_ex(class_entry, property_module_name, &property_module_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_module_name);

	zval property_namespace_default_value;
	ZVAL_NULL(&property_namespace_default_value);
	/* The word is reserved in PHP, but reserved words are allowed as property names, so
	   $this->namespace works in a subclass. */
	zend_string *property_namespace_name = zend_string_init("namespace", sizeof("namespace") - 1, 1);
	zend_declare_property_ex(class_entry, property_namespace_name, &property_namespace_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_namespace_name);

	zval property_handler_default_value;
	/* The front controller may read and write handler, action and params straight in the object
	   while the dispatcher's class keeps the framework's own accessors. The property is then found
	   by its fixed name, so renaming it here needs the same change in that lookup. */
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
	/* Null stands for "nothing assigned" and differs from an empty array. Code that indexes the
	   value gets null from either, but array functions accept only the array. */
	ZVAL_NULL(&property_params_default_value);
	zend_string *property_params_name = zend_string_init("params", sizeof("params") - 1, 1);
	zend_declare_property_ex(class_entry, property_params_name, &property_params_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_params_name);

	zval property_returnedValue_default_value;
	/* Null here does not show whether an action has run, since a PHP method that returns nothing
	   also yields null. */
	ZVAL_NULL(&property_returnedValue_default_value);
	zend_string *property_returnedValue_name = zend_string_init("returnedValue", sizeof("returnedValue") - 1, 1);
	zend_declare_property_ex(class_entry, property_returnedValue_name, &property_returnedValue_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_returnedValue_name);

	zval property_handlers_default_value;
	/* The default value needs a string of its own beside the one for the name. It is persistent
	   too, for it serves as the default for every object created in the process.
	   strlen("Handlers") is 8, the same length that sizeof minus 1 gives for the names. */
	zend_string *property_handlers_default_value_str = zend_string_init("Handlers", strlen("Handlers"), 1);
	ZVAL_STR(&property_handlers_default_value, property_handlers_default_value_str);
	zend_string *property_handlers_name = zend_string_init("handlers", sizeof("handlers") - 1, 1);
	zend_declare_property_ex(class_entry, property_handlers_name, &property_handlers_default_value, ZEND_ACC_PROTECTED, NULL);
	/* Only the name is released. The value string is handed over to the class with its single
	   reference, so releasing it as well would give up a reference the class still relies on. */
	zend_string_release(property_handlers_name);

	zval property_handlerSuffix_default_value;
	zend_string *property_handlerSuffix_default_value_str = zend_string_init("Handler", strlen("Handler"), 1);
	/* A PHP subclass can replace this text for all its objects by redeclaring the protected
	   property with another default, or a single object can be changed through setHandlerSuffix.
	   Redeclaring reuses the inherited slot, so code that reads the slot directly sees the new
	   default. */
	ZVAL_STR(&property_handlerSuffix_default_value, property_handlerSuffix_default_value_str);
	zend_string *property_handlerSuffix_name = zend_string_init("handlerSuffix", sizeof("handlerSuffix") - 1, 1);
	zend_declare_property_ex(class_entry, property_handlerSuffix_name, &property_handlerSuffix_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_handlerSuffix_name);

	zval property_actionSuffix_default_value;
	zend_string *property_actionSuffix_default_value_str = zend_string_init("Action", strlen("Action"), 1);
	/* As with the two strings before it, the zval only borrows the pointer without raising the
	   reference count, which is why there is no matching release for the value. */
	ZVAL_STR(&property_actionSuffix_default_value, property_actionSuffix_default_value_str);
	zend_string *property_actionSuffix_name = zend_string_init("actionSuffix", sizeof("actionSuffix") - 1, 1);
	zend_declare_property_ex(class_entry, property_actionSuffix_name, &property_actionSuffix_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_actionSuffix_name);

	/* previousModule, previousHandler and previousAction have no accessors in the method table.
	   Their state is visible only to the class itself, its subclasses and native code, and all
	   three start as null, meaning no earlier value is recorded. */
	zval property_previousModule_default_value;
	ZVAL_NULL(&property_previousModule_default_value);
	zend_string *property_previousModule_name = zend_string_init("previousModule", sizeof("previousModule") - 1, 1);
	zend_declare_property_ex(class_entry, property_previousModule_name, &property_previousModule_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_previousModule_name);

	zval property_previousHandler_default_value;
	ZVAL_NULL(&property_previousHandler_default_value);
	zend_string *property_previousHandler_name = zend_string_init("previousHandler", sizeof("previousHandler") - 1, 1);
	zend_declare_property_ex(class_entry, property_previousHandler_name, &property_previousHandler_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_previousHandler_name);

	zval property_previousAction_default_value;
	ZVAL_NULL(&property_previousAction_default_value);
	zend_string *property_previousAction_name = zend_string_init("previousAction", sizeof("previousAction") - 1, 1);
	zend_declare_property_ex(class_entry, property_previousAction_name, &property_previousAction_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_previousAction_name);

	zval property_endedByBefore_default_value;
	/* Starts as false so that it can be tested before anything has set it. It is the last declared
	   property, so slots that a subclass adds come after it. */
	ZVAL_FALSE(&property_endedByBefore_default_value);
	zend_string *property_endedByBefore_name = zend_string_init("endedByBefore", sizeof("endedByBefore") - 1, 1);
	zend_declare_property_ex(class_entry, property_endedByBefore_name, &property_endedByBefore_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_endedByBefore_name);

	/* By now the constants and properties are all in place, so the entry can serve as the parent
	   of further classes and for looking up property slots. The class table owns it, and the
	   caller must not free it. */
	return class_entry;
}
