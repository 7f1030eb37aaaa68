/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 08ac5868eea2e7c43bea4d6af3f699a1c5ad3bce */




static const zend_function_entry class_Qon_Filter_Js_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Filter_Js(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Filter", "Js", class_Qon_Filter_Js_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	return class_entry;
}
