/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 691d5dd0770f36eaac77c7a0518d0ccab6f9c3aa */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_View_Engine_Glenk_Parser___construct, 0, 0, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Mvc_View_Engine_Glenk_Parser_text, 0, 1, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, text, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Mvc_View_Engine_Glenk_Parser_parse, 0, 1, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, expression, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Mvc_View_Engine_Glenk_Parser_parseControl, 0, 2, IS_STRING, 0)
	ZEND_ARG_INFO(0, control)
	ZEND_ARG_INFO(0, expression)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Mvc_View_Engine_Glenk_Parser_parseEcho, 0, 1, IS_STRING, 0)
	ZEND_ARG_INFO(0, expression)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_View_Engine_Glenk_Parser_parseSet arginfo_class_Qon_Mvc_View_Engine_Glenk_Parser_parseEcho

#define arginfo_class_Qon_Mvc_View_Engine_Glenk_Parser_parseUse arginfo_class_Qon_Mvc_View_Engine_Glenk_Parser_parseEcho

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Mvc_View_Engine_Glenk_Parser_doParse, 0, 1, IS_STRING, 0)
	ZEND_ARG_INFO(0, tokens)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_View_Engine_Glenk_Parser_token, 0, 0, 1)
	ZEND_ARG_INFO(0, token)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, prev, "null")
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, next, "null")
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Mvc_View_Engine_Glenk_Parser, __construct);
ZEND_METHOD(Qon_Mvc_View_Engine_Glenk_Parser, text);
/* A subclass may override parse: text then calls the override by name for each echo or statement
   tag, and goes straight to glenk_parse while the class keeps this method. */
ZEND_METHOD(Qon_Mvc_View_Engine_Glenk_Parser, parse);
/* This and the next four share build() in parser.cpp and differ in the text put around the
   translated tokens. Here the control word comes first: if with the name token a gives <?php
   if($a): ?>. */
ZEND_METHOD(Qon_Mvc_View_Engine_Glenk_Parser, parseControl);
ZEND_METHOD(Qon_Mvc_View_Engine_Glenk_Parser, parseEcho);
ZEND_METHOD(Qon_Mvc_View_Engine_Glenk_Parser, parseSet);
ZEND_METHOD(Qon_Mvc_View_Engine_Glenk_Parser, parseUse);
ZEND_METHOD(Qon_Mvc_View_Engine_Glenk_Parser, doParse);
/* The neighbours decide the result: the name token a becomes $a on its own, but stays a after a
   dot, where it names a member. A null neighbour matches none of these tests. */
ZEND_METHOD(Qon_Mvc_View_Engine_Glenk_Parser, token);


/* The private builders are not override points: parse reaches the translation through
   do_parse_into in C++, so a subclass method of the same name leaves its output unchanged. */
static const zend_function_entry class_Qon_Mvc_View_Engine_Glenk_Parser_methods[] = {
	ZEND_ME(Qon_Mvc_View_Engine_Glenk_Parser, __construct, arginfo_class_Qon_Mvc_View_Engine_Glenk_Parser___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_View_Engine_Glenk_Parser, text, arginfo_class_Qon_Mvc_View_Engine_Glenk_Parser_text, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_View_Engine_Glenk_Parser, parse, arginfo_class_Qon_Mvc_View_Engine_Glenk_Parser_parse, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_View_Engine_Glenk_Parser, parseControl, arginfo_class_Qon_Mvc_View_Engine_Glenk_Parser_parseControl, ZEND_ACC_PRIVATE)
	ZEND_ME(Qon_Mvc_View_Engine_Glenk_Parser, parseEcho, arginfo_class_Qon_Mvc_View_Engine_Glenk_Parser_parseEcho, ZEND_ACC_PRIVATE)
	ZEND_ME(Qon_Mvc_View_Engine_Glenk_Parser, parseSet, arginfo_class_Qon_Mvc_View_Engine_Glenk_Parser_parseSet, ZEND_ACC_PRIVATE)
	ZEND_ME(Qon_Mvc_View_Engine_Glenk_Parser, parseUse, arginfo_class_Qon_Mvc_View_Engine_Glenk_Parser_parseUse, ZEND_ACC_PRIVATE)
	ZEND_ME(Qon_Mvc_View_Engine_Glenk_Parser, doParse, arginfo_class_Qon_Mvc_View_Engine_Glenk_Parser_doParse, ZEND_ACC_PRIVATE)
	ZEND_ME(Qon_Mvc_View_Engine_Glenk_Parser, token, arginfo_class_Qon_Mvc_View_Engine_Glenk_Parser_token, ZEND_ACC_PRIVATE)
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Mvc_View_Engine_Glenk_Parser(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc\\View\\Engine\\Glenk", "Parser", class_Qon_Mvc_View_Engine_Glenk_Parser_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	/* parser.cpp defines the same three numbers again as constexpr and compares env entries with
	   those, so both places must change together. The constructor pushes this 0 as the first
	   entry. */
	zval const_NORMAL_value;
	ZVAL_LONG(&const_NORMAL_value, 0);
	zend_string *const_NORMAL_name = zend_string_init_interned("NORMAL", sizeof("NORMAL") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_NORMAL_name, &const_NORMAL_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_NORMAL_name);

	/* Pushed on a question mark and popped by the matching colon. In a ? b : c, env goes 0, then 0
	   1, then 0 again; with 1 on top the colon stays a colon, otherwise it becomes =>. */
	zval const_SHORTIF_value;
	ZVAL_LONG(&const_SHORTIF_value, 1);
	zend_string *const_SHORTIF_name = zend_string_init_interned("SHORTIF", sizeof("SHORTIF") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_SHORTIF_name, &const_SHORTIF_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_SHORTIF_name);

	/* An opening bracket pushes this, so a colon inside it is a key separator even within a
	   conditional. In x ? [k: 1] : y the stack is 0 1 2 at the first colon, and the closing
	   bracket uncovers the 1 for the second. */
	zval const_INARRAY_value;
	ZVAL_LONG(&const_INARRAY_value, 2);
	zend_string *const_INARRAY_name = zend_string_init_interned("INARRAY", sizeof("INARRAY") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_INARRAY_name, &const_INARRAY_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_INARRAY_name);

	zval property_functions_default_value;
	/* Internal classes cannot hold an array as a default, so null marks the slot for create_parser
	   to fill in each new object. An array declared by a subclass is kept. */
	ZVAL_NULL(&property_functions_default_value);
	zend_string *property_functions_name = zend_string_init("functions", sizeof("functions") - 1, 1);
	zend_declare_property_ex(class_entry, property_functions_name, &property_functions_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_functions_name);

	zval property_filters_default_value;
	/* create_parser replaces this null with a map from capitalize to ucfirst. A filter name
	   missing from the map is used as written. */
	ZVAL_NULL(&property_filters_default_value);
	zend_string *property_filters_name = zend_string_init("filters", sizeof("filters") - 1, 1);
	zend_declare_property_ex(class_entry, property_filters_name, &property_filters_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_filters_name);

	zval property_env_default_value;
	/* The array is made before any constructor runs, so a subclass that skips the parent
	   constructor still has a stack to push to. */
	ZVAL_NULL(&property_env_default_value);
	zend_string *property_env_name = zend_string_init("env", sizeof("env") - 1, 1);
	zend_declare_property_ex(class_entry, property_env_name, &property_env_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_env_name);

	/* No create_object is set here; QON_CLASS in parser.cpp installs create_parser, without which
	   the three properties would start as null. */
	return class_entry;
}
