/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 4533ddbc556ebdc503de0d8b11b16f628dd4e0fa */




static const zend_function_entry class_Qon_Db_Driver_Mongodb_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Db_Driver_Mongodb(zend_class_entry *class_entry_Qon_Db_DbInterface)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Db\\Driver", "Mongodb", class_Qon_Db_Driver_Mongodb_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);
	zend_class_implements(class_entry, 1, class_entry_Qon_Db_DbInterface);

	return class_entry;
}
