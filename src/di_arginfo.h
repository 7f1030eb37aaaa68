/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 772281773a4e679c15378307235e437bc0cda7dd */




static const zend_function_entry class_Qon_Di_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Di(zend_class_entry *class_entry_Qon_Arr)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon", "Di", class_Qon_Di_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Arr);

	return class_entry;
}
