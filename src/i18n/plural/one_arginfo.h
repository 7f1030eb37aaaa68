/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: e4bba9ca7b884abf5865c2a56cc7ae3011c5e928 */

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_I18n_Plural_One_getCategory, 0, 1, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, count, IS_LONG, 0)
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_I18n_Plural_One, getCategory);


static const zend_function_entry class_Qon_I18n_Plural_One_methods[] = {
	ZEND_ME(Qon_I18n_Plural_One, getCategory, arginfo_class_Qon_I18n_Plural_One_getCategory, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_I18n_Plural_One(zend_class_entry *class_entry_Qon_I18n_Plural_PluralInterface)
{
	zend_class_entry ce, *class_entry;

	/* The two strings are joined by a backslash, giving PHP the class name Qon\I18n\Plural\One;
	   the doubled backslashes are only C escapes. */
	INIT_NS_CLASS_ENTRY(ce, "Qon\\I18n\\Plural", "One", class_Qon_I18n_Plural_One_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);
	zend_class_implements(class_entry, 1, class_entry_Qon_I18n_Plural_PluralInterface);

	/* This is the engine's own entry, which outlives the call, unlike the local ce that was used
	   as a template. */
	return class_entry;
}
