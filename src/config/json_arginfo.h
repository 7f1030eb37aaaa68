/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 7a680c36ea9a48703c5393b336b094611c8db1bc */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Config_Json___construct, 0, 0, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, data, "null")
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Config_Json, __construct);


static const zend_function_entry class_Qon_Config_Json_methods[] = {
	ZEND_ME(Qon_Config_Json, __construct, arginfo_class_Qon_Config_Json___construct, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Returns the new class entry to its caller. Qon\Config must be registered first, because its
   entry is the argument. */
static zend_class_entry *register_class_Qon_Config_Json(zend_class_entry *class_entry_Qon_Config)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Config", "Json", class_Qon_Config_Json_methods);
	/* Copies the parent's methods and property defaults into the new class, so the parent has to
	   be complete by now. */
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Config);

	return class_entry;
}
