/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: e2c7ca5cf0f355a05b8ddfd3b547c333aee9ea36 */




static const zend_function_entry class_Qon_I18n_Plural_Two_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_I18n_Plural_Two(zend_class_entry *class_entry_Qon_I18n_Plural_PluralInterface)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\I18n\\Plural", "Two", class_Qon_I18n_Plural_Two_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);
	zend_class_implements(class_entry, 1, class_entry_Qon_I18n_Plural_PluralInterface);

	return class_entry;
}
