/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: e7cea1d2a0c211efdf94dc0afeadec2f1649b617 */




static const zend_function_entry class_Qon_Auth_Driver_Db_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Auth_Driver_Db(zend_class_entry *class_entry_Qon_Auth_Driver, zend_class_entry *class_entry_Qon_Auth_Driver_DriverInterface)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Auth\\Driver", "Db", class_Qon_Auth_Driver_Db_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Auth_Driver);
	zend_class_implements(class_entry, 1, class_entry_Qon_Auth_Driver_DriverInterface);

	return class_entry;
}
