/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 2550e0f71b3162143b7a5bf7e1000e77d02f34e4 */




static const zend_function_entry class_Qon_Http_Request_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Http_Request(zend_class_entry *class_entry_Qon_Arr, zend_class_entry *class_entry_Qon_Http_Request_RequestInterface)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Http", "Request", class_Qon_Http_Request_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Arr);
	zend_class_implements(class_entry, 1, class_entry_Qon_Http_Request_RequestInterface);

	return class_entry;
}
