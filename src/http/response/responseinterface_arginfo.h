/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 163d3f20e78888b7f14cb999a1a9edc450150731 */




static const zend_function_entry class_Qon_Http_Response_ResponseInterface_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Http_Response_ResponseInterface(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Http\\Response", "ResponseInterface", class_Qon_Http_Response_ResponseInterface_methods);
	class_entry = zend_register_internal_interface(&ce);

	return class_entry;
}
