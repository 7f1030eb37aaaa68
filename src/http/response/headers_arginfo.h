/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: b2d8b9875671445a641e4aecc2ed8702a8e498e6 */

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Http_Response_Headers_send, 0, 0, _IS_BOOL, 0)
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Http_Response_Headers, send);


/* Registration walks this array until the empty ZEND_FE_END entry, so that entry has to stay last. */
static const zend_function_entry class_Qon_Http_Response_Headers_methods[] = {
	ZEND_ME(Qon_Http_Response_Headers, send, arginfo_class_Qon_Http_Response_Headers_send, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Http_Response_Headers(zend_class_entry *class_entry_Qon_Arr, zend_class_entry *class_entry_Qon_Http_Response_HeadersInterface)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Http\\Response", "Headers", class_Qon_Http_Response_Headers_methods);
	/* Arr has to be registered by now, with its properties declared, because the new class takes
	   over its parent's members at this point. */
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Arr);
	/* The 1 is the number of interface entries that follow. send() returning bool fits the
	   interface's untyped send(). */
	zend_class_implements(class_entry, 1, class_entry_Qon_Http_Response_HeadersInterface);

	return class_entry;
}
