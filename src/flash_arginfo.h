/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: bcfc582a5942e46245a15768a8e017efe00803dc */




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
