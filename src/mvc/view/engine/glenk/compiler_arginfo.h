/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 98ae2eb7c3de2012485f57e60361bf5020ce195d */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_View_Engine_Glenk_Compiler_getParser, 0, 0, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_View_Engine_Glenk_Compiler___construct, 0, 0, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, view, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_View_Engine_Glenk_Compiler_compile, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, path, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Mvc_View_Engine_Glenk_Compiler___toString, 0, 0, IS_STRING, 0)
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Mvc_View_Engine_Glenk_Compiler, getParser);
ZEND_METHOD(Qon_Mvc_View_Engine_Glenk_Compiler, __construct);
ZEND_METHOD(Qon_Mvc_View_Engine_Glenk_Compiler, compile);
ZEND_METHOD(Qon_Mvc_View_Engine_Glenk_Compiler, __toString);


/* Each entry ties a PHP method name to its C handler, argument info and visibility. The engine
   reads up to ZEND_FE_END, so a new method goes before that line and also needs a prototype above
   and an arginfo block. */
static const zend_function_entry class_Qon_Mvc_View_Engine_Glenk_Compiler_methods[] = {
	ZEND_ME(Qon_Mvc_View_Engine_Glenk_Compiler, getParser, arginfo_class_Qon_Mvc_View_Engine_Glenk_Compiler_getParser, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_View_Engine_Glenk_Compiler, __construct, arginfo_class_Qon_Mvc_View_Engine_Glenk_Compiler___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_View_Engine_Glenk_Compiler, compile, arginfo_class_Qon_Mvc_View_Engine_Glenk_Compiler_compile, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_View_Engine_Glenk_Compiler, __toString, arginfo_class_Qon_Mvc_View_Engine_Glenk_Compiler___toString, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Meant for module startup, as an internal class lives across requests. The returned entry is the
   handle for any later work on the class. */
static zend_class_entry *register_class_Qon_Mvc_View_Engine_Glenk_Compiler(void)
{
	/* ce is just a template on the stack. Registration copies it into lasting memory, so all later
	   calls must use class_entry. */
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc\\View\\Engine\\Glenk", "Compiler", class_Qon_Mvc_View_Engine_Glenk_Compiler_methods);
	/* NULL means there is no parent class. Since the table holds __toString, PHP 8 also makes the
	   class implement Stringable here. */
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	zval const_NEVER_value;
	ZVAL_LONG(&const_NEVER_value, 0);
	/* sizeof counts the closing zero byte, so 6 - 1 gives the length 5. The last argument asks for
	   persistent memory, which the name needs to outlive a request. */
	zend_string *const_NEVER_name = zend_string_init_interned("NEVER", sizeof("NEVER") - 1, 1);
	/* The zval is copied into the constant, so it may live on the stack. The final NULL is the doc
	   comment, so reflection finds none. */
	zend_declare_class_constant_ex(class_entry, const_NEVER_name, &const_NEVER_value, ZEND_ACC_PUBLIC, NULL);
	/* Releasing an interned string has no effect; the name stays valid for the constant table. */
	zend_string_release(const_NEVER_name);

	zval const_NOT_EXIST_value;
	ZVAL_LONG(&const_NOT_EXIST_value, 1);
	zend_string *const_NOT_EXIST_name = zend_string_init_interned("NOT_EXIST", sizeof("NOT_EXIST") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_NOT_EXIST_name, &const_NOT_EXIST_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_NOT_EXIST_name);

	zval const_IF_CHANGE_value;
	ZVAL_LONG(&const_IF_CHANGE_value, 2);
	zend_string *const_IF_CHANGE_name = zend_string_init_interned("IF_CHANGE", sizeof("IF_CHANGE") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_IF_CHANGE_name, &const_IF_CHANGE_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_IF_CHANGE_name);

	zval const_ALWAYS_value;
	ZVAL_LONG(&const_ALWAYS_value, 3);
	zend_string *const_ALWAYS_name = zend_string_init_interned("ALWAYS", sizeof("ALWAYS") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_ALWAYS_name, &const_ALWAYS_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_ALWAYS_name);

	zval property_view_default_value;
	ZVAL_NULL(&property_view_default_value);
	/* Unlike the constant names, this one is not interned here, so it is reference counted and the
	   release below matters. It must still be persistent, because the class keeps its property
	   names between requests. */
	zend_string *property_view_name = zend_string_init("view", sizeof("view") - 1, 1);
	/* Protected lets a PHP subclass read the property or redeclare it with another default, so
	   renaming it would break such subclasses. */
	zend_declare_property_ex(class_entry, property_view_name, &property_view_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_view_name);

	zval property_content_default_value;
	ZVAL_NULL(&property_content_default_value);
	zend_string *property_content_name = zend_string_init("content", sizeof("content") - 1, 1);
	zend_declare_property_ex(class_entry, property_content_name, &property_content_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_content_name);

	zval property_parsed_default_value;
	ZVAL_NULL(&property_parsed_default_value);
	zend_string *property_parsed_name = zend_string_init("parsed", sizeof("parsed") - 1, 1);
	zend_declare_property_ex(class_entry, property_parsed_name, &property_parsed_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_parsed_name);

	zval property_parser_default_value;
	ZVAL_NULL(&property_parser_default_value);
	zend_string *property_parser_name = zend_string_init("parser", sizeof("parser") - 1, 1);
	zend_declare_property_ex(class_entry, property_parser_name, &property_parser_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_parser_name);

	return class_entry;
}
