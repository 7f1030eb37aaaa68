/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 082ef7e6a726c698f0d6b1354977a767fb903f5a */

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_I18n_Plural_Balkan_getCategory, 0, 1, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, count, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_I18n_Plural_Balkan_isInt, 0, 0, 1)
	ZEND_ARG_INFO(0, value)
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_I18n_Plural_Balkan, getCategory);
ZEND_METHOD(Qon_I18n_Plural_Balkan, isInt);


/* isInt is protected, so PHP code can call it only from inside this class hierarchy, while
   getCategory is open to callers. ZEND_FE_END must stay last, since the engine walks the table
   until it meets that empty entry. */
static const zend_function_entry class_Qon_I18n_Plural_Balkan_methods[] = {
	ZEND_ME(Qon_I18n_Plural_Balkan, getCategory, arginfo_class_Qon_I18n_Plural_Balkan_getCategory, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_I18n_Plural_Balkan, isInt, arginfo_class_Qon_I18n_Plural_Balkan_isInt, ZEND_ACC_PROTECTED)
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_I18n_Plural_Balkan(zend_class_entry *class_entry_Qon_I18n_Plural_PluralInterface)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\I18n\\Plural", "Balkan", class_Qon_I18n_Plural_Balkan_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);
	/* Linking comes after registration because it changes the registered entry; getCategory has to
	   be in the method table by then, as the interface declares it abstract. */
	zend_class_implements(class_entry, 1, class_entry_Qon_I18n_Plural_PluralInterface);

	return class_entry;
}
