/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 62b4b31d3f47965151ee239f50b7e6ba1c888b5d */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Config_Env___construct, 0, 0, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, data, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Config_Env_has, 0, 1, _IS_BOOL, 0)
	ZEND_ARG_TYPE_INFO(0, key, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Config_Env_get, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, key, IS_STRING, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, defaultValue, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, required, _IS_BOOL, 0, "false")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Config_Env_set, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, key, IS_STRING, 0)
	ZEND_ARG_INFO(0, value)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Config_Env_remove, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, key, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Config_Env_getData, 0, 0, 0)
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Config_Env, __construct);
/* The only method here with a declared return type: a PHP subclass overriding has must declare a
   compatible bool return, or the class fails to compile. */
ZEND_METHOD(Qon_Config_Env, has);
ZEND_METHOD(Qon_Config_Env, get);
ZEND_METHOD(Qon_Config_Env, set);
ZEND_METHOD(Qon_Config_Env, remove);
ZEND_METHOD(Qon_Config_Env, getData);


/* These entries take precedence over inherited methods of the same name. Removing one would leave
   the class with whatever it inherits, which need not work on $_ENV. */
static const zend_function_entry class_Qon_Config_Env_methods[] = {
	ZEND_ME(Qon_Config_Env, __construct, arginfo_class_Qon_Config_Env___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Config_Env, has, arginfo_class_Qon_Config_Env_has, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Config_Env, get, arginfo_class_Qon_Config_Env_get, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Config_Env, set, arginfo_class_Qon_Config_Env_set, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Config_Env, remove, arginfo_class_Qon_Config_Env_remove, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Config_Env, getData, arginfo_class_Qon_Config_Env_getData, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* The parent entry must already be registered, which puts Qon\Config first, then Ini, then this
   class. A null parent would raise no error but produce a class that inherits nothing. */
static zend_class_entry *register_class_Qon_Config_Env(zend_class_entry *class_entry_Qon_Config_Ini)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Config", "Env", class_Qon_Config_Env_methods);
	/* Inheritance happens during this call, so properties declared on the parent afterwards would
	   not reach this class. No property is declared here; the object's state comes from its
	   ancestors. */
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Config_Ini);

	return class_entry;
}
