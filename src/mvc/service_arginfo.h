/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 587f33b68f7d4df39c0f39a5424fe3bab919f840 */




static const zend_function_entry class_Qon_Mvc_Service_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Mvc_Service(zend_class_entry *class_entry_Qon_Di_Access)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc", "Service", class_Qon_Mvc_Service_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Di_Access);
	class_entry->ce_flags |= ZEND_ACC_ABSTRACT;

	return class_entry;
}
