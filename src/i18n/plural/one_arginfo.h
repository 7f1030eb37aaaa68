/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 78c80c2553cac175c6c50e9a0d402bbcea83ac5e */




static const zend_function_entry class_Qon_I18n_Plural_One_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_I18n_Plural_One(zend_class_entry *class_entry_Qon_I18n_Plural_PluralInterface)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\I18n\\Plural", "One", class_Qon_I18n_Plural_One_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);
	zend_class_implements(class_entry, 1, class_entry_Qon_I18n_Plural_PluralInterface);

	return class_entry;
}
