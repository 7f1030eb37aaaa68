/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: f02ed83dd5288140d5723598c5549c5c2a7e5a66 */




static const zend_function_entry class_Qon_Pagination_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Pagination(zend_class_entry *class_entry_Qon_Arr)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon", "Pagination", class_Qon_Pagination_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Arr);

	return class_entry;
}
