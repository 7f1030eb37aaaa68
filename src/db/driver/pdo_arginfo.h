/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 0417c149c1aa5249922f58e7c209568d82b80884 */




static const zend_function_entry class_Qon_Db_Driver_Pdo_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Db_Driver_Pdo(zend_class_entry *class_entry_Qon_Db_DbInterface)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Db\\Driver", "Pdo", class_Qon_Db_Driver_Pdo_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);
	zend_class_implements(class_entry, 1, class_entry_Qon_Db_DbInterface);

	return class_entry;
}
