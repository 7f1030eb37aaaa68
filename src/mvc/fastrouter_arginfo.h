/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 55bd88684a6ff4a40ed953cdec1f0ab6ac629997 */




static const zend_function_entry class_Qon_Mvc_FastRouter_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Mvc_FastRouter(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc", "FastRouter", class_Qon_Mvc_FastRouter_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	return class_entry;
}
