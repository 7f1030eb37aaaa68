/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 5f7869418cf651d430141f9c75db0f1667a94b3f */




static const zend_function_entry class_Qon_Mvc_App_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Mvc_App(zend_class_entry *class_entry_Qon_Di_Access)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc", "App", class_Qon_Mvc_App_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Di_Access);

	return class_entry;
}
