/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: b61e912d1d5741398dadc425960a805f9e6e7398 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Di_setDefaults, 0, 0, 1)
	ZEND_ARG_INFO(0, defaults)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Di___construct, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, data, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Di_fetch, 0, 0, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Di_get, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, key, IS_STRING, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, parameters, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Di_set, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, key, IS_STRING, 0)
	ZEND_ARG_INFO(0, value)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Di_getDefaults arginfo_class_Qon_Di_fetch

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Di_resolve, 0, 0, 2)
	ZEND_ARG_INFO(0, service)
	ZEND_ARG_TYPE_INFO(0, key, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Di_build, 0, 0, 1)
	ZEND_ARG_INFO(0, service)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, parameters, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Di_getParameters, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, dependencies, IS_ARRAY, 0)
	ZEND_ARG_TYPE_INFO(0, parameters, IS_ARRAY, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Di_getDependencies, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, parameters, IS_ARRAY, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, primitives, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Di_resolveNonClass, 0, 0, 1)
	ZEND_ARG_OBJ_INFO(0, parameter, ReflectionParameter, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Di_errors, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, className, IS_STRING, 0, "\"Qon\\\\Exception\"")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Di_hook, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, name, IS_STRING, 0)
	ZEND_ARG_INFO(0, callback)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, context, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, priority, IS_LONG, 0, "10")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Di_applyHook, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, name, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, args, IS_ARRAY, 1, "[]")
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, context, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Di_getHooks, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, name, IS_STRING, 1, "\"\"")
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, context, "null")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Di_clearHooks arginfo_class_Qon_Di_getHooks

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Di___call, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, method, IS_STRING, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, arguments, "null")
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Di, setDefaults);
/* Declares the C++ function behind the PHP method. The method table below takes its address, so a
   declaration without a matching QON_METHOD or ZEND_METHOD body fails at link time. */
ZEND_METHOD(Qon_Di, __construct);
/* Static, so it runs without an object and its body must not use ZEND_THIS. */
ZEND_METHOD(Qon_Di, fetch);
/* `parameters` defaults to null, and di_get() takes nullptr for the same case, so callers in C++
   need not build a null value to leave it out. */
ZEND_METHOD(Qon_Di, get);
ZEND_METHOD(Qon_Di, set);
ZEND_METHOD(Qon_Di, getDefaults);
ZEND_METHOD(Qon_Di, resolve);
ZEND_METHOD(Qon_Di, build);
ZEND_METHOD(Qon_Di, getParameters);
ZEND_METHOD(Qon_Di, getDependencies);
ZEND_METHOD(Qon_Di, resolveNonClass);
ZEND_METHOD(Qon_Di, errors);
ZEND_METHOD(Qon_Di, hook);
/* `args` is nullable as well as optional: a body has to cope with an explicit null besides an
   array and a missing argument. */
ZEND_METHOD(Qon_Di, applyHook);
ZEND_METHOD(Qon_Di, getHooks);
/* Shares its argument info with getHooks through the define above, so a change to the parameters
   of one changes the declared signature of both. */
ZEND_METHOD(Qon_Di, clearHooks);
/* The engine passes both the method name and the argument array when an unknown method is called.
   The null default matters just for a direct call such as $di->__call('name'). */
ZEND_METHOD(Qon_Di, __call);


/* PHP classes that extend Qon\Di have their overrides checked against the argument info named
   here, so a new required parameter makes existing overrides fail to compile. fetch is the one
   static entry and getParameters the one protected entry. The engine walks the table up to
   ZEND_FE_END, which must stay last. */
static const zend_function_entry class_Qon_Di_methods[] = {
	ZEND_ME(Qon_Di, setDefaults, arginfo_class_Qon_Di_setDefaults, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Di, __construct, arginfo_class_Qon_Di___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Di, fetch, arginfo_class_Qon_Di_fetch, ZEND_ACC_PUBLIC|ZEND_ACC_STATIC)
	ZEND_ME(Qon_Di, get, arginfo_class_Qon_Di_get, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Di, set, arginfo_class_Qon_Di_set, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Di, getDefaults, arginfo_class_Qon_Di_getDefaults, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Di, resolve, arginfo_class_Qon_Di_resolve, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Di, build, arginfo_class_Qon_Di_build, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Di, getParameters, arginfo_class_Qon_Di_getParameters, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Di, getDependencies, arginfo_class_Qon_Di_getDependencies, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Di, resolveNonClass, arginfo_class_Qon_Di_resolveNonClass, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Di, errors, arginfo_class_Qon_Di_errors, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Di, hook, arginfo_class_Qon_Di_hook, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Di, applyHook, arginfo_class_Qon_Di_applyHook, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Di, getHooks, arginfo_class_Qon_Di_getHooks, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Di, clearHooks, arginfo_class_Qon_Di_clearHooks, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Di, __call, arginfo_class_Qon_Di___call, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* The parent entry must already be registered when this runs, so the class Qon\Arr has to be set
   up before Qon\Di. The returned entry stays owned by the engine. */
static zend_class_entry *register_class_Qon_Di(zend_class_entry *class_entry_Qon_Arr)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon", "Di", class_Qon_Di_methods);
	/* Inheritance is done inside this call: the parent's methods and properties are in place
	   before the properties below are declared. A method listed in the table above replaces a
	   parent method of the same name. */
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Arr);

	/* One value for the class, shared with subclasses that do not redeclare it, and null until a
	   container is stored. That shared slot is what di_default() reads for code that has no
	   container of its own at hand. */
	zval property_di_default_value;
	ZVAL_NULL(&property_di_default_value);
	zend_string *property_di_name = zend_string_init("di", sizeof("di") - 1, 1);
	zend_declare_property_ex(class_entry, property_di_name, &property_di_default_value, ZEND_ACC_PROTECTED|ZEND_ACC_STATIC, NULL);
	zend_string_release(property_di_name);

	/* Each object gets its own slot, unlike the static `di` above. It starts as null, so code
	   reading it must allow for null before any defaults are set. */
	zval property_defaults_default_value;
	ZVAL_NULL(&property_defaults_default_value);
	zend_string *property_defaults_name = zend_string_init("defaults", sizeof("defaults") - 1, 1);
	zend_declare_property_ex(class_entry, property_defaults_name, &property_defaults_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_defaults_name);

	/* Also a slot for each object and null at first, so hooks registered on one container are not
	   seen by another, and reading code has to treat null as no hooks yet. */
	zval property_hooks_default_value;
	ZVAL_NULL(&property_hooks_default_value);
	zend_string *property_hooks_name = zend_string_init("hooks", sizeof("hooks") - 1, 1);
	zend_declare_property_ex(class_entry, property_hooks_name, &property_hooks_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_hooks_name);

	return class_entry;
}
