/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: e41d0da41f35dbaf79953a7455e50d498ec3edd9 */




static const zend_function_entry class_Qon_Http_Response_Headers_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Http_Response_Headers(zend_class_entry *class_entry_Qon_Arr, zend_class_entry *class_entry_Qon_Http_Response_HeadersInterface)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Http\\Response", "Headers", class_Qon_Http_Response_Headers_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Arr);
	zend_class_implements(class_entry, 1, class_entry_Qon_Http_Response_HeadersInterface);

	return class_entry;
}
