/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 92b53d42e9435185349ff29774eb48953bb7f03d */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Config_Ini___construct, 0, 0, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, data, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Config_Ini_cast, 0, 0, 2)
	ZEND_ARG_INFO(0, ini)
	ZEND_ARG_INFO(0, raw)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Config_Ini_map arginfo_class_Qon_Config_Ini_cast


ZEND_METHOD(Qon_Config_Ini, __construct);
/* Called by name from map for each value that is not an array, so an override in a subclass takes
   effect. */
ZEND_METHOD(Qon_Config_Ini, cast);
ZEND_METHOD(Qon_Config_Ini, map);


/* cast and map are protected yet overridable; an override has to accept both arguments, the normal
   and the raw reading. */
static const zend_function_entry class_Qon_Config_Ini_methods[] = {
	ZEND_ME(Qon_Config_Ini, __construct, arginfo_class_Qon_Config_Ini___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Config_Ini, cast, arginfo_class_Qon_Config_Ini_cast, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Config_Ini, map, arginfo_class_Qon_Config_Ini_map, ZEND_ACC_PROTECTED)
	ZEND_FE_END
};

/* Takes the entry of Qon\Config, which therefore has to be registered first, and returns the one
   that Env needs as its parent. */
static zend_class_entry *register_class_Qon_Config_Ini(zend_class_entry *class_entry_Qon_Config)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Config", "Ini", class_Qon_Config_Ini_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Config);

	return class_entry;
}
