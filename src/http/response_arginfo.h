/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: bd0f88114eea355830d0a9d72fc56eaaf1f9873b */




static const zend_function_entry class_Qon_Http_Response_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Http_Response(zend_class_entry *class_entry_Qon_Http_Response_ResponseInterface)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Http", "Response", class_Qon_Http_Response_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);
	zend_class_implements(class_entry, 1, class_entry_Qon_Http_Response_ResponseInterface);

	return class_entry;
}
