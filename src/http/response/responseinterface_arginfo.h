/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 8961a9fe02ad63f5258ad526ee9a4d1a8f9e3bc2 */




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
