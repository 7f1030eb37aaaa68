/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 7c51a060f2869ab724d655badf9c861aea8d84fa */




static const zend_function_entry class_Qon_Filter_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Filter(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon", "Filter", class_Qon_Filter_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	return class_entry;
}
