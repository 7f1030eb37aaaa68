/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 95b23c1f5aac5d4090e43814e583594719c4f7bc */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Http_Response_HeadersInterface_send, 0, 0, 0)
ZEND_END_ARG_INFO()




static const zend_function_entry class_Qon_Http_Response_HeadersInterface_methods[] = {
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Http_Response_HeadersInterface, send, arginfo_class_Qon_Http_Response_HeadersInterface_send, ZEND_ACC_PUBLIC|ZEND_ACC_ABSTRACT)
	ZEND_FE_END
};

/* Needs no other class entry, so it can run before Headers, whose registration takes the pointer
   returned here. */
static zend_class_entry *register_class_Qon_Http_Response_HeadersInterface(void)
{
	zend_class_entry ce, *class_entry;

	/* ce is only a template on the stack; registration copies it, and the pointer it returns is
	   the lasting entry. */
	INIT_NS_CLASS_ENTRY(ce, "Qon\\Http\\Response", "HeadersInterface", class_Qon_Http_Response_HeadersInterface_methods);
	class_entry = zend_register_internal_interface(&ce);

	return class_entry;
}
