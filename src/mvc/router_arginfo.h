/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: f44c60b4c0d336f2bfeff118ece306b623dde5fc */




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
