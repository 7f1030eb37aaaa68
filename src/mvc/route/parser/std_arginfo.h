/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: ba4ecb40152d7367c883fbdeee294d1b9000864c */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Route_Parser_Std_parse, 0, 0, 1)
	ZEND_ARG_INFO(0, route)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_Route_Parser_Std_parsePlaceholders arginfo_class_Qon_Mvc_Route_Parser_Std_parse


ZEND_METHOD(Qon_Mvc_Route_Parser_Std, parse);
/* Takes the same single required argument as parse(), so its argument info is an alias of parse's;
   a change to parse's signature in the stub separates the two. */
ZEND_METHOD(Qon_Mvc_Route_Parser_Std, parsePlaceholders);


static const zend_function_entry class_Qon_Mvc_Route_Parser_Std_methods[] = {
	ZEND_ME(Qon_Mvc_Route_Parser_Std, parse, arginfo_class_Qon_Mvc_Route_Parser_Std_parse, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Route_Parser_Std, parsePlaceholders, arginfo_class_Qon_Mvc_Route_Parser_Std_parsePlaceholders, ZEND_ACC_PRIVATE)
	ZEND_FE_END
};

/* Needs the entry of ParserInterface, which must therefore be registered earlier. */
static zend_class_entry *register_class_Qon_Mvc_Route_Parser_Std(zend_class_entry *class_entry_Qon_Mvc_Route_Parser_ParserInterface)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc\\Route\\Parser", "Std", class_Qon_Mvc_Route_Parser_Std_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);
	zend_class_implements(class_entry, 1, class_entry_Qon_Mvc_Route_Parser_ParserInterface);

	zval const_VARIABLE_REGEX_value;
	/* In "{id:\d{4}}" group 1 is "id" and group 2 is "\d{4}"; (?-1) re-enters group 2 for the
	   nested braces. The blanks in the pattern are layout and need extended mode. placeholder_at()
	   in std.cpp does this matching by hand, so a change here does not reach the parser unless it
	   is made there too. */
	zend_string *const_VARIABLE_REGEX_value_str = zend_string_init("\\{ \\s* ([a-zA-Z_][a-zA-Z0-9_-]*) \\s* (?: : \\s* ([^{}]*(?:\\{(?-1)\\}[^{}]*)*) )? \\}", strlen("\\{ \\s* ([a-zA-Z_][a-zA-Z0-9_-]*) \\s* (?: : \\s* ([^{}]*(?:\\{(?-1)\\}[^{}]*)*) )? \\}"), 1);
	/* The string is not released below, unlike the name: its reference passes to the class with
	   the constant. */
	ZVAL_STR(&const_VARIABLE_REGEX_value, const_VARIABLE_REGEX_value_str);
	zend_string *const_VARIABLE_REGEX_name = zend_string_init_interned("VARIABLE_REGEX", sizeof("VARIABLE_REGEX") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_VARIABLE_REGEX_name, &const_VARIABLE_REGEX_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_VARIABLE_REGEX_name);

	zval const_DEFAULT_DISPATCH_REGEX_value;
	/* variant() in std.cpp writes this same text as a literal with its length, 5, for a
	   placeholder without a regex: "{id}" becomes ["id", "[^/]+"]. Both places have to change
	   together. */
	zend_string *const_DEFAULT_DISPATCH_REGEX_value_str = zend_string_init("[^/]+", strlen("[^/]+"), 1);
	ZVAL_STR(&const_DEFAULT_DISPATCH_REGEX_value, const_DEFAULT_DISPATCH_REGEX_value_str);
	zend_string *const_DEFAULT_DISPATCH_REGEX_name = zend_string_init_interned("DEFAULT_DISPATCH_REGEX", sizeof("DEFAULT_DISPATCH_REGEX") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_DEFAULT_DISPATCH_REGEX_name, &const_DEFAULT_DISPATCH_REGEX_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_DEFAULT_DISPATCH_REGEX_name);

	return class_entry;
}
