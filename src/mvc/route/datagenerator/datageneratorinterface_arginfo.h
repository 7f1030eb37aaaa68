/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: fcf52b6c7c4d2eed8ffc9e43fa9431d0c3696156 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Route_DataGenerator_DataGeneratorInterface_addRoute, 0, 0, 3)
	ZEND_ARG_INFO(0, httpMethod)
	ZEND_ARG_INFO(0, routeData)
	ZEND_ARG_INFO(0, handler)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Route_DataGenerator_DataGeneratorInterface_getData, 0, 0, 0)
ZEND_END_ARG_INFO()




static const zend_function_entry class_Qon_Mvc_Route_DataGenerator_DataGeneratorInterface_methods[] = {
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Mvc_Route_DataGenerator_DataGeneratorInterface, addRoute, arginfo_class_Qon_Mvc_Route_DataGenerator_DataGeneratorInterface_addRoute, ZEND_ACC_PUBLIC|ZEND_ACC_ABSTRACT)
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Mvc_Route_DataGenerator_DataGeneratorInterface, getData, arginfo_class_Qon_Mvc_Route_DataGenerator_DataGeneratorInterface_getData, ZEND_ACC_PUBLIC|ZEND_ACC_ABSTRACT)
	ZEND_FE_END
};

/* Has to run before any implementing class is registered, since Regex's register function takes
   the entry returned here as its argument. */
static zend_class_entry *register_class_Qon_Mvc_Route_DataGenerator_DataGeneratorInterface(void)
{
	zend_class_entry ce, *class_entry;

	/* Both methods in the table are abstract entries without a handler, so no ZEND_METHOD
	   declarations are needed. */
	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc\\Route\\DataGenerator", "DataGeneratorInterface", class_Qon_Mvc_Route_DataGenerator_DataGeneratorInterface_methods);
	/* Marks the entry as an interface and takes no parent. The returned pointer is the engine's
	   lasting copy, whereas `ce` ends with this function. */
	class_entry = zend_register_internal_interface(&ce);

	return class_entry;
}
