/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: f25ab8eb31d48278cbc11547a2dd85dfdb868730 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Db_getDriver, 0, 0, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Db_setDriver, 0, 0, 1)
	ZEND_ARG_INFO(0, driver)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Db___construct, 0, 0, 1)
	ZEND_ARG_INFO(0, dsn)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, host, IS_STRING, 1, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, port, IS_LONG, 1, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, name, IS_STRING, 1, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, user, IS_STRING, 1, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, password, IS_STRING, 1, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, options, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Db___call, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, method, IS_STRING, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, arguments, "null")
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Db, getDriver);
ZEND_METHOD(Qon_Db, setDriver);
ZEND_METHOD(Qon_Db, __construct);
ZEND_METHOD(Qon_Db, __call);


/* The engine reads rows until it meets ZEND_FE_END, so a new method's row must stand before that
   terminator. */
static const zend_function_entry class_Qon_Db_methods[] = {
	ZEND_ME(Qon_Db, getDriver, arginfo_class_Qon_Db_getDriver, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Db, setDriver, arginfo_class_Qon_Db_setDriver, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Db, __construct, arginfo_class_Qon_Db___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Db, __call, arginfo_class_Qon_Db___call, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Meant for module start-up: the class and its persistent property name outlive any single
   request. */
static zend_class_entry *register_class_Qon_Db(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon", "Db", class_Qon_Db_methods);
	/* The engine registers its own copy of the temporary `ce`, so later steps must work on the
	   returned pointer; NULL means no parent class. */
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	zval property_driver_default_value;
	ZVAL_NULL(&property_driver_default_value);
	/* The length leaves out the terminating NUL (7 - 1 = 6), and the last argument, 1, asks for
	   persistent memory instead of the request's heap. */
	zend_string *property_driver_name = zend_string_init("driver", sizeof("driver") - 1, 1);
	/* Declared without a type, the property starts as null and can hold any value. */
	zend_declare_property_ex(class_entry, property_driver_name, &property_driver_default_value, ZEND_ACC_PROTECTED, NULL);
	/* Gives up only the reference created here; the declared property keeps its own hold on the
	   name. */
	zend_string_release(property_driver_name);

	return class_entry;
}
