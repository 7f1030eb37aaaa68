/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 67fe4aa823cd2b7263110d23380c21894d200ed3 */




static const zend_function_entry class_Qon_Auth_Driver_File_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Auth_Driver_File(zend_class_entry *class_entry_Qon_Auth_Driver, zend_class_entry *class_entry_Qon_Auth_Driver_DriverInterface)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Auth\\Driver", "File", class_Qon_Auth_Driver_File_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Auth_Driver);
	zend_class_implements(class_entry, 1, class_entry_Qon_Auth_Driver_DriverInterface);

	return class_entry;
}
