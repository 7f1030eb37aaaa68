/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: a25ee4d8f40f93f338e65bd81262e458efef076c */




static const zend_function_entry class_Qon_Dispatcher_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Dispatcher(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon", "Dispatcher", class_Qon_Dispatcher_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);
	class_entry->ce_flags |= ZEND_ACC_ABSTRACT;

	return class_entry;
}
