/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 78b834a55af19af7b9b59d0a9c3353db372283d0 */

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_I18n_Plural_PluralInterface_getCategory, 0, 1, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, count, IS_LONG, 0)
ZEND_END_ARG_INFO()




static const zend_function_entry class_Qon_I18n_Plural_PluralInterface_methods[] = {
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_I18n_Plural_PluralInterface, getCategory, arginfo_class_Qon_I18n_Plural_PluralInterface_getCategory, ZEND_ACC_PUBLIC|ZEND_ACC_ABSTRACT)
	ZEND_FE_END
};

/* It takes no parent entry because the interface extends nothing. It has to run before the classes
   that implement it are registered, since they need its result. */
static zend_class_entry *register_class_Qon_I18n_Plural_PluralInterface(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\I18n\\Plural", "PluralInterface", class_Qon_I18n_Plural_PluralInterface_methods);
	/* This call flags the entry as an interface, so PHP code cannot instantiate it. */
	class_entry = zend_register_internal_interface(&ce);

	return class_entry;
}
