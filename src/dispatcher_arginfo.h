/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 32adc3e6bcd43c9d60a68a0dc802d0f0581a3c58 */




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
