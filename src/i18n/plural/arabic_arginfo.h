/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: eced5757a1ceadd8a7c8ea26322fd0dbe5127397 */




static const zend_function_entry class_Qon_I18n_Plural_Arabic_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_I18n_Plural_Arabic(zend_class_entry *class_entry_Qon_I18n_Plural_PluralInterface)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\I18n\\Plural", "Arabic", class_Qon_I18n_Plural_Arabic_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);
	zend_class_implements(class_entry, 1, class_entry_Qon_I18n_Plural_PluralInterface);

	return class_entry;
}
