/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 0778ffb314f3af3d8a4aee0ca1465982e53cac13 */




static const zend_function_entry class_Qon_Filter_Css_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Filter_Css(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Filter", "Css", class_Qon_Filter_Css_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	return class_entry;
}
