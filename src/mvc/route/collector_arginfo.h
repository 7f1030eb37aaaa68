/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 01d3c47323bd8dd529bca7b039338a090742f3e6 */




static const zend_function_entry class_Qon_Mvc_Route_Collector_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Mvc_Route_Collector(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc\\Route", "Collector", class_Qon_Mvc_Route_Collector_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	return class_entry;
}
