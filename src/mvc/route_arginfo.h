/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 2c2a64b152e3d3db8156403074ea83a42f9ba778 */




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
