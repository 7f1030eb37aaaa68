/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 7c8f217f1375af2955cfe68a403216999a4fd4d3 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Log_LoggerInterface_emergency, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, message, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, context, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Log_LoggerInterface_alert arginfo_class_Qon_Log_LoggerInterface_emergency

#define arginfo_class_Qon_Log_LoggerInterface_critical arginfo_class_Qon_Log_LoggerInterface_emergency

#define arginfo_class_Qon_Log_LoggerInterface_error arginfo_class_Qon_Log_LoggerInterface_emergency

#define arginfo_class_Qon_Log_LoggerInterface_warning arginfo_class_Qon_Log_LoggerInterface_emergency

#define arginfo_class_Qon_Log_LoggerInterface_notice arginfo_class_Qon_Log_LoggerInterface_emergency

#define arginfo_class_Qon_Log_LoggerInterface_info arginfo_class_Qon_Log_LoggerInterface_emergency

#define arginfo_class_Qon_Log_LoggerInterface_debug arginfo_class_Qon_Log_LoggerInterface_emergency

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Log_LoggerInterface_log, 0, 0, 2)
	ZEND_ARG_INFO(0, level)
	ZEND_ARG_TYPE_INFO(0, message, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, context, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()




static const zend_function_entry class_Qon_Log_LoggerInterface_methods[] = {
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Log_LoggerInterface, emergency, arginfo_class_Qon_Log_LoggerInterface_emergency, ZEND_ACC_PUBLIC|ZEND_ACC_ABSTRACT)
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Log_LoggerInterface, alert, arginfo_class_Qon_Log_LoggerInterface_alert, ZEND_ACC_PUBLIC|ZEND_ACC_ABSTRACT)
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Log_LoggerInterface, critical, arginfo_class_Qon_Log_LoggerInterface_critical, ZEND_ACC_PUBLIC|ZEND_ACC_ABSTRACT)
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Log_LoggerInterface, error, arginfo_class_Qon_Log_LoggerInterface_error, ZEND_ACC_PUBLIC|ZEND_ACC_ABSTRACT)
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Log_LoggerInterface, warning, arginfo_class_Qon_Log_LoggerInterface_warning, ZEND_ACC_PUBLIC|ZEND_ACC_ABSTRACT)
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Log_LoggerInterface, notice, arginfo_class_Qon_Log_LoggerInterface_notice, ZEND_ACC_PUBLIC|ZEND_ACC_ABSTRACT)
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Log_LoggerInterface, info, arginfo_class_Qon_Log_LoggerInterface_info, ZEND_ACC_PUBLIC|ZEND_ACC_ABSTRACT)
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Log_LoggerInterface, debug, arginfo_class_Qon_Log_LoggerInterface_debug, ZEND_ACC_PUBLIC|ZEND_ACC_ABSTRACT)
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Log_LoggerInterface, log, arginfo_class_Qon_Log_LoggerInterface_log, ZEND_ACC_PUBLIC|ZEND_ACC_ABSTRACT)
	ZEND_FE_END
};

/* All nine methods in the table above are abstract and have no native body, which is why the class
   block in loggerinterface.cpp can stay empty. The entry returned here is what the registration of
   Qon\Log\Driver expects as its argument, so this one has to run earlier. */
static zend_class_entry *register_class_Qon_Log_LoggerInterface(void)
{
	/* ce is only a template on the stack; class_entry points to the lasting copy the engine makes
	   from it. Returning &ce instead would hand out a dangling pointer. */
	zend_class_entry ce, *class_entry;

	/* The namespace and the short name are joined with a backslash, giving
	   Qon\Log\LoggerInterface. The doubled backslash in the source is one character in the string. */
	INIT_NS_CLASS_ENTRY(ce, "Qon\\Log", "LoggerInterface", class_Qon_Log_LoggerInterface_methods);
	/* The interface variant of registration marks the entry as an interface, so it cannot be
	   instantiated and zend_class_implements accepts it. An entry registered as an ordinary class
	   would be refused there. */
	class_entry = zend_register_internal_interface(&ce);

	return class_entry;
}
