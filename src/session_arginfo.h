/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: c9ba93ed18ddb981d86e4146764050a77476de5a */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Session___construct, 0, 0, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Session_start arginfo_class_Qon_Session___construct

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Session_isStarted, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, autoStart, _IS_BOOL, 0, "true")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Session_getId arginfo_class_Qon_Session___construct

#define arginfo_class_Qon_Session_regenerate arginfo_class_Qon_Session___construct

#define arginfo_class_Qon_Session_destroy arginfo_class_Qon_Session___construct

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Session_has, 0, 1, _IS_BOOL, 0)
	ZEND_ARG_TYPE_INFO(0, key, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Session_get, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, key, IS_STRING, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, defaultValue, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, required, _IS_BOOL, 0, "false")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Session_set, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, key, IS_STRING, 0)
	ZEND_ARG_INFO(0, value)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Session_remove, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, key, IS_STRING, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Session_getData arginfo_class_Qon_Session___construct


ZEND_METHOD(Qon_Session, __construct);
ZEND_METHOD(Qon_Session, start);
/* The "true" in the arginfo is what reflection shows; on a call without arguments the body's own
   auto_start initialiser decides, so the two must agree. */
ZEND_METHOD(Qon_Session, isStarted);
ZEND_METHOD(Qon_Session, getId);
ZEND_METHOD(Qon_Session, regenerate);
/* Clears the started flag before it calls session_destroy, so a later isStarted() with its default
   argument goes through start() again. */
ZEND_METHOD(Qon_Session, destroy);
/* start() calls has, set and remove by these names for its probe round trip, so renaming one here
   breaks starting a session as well as direct callers. */
ZEND_METHOD(Qon_Session, has);
ZEND_METHOD(Qon_Session, get);
ZEND_METHOD(Qon_Session, set);
ZEND_METHOD(Qon_Session, remove);
ZEND_METHOD(Qon_Session, getData);


static const zend_function_entry class_Qon_Session_methods[] = {
	ZEND_ME(Qon_Session, __construct, arginfo_class_Qon_Session___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Session, start, arginfo_class_Qon_Session_start, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Session, isStarted, arginfo_class_Qon_Session_isStarted, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Session, getId, arginfo_class_Qon_Session_getId, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Session, regenerate, arginfo_class_Qon_Session_regenerate, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Session, destroy, arginfo_class_Qon_Session_destroy, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Session, has, arginfo_class_Qon_Session_has, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Session, get, arginfo_class_Qon_Session_get, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Session, set, arginfo_class_Qon_Session_set, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Session, remove, arginfo_class_Qon_Session_remove, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Session, getData, arginfo_class_Qon_Session_getData, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Needs the parent's finished class entry, because the parent's methods and properties are
   inherited during registration, before started is added. */
static zend_class_entry *register_class_Qon_Session(zend_class_entry *class_entry_Qon_Arr)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon", "Session", class_Qon_Session_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Arr);

	/* False rather than null, so a subclass whose constructor never calls the parent's still
	   begins as not started, and isStarted() can start the session on demand. It is also what
	   start() returns for a new object when headers have already been sent. */
	zval property_started_default_value;
	ZVAL_FALSE(&property_started_default_value);
	/* The length leaves out the closing NUL: 8 - 1 = 7. The string is allocated persistently
	   because an internal class lasts as long as the process. */
	zend_string *property_started_name = zend_string_init("started", sizeof("started") - 1, 1);
	/* Declared without a type, so it can hold whatever session_start returned. Protected keeps
	   outside PHP code from changing the flag, while the C++ methods reach it through qon::prop
	   and qon::set_prop. */
	zend_declare_property_ex(class_entry, property_started_name, &property_started_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_started_name);

	return class_entry;
}
