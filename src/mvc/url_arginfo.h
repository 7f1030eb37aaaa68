/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 508fb4c9ce4370f43c5da52039a6db56523cbd2c */




static const zend_function_entry class_Qon_Mvc_Url_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Mvc_Url(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc", "Url", class_Qon_Mvc_Url_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	return class_entry;
}
