/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 406432195a4dbd2e4bbf17d407290d0a2f693b9d */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Config___construct, 0, 0, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, data, "null")
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Config, __construct);


static const zend_function_entry class_Qon_Config_methods[] = {
	ZEND_ME(Qon_Config, __construct, arginfo_class_Qon_Config___construct, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Qon\Arr must be registered before this runs, and the entry returned here is what the
   registration of Qon\Config\Json needs as its parent. */
static zend_class_entry *register_class_Qon_Config(zend_class_entry *class_entry_Qon_Arr)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon", "Config", class_Qon_Config_methods);
	/* Inheritance happens in this call: Qon\Config declares only a constructor and takes the rest
	   from Qon\Arr. */
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Arr);

	return class_entry;
}
