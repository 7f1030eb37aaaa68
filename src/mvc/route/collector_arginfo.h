/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 96c0f6d1bd42f7d7da683fd5855040b8b89deb94 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Route_Collector_setRouteParser, 0, 0, 1)
	ZEND_ARG_INFO(0, routeParser)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Route_Collector_setDataGenerator, 0, 0, 1)
	ZEND_ARG_INFO(0, dataGenerator)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Route_Collector___construct, 0, 0, 0)
	ZEND_ARG_OBJ_INFO_WITH_DEFAULT_VALUE(0, routeParser, Qon\\Mvc\\Route\\Parser\\ParserInterface, 1, "null")
	ZEND_ARG_OBJ_INFO_WITH_DEFAULT_VALUE(0, dataGenerator, Qon\\Mvc\\Route\\DataGenerator\\DataGeneratorInterface, 1, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Route_Collector_addRoute, 0, 0, 2)
	ZEND_ARG_INFO(0, httpMethod)
	ZEND_ARG_TYPE_INFO(0, route, IS_STRING, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, handler, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Route_Collector_getData, 0, 0, 0)
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Mvc_Route_Collector, setRouteParser);
/* Declared ahead of the table below, because ZEND_ME takes the address of the handler that each
   ZEND_METHOD names. */
ZEND_METHOD(Qon_Mvc_Route_Collector, setDataGenerator);
ZEND_METHOD(Qon_Mvc_Route_Collector, __construct);
ZEND_METHOD(Qon_Mvc_Route_Collector, addRoute);
ZEND_METHOD(Qon_Mvc_Route_Collector, getData);


/* The engine reads this table until it meets ZEND_FE_END, so new entries go before that line. */
static const zend_function_entry class_Qon_Mvc_Route_Collector_methods[] = {
	ZEND_ME(Qon_Mvc_Route_Collector, setRouteParser, arginfo_class_Qon_Mvc_Route_Collector_setRouteParser, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Route_Collector, setDataGenerator, arginfo_class_Qon_Mvc_Route_Collector_setDataGenerator, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Route_Collector, __construct, arginfo_class_Qon_Mvc_Route_Collector___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Route_Collector, addRoute, arginfo_class_Qon_Mvc_Route_Collector_addRoute, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Route_Collector, getData, arginfo_class_Qon_Mvc_Route_Collector_getData, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Run once at module start. Returns the entry the engine keeps, which callers need for later
   look-ups and instance checks. */
static zend_class_entry *register_class_Qon_Mvc_Route_Collector(void)
{
	/* `ce` is a stack template that registration copies; from then on `class_entry` is the one to
	   use. */
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc\\Route", "Collector", class_Qon_Mvc_Route_Collector_methods);
	/* NULL as the parent makes this a root class. */
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	/* Null until the constructor or a setter assigns it, so a read before that yields null and not
	   an uninitialised-property error. */
	zval property_routeParser_default_value;
	ZVAL_NULL(&property_routeParser_default_value);
	/* The final 1 asks for a persistent string, since an internal class outlives a single request.
	   `sizeof` counts the closing NUL, hence the - 1: 12 - 1 gives the 11 bytes of the name. */
	zend_string *property_routeParser_name = zend_string_init("routeParser", sizeof("routeParser") - 1, 1);
	zend_declare_property_ex(class_entry, property_routeParser_name, &property_routeParser_default_value, ZEND_ACC_PRIVATE, NULL);
	/* Gives up the local reference; the class entry holds what it needs of the name by now. */
	zend_string_release(property_routeParser_name);

	zval property_dataGenerator_default_value;
	ZVAL_NULL(&property_dataGenerator_default_value);
	zend_string *property_dataGenerator_name = zend_string_init("dataGenerator", sizeof("dataGenerator") - 1, 1);
	/* Private, so a subclass that uses the same property name gets a separate property of its own. */
	zend_declare_property_ex(class_entry, property_dataGenerator_name, &property_dataGenerator_default_value, ZEND_ACC_PRIVATE, NULL);
	zend_string_release(property_dataGenerator_name);

	return class_entry;
}
