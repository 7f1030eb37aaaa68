/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 55e5e68dea06c377ebfb5e78eea5e9de0397a862 */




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
