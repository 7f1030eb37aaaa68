/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 708bc556d1bcac04d0e7d3560bf50c7cbf2115c5 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_I18n___construct, 0, 0, 0)
	ZEND_ARG_TYPE_INFO(0, options, IS_ARRAY, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_I18n_fetch, 0, 0, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_I18n_lang, 0, 0, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, lang, IS_STRING, 1)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_I18n_iso, 0, 0, IS_STRING, 0)
	ZEND_ARG_INFO(0, lang)
	ZEND_ARG_TYPE_INFO(0, country, _IS_BOOL, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_I18n_get, 0, 1, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, str, IS_STRING, 0)
	ZEND_ARG_INFO(0, form)
	ZEND_ARG_TYPE_INFO(0, lang, IS_STRING, 1)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_I18n_load, 0, 1, IS_ARRAY, 0)
	ZEND_ARG_TYPE_INFO(0, lang, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_I18n_plural, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, str, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, count, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, lang, IS_STRING, 1)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_I18n_pluralRules, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, code, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_I18n__, 0, 1, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, str, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, values, IS_ARRAY, 1)
	ZEND_ARG_INFO(0, context)
	ZEND_ARG_TYPE_INFO(0, lang, IS_STRING, 1)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_I18n_translate arginfo_class_Qon_I18n__


ZEND_METHOD(Qon_I18n, __construct);
ZEND_METHOD(Qon_I18n, fetch);
ZEND_METHOD(Qon_I18n, lang);
ZEND_METHOD(Qon_I18n, iso);
ZEND_METHOD(Qon_I18n, get);
ZEND_METHOD(Qon_I18n, load);
ZEND_METHOD(Qon_I18n, plural);
ZEND_METHOD(Qon_I18n, pluralRules);
ZEND_METHOD(Qon_I18n, _);
/* Shares its argument info with _ through the define above, so a signature change affects both,
   yet it is declared as a separate method and needs its own body. */
ZEND_METHOD(Qon_I18n, translate);


/* Binds each PHP method name to its handler, signature and visibility. The engine reads entries
   until ZEND_FE_END, so that one must stay last. fetch is callable without an object, load only
   from within the class itself, and pluralRules also from subclasses. */
static const zend_function_entry class_Qon_I18n_methods[] = {
	ZEND_ME(Qon_I18n, __construct, arginfo_class_Qon_I18n___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_I18n, fetch, arginfo_class_Qon_I18n_fetch, ZEND_ACC_PUBLIC|ZEND_ACC_STATIC)
	ZEND_ME(Qon_I18n, lang, arginfo_class_Qon_I18n_lang, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_I18n, iso, arginfo_class_Qon_I18n_iso, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_I18n, get, arginfo_class_Qon_I18n_get, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_I18n, load, arginfo_class_Qon_I18n_load, ZEND_ACC_PRIVATE)
	ZEND_ME(Qon_I18n, plural, arginfo_class_Qon_I18n_plural, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_I18n, pluralRules, arginfo_class_Qon_I18n_pluralRules, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_I18n, _, arginfo_class_Qon_I18n__, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_I18n, translate, arginfo_class_Qon_I18n_translate, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Creates the class with no parent and no interface, then declares its four properties, each
   untyped, protected and null by default. It is meant to run once, at module start-up, and the
   caller receives the entry to keep. */
static zend_class_entry *register_class_Qon_I18n(void)
{
	zend_class_entry ce, *class_entry;

	/* ce is only a local template on the stack. Registration returns the lasting entry, and the
	   properties must be declared on that one. */
	INIT_NS_CLASS_ENTRY(ce, "Qon", "I18n", class_Qon_I18n_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	zval property_i18n_default_value;
	ZVAL_NULL(&property_i18n_default_value);
	/* The final 1 asks for persistent memory, because the class outlives a single request; sizeof
	   counts the terminating NUL, hence the - 1. */
	zend_string *property_i18n_name = zend_string_init("i18n", sizeof("i18n") - 1, 1);
	/* The only static property of the four: its value belongs to the class, and a subclass that
	   does not redeclare it shares the same value. */
	zend_declare_property_ex(class_entry, property_i18n_name, &property_i18n_default_value, ZEND_ACC_PROTECTED|ZEND_ACC_STATIC, NULL);
	/* Gives up this function's own reference to the name once the property has been declared. */
	zend_string_release(property_i18n_name);

	zval property_cache_default_value;
	ZVAL_NULL(&property_cache_default_value);
	zend_string *property_cache_name = zend_string_init("cache", sizeof("cache") - 1, 1);
	/* Without ZEND_ACC_STATIC each object has its own value, starting as null until something
	   assigns it. */
	zend_declare_property_ex(class_entry, property_cache_name, &property_cache_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_cache_name);

	zval property_rules_default_value;
	ZVAL_NULL(&property_rules_default_value);
	zend_string *property_rules_name = zend_string_init("rules", sizeof("rules") - 1, 1);
	/* Instance properties take their slots in declaration order, here cache, rules, options, which
	   is also the order in which a dump of the object lists them. */
	zend_declare_property_ex(class_entry, property_rules_name, &property_rules_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_rules_name);

	zval property_options_default_value;
	ZVAL_NULL(&property_options_default_value);
	zend_string *property_options_name = zend_string_init("options", sizeof("options") - 1, 1);
	/* Being untyped, the property accepts any value, although the constructor's options argument
	   must be an array. */
	zend_declare_property_ex(class_entry, property_options_name, &property_options_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_options_name);

	return class_entry;
}
