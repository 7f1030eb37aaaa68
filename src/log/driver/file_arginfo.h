/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 1a069230fb701e7c3268d571a778c4452d114e5c */




static const zend_function_entry class_Qon_Log_Driver_File_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Log_Driver_File(zend_class_entry *class_entry_Qon_Log_Driver)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Log\\Driver", "File", class_Qon_Log_Driver_File_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Log_Driver);

	return class_entry;
}
