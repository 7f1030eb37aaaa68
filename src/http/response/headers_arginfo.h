/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: f19d0d96a78999c0eea7e167e6ec190d292e3c8b */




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
