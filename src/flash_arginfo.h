/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 4b5947098b721f7168d0f55820acf919642257a8 */




static const zend_function_entry class_Qon_Flash_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Flash(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon", "Flash", class_Qon_Flash_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	return class_entry;
}
