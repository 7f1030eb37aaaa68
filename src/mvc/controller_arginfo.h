/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: b934bdc0ef8692a2db3a1d596b01e55ac7ff1628 */




static const zend_function_entry class_Qon_Mvc_Controller_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Mvc_Controller(zend_class_entry *class_entry_Qon_Di_Access)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc", "Controller", class_Qon_Mvc_Controller_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Di_Access);
	class_entry->ce_flags |= ZEND_ACC_ABSTRACT;

	return class_entry;
}
