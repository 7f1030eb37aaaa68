/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: af49c406e0d389ef3b8e7fda60b35e556593eeff */




static const zend_function_entry class_Qon_Mvc_FastRoute_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Mvc_FastRoute(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc", "FastRoute", class_Qon_Mvc_FastRoute_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	return class_entry;
}
