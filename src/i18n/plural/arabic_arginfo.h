/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 90c651a054a1fccf1cf76ed18e51565b064c4f32 */

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_I18n_Plural_Arabic_getCategory, 0, 1, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, count, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_I18n_Plural_Arabic_isInt, 0, 0, 1)
	ZEND_ARG_INFO(0, value)
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_I18n_Plural_Arabic, getCategory);
/* The arginfo for isInt gives neither value nor the result a type, so reflection shows both as
   untyped. */
ZEND_METHOD(Qon_I18n_Plural_Arabic, isInt);


static const zend_function_entry class_Qon_I18n_Plural_Arabic_methods[] = {
	ZEND_ME(Qon_I18n_Plural_Arabic, getCategory, arginfo_class_Qon_I18n_Plural_Arabic_getCategory, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_I18n_Plural_Arabic, isInt, arginfo_class_Qon_I18n_Plural_Arabic_isInt, ZEND_ACC_PROTECTED)
	ZEND_FE_END
};

/* The interface entry passed in must already be registered, because linking the class reads that
   interface's method table. */
static zend_class_entry *register_class_Qon_I18n_Plural_Arabic(zend_class_entry *class_entry_Qon_I18n_Plural_PluralInterface)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\I18n\\Plural", "Arabic", class_Qon_I18n_Plural_Arabic_methods);
	/* NULL means there is no parent class. The engine copies ce into lasting storage, so later
	   steps must use the returned pointer, not the stack variable. */
	class_entry = zend_register_internal_class_ex(&ce, NULL);
	zend_class_implements(class_entry, 1, class_entry_Qon_I18n_Plural_PluralInterface);

	return class_entry;
}
