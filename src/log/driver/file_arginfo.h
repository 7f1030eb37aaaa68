/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 7e8e3502d623167bb6e3eb1bb3d2dcb65c3115bc */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Log_Driver_File___construct, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, file, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Log_Driver_File_log, 0, 2, IS_VOID, 0)
	ZEND_ARG_INFO(0, level)
	ZEND_ARG_TYPE_INFO(0, message, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, context, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Log_Driver_File_interpolate, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, message, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, context, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Log_Driver_File, __construct);
ZEND_METHOD(Qon_Log_Driver_File, log);
ZEND_METHOD(Qon_Log_Driver_File, interpolate);


/* own_interpolate is set up with the name "interpolate", so renaming that entry means changing
   QON_CLASS(Log_Driver_File) too. The entry is protected, which still lets a subclass put its own
   version in place. */
static const zend_function_entry class_Qon_Log_Driver_File_methods[] = {
	ZEND_ME(Qon_Log_Driver_File, __construct, arginfo_class_Qon_Log_Driver_File___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Log_Driver_File, log, arginfo_class_Qon_Log_Driver_File_log, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Log_Driver_File, interpolate, arginfo_class_Qon_Log_Driver_File_interpolate, ZEND_ACC_PROTECTED)
	ZEND_FE_END
};

/* The parent's entry comes in as a parameter, so Qon\Log\Driver has to be registered first. From
   it the class inherits the level methods, such as info(), which end in the log() listed above. */
static zend_class_entry *register_class_Qon_Log_Driver_File(zend_class_entry *class_entry_Qon_Log_Driver)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Log\\Driver", "File", class_Qon_Log_Driver_File_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Log_Driver);

	/* Stays null until the constructor has accepted a path and stored it. */
	zval property_file_default_value;
	ZVAL_NULL(&property_file_default_value);
	zend_string *property_file_name = zend_string_init("file", sizeof("file") - 1, 1);
	zend_declare_property_ex(class_entry, property_file_name, &property_file_default_value, ZEND_ACC_PROTECTED, NULL);
	/* The declaration keeps what it needs of the name, so only this function's own reference is
	   dropped. */
	zend_string_release(property_file_name);

	return class_entry;
}
