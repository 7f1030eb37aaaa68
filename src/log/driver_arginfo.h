/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 5cc3a073752d8eefba5c30e00d2443ed8a850c49 */

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Log_Driver_emergency, 0, 1, IS_VOID, 0)
	ZEND_ARG_TYPE_INFO(0, message, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, context, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Log_Driver_alert arginfo_class_Qon_Log_Driver_emergency

#define arginfo_class_Qon_Log_Driver_critical arginfo_class_Qon_Log_Driver_emergency

#define arginfo_class_Qon_Log_Driver_error arginfo_class_Qon_Log_Driver_emergency

#define arginfo_class_Qon_Log_Driver_warning arginfo_class_Qon_Log_Driver_emergency

#define arginfo_class_Qon_Log_Driver_notice arginfo_class_Qon_Log_Driver_emergency

#define arginfo_class_Qon_Log_Driver_info arginfo_class_Qon_Log_Driver_emergency

#define arginfo_class_Qon_Log_Driver_debug arginfo_class_Qon_Log_Driver_emergency

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Log_Driver_log, 0, 2, IS_VOID, 0)
	ZEND_ARG_INFO(0, level)
	ZEND_ARG_TYPE_INFO(0, message, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, context, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Log_Driver, emergency);
/* This level method and the ones after it up to debug share the arginfo of emergency through the
   macros above, so a changed emergency signature changes them all at once. Their bodies must
   accept the same one required string and optional array. */
ZEND_METHOD(Qon_Log_Driver, alert);
ZEND_METHOD(Qon_Log_Driver, critical);
ZEND_METHOD(Qon_Log_Driver, error);
ZEND_METHOD(Qon_Log_Driver, warning);
ZEND_METHOD(Qon_Log_Driver, notice);
ZEND_METHOD(Qon_Log_Driver, info);
ZEND_METHOD(Qon_Log_Driver, debug);


/* The eight level methods have native bodies, while log is abstract and therefore has no
   ZEND_METHOD declaration above. The engine walks this table until it meets ZEND_FE_END, so an
   entry placed after that marker would not be registered. */
static const zend_function_entry class_Qon_Log_Driver_methods[] = {
	ZEND_ME(Qon_Log_Driver, emergency, arginfo_class_Qon_Log_Driver_emergency, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Log_Driver, alert, arginfo_class_Qon_Log_Driver_alert, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Log_Driver, critical, arginfo_class_Qon_Log_Driver_critical, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Log_Driver, error, arginfo_class_Qon_Log_Driver_error, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Log_Driver, warning, arginfo_class_Qon_Log_Driver_warning, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Log_Driver, notice, arginfo_class_Qon_Log_Driver_notice, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Log_Driver, info, arginfo_class_Qon_Log_Driver_info, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Log_Driver, debug, arginfo_class_Qon_Log_Driver_debug, ZEND_ACC_PUBLIC)
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Log_Driver, log, arginfo_class_Qon_Log_Driver_log, ZEND_ACC_PUBLIC|ZEND_ACC_ABSTRACT)
	ZEND_FE_END
};

/* Takes the interface's class entry as an argument, so LoggerInterface has to be registered first.
   The returned pointer is the engine's own entry and is not for the caller to free. */
static zend_class_entry *register_class_Qon_Log_Driver(zend_class_entry *class_entry_Qon_Log_LoggerInterface)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Log", "Driver", class_Qon_Log_Driver_methods);
	/* Registration copies the temporary ce into a permanent entry, so later changes must go to
	   class_entry. NULL means there is no parent class. */
	class_entry = zend_register_internal_class_ex(&ce, NULL);
	/* OR-ed in to keep the flags that registration has already set. With it, `new` on this class
	   throws, and a concrete subclass has to supply log(). */
	class_entry->ce_flags |= ZEND_ACC_ABSTRACT;
	/* The 1 is the number of interface entries that follow and must match them. The methods have
	   to be in place by now, because they are checked against the interface here: their void
	   return type is accepted since the interface declares no return type. */
	zend_class_implements(class_entry, 1, class_entry_Qon_Log_LoggerInterface);

	return class_entry;
}
