/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 05fcf0eb9914d93cda5d7f9bcf5f75edfbf079df */




static const zend_function_entry class_Qon_Dump_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Dump(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon", "Dump", class_Qon_Dump_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	return class_entry;
}
