/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 0e521ca8424989f78dc45232e8ee5100cba3356d */




static const zend_function_entry class_Qon_Mvc_Router_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Mvc_Router(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc", "Router", class_Qon_Mvc_Router_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	return class_entry;
}
