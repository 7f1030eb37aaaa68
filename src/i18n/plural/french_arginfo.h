/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 3111aa690bc3677cbcf3c60fe58854792f39ce5c */

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_I18n_Plural_French_getCategory, 0, 1, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, count, IS_LONG, 0)
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_I18n_Plural_French, getCategory);


/* One method is enough here: getCategory is all that the interface requires. Its arginfo promises
   a non-null string for one required integer count. */
static const zend_function_entry class_Qon_I18n_Plural_French_methods[] = {
	ZEND_ME(Qon_I18n_Plural_French, getCategory, arginfo_class_Qon_I18n_Plural_French_getCategory, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_I18n_Plural_French(zend_class_entry *class_entry_Qon_I18n_Plural_PluralInterface)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\I18n\\Plural", "French", class_Qon_I18n_Plural_French_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);
	/* The 1 is the number of interface entries that follow. The call is variadic, so the number
	   must change together with the list. */
	zend_class_implements(class_entry, 1, class_entry_Qon_I18n_Plural_PluralInterface);

	return class_entry;
}
