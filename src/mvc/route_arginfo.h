/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: e32a135f5ce8d6efb221c1ba98ca4581ea02d154 */




static const zend_function_entry class_Qon_Mvc_Route_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Mvc_Route(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc", "Route", class_Qon_Mvc_Route_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	return class_entry;
}
