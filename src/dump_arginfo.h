/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: c86a937f0c47ffc8c4dbab4ee8c4fb9a20bc6471 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Dump_getDetailed, 0, 0, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Dump_setDetailed, 0, 0, 1)
	ZEND_ARG_INFO(0, detailed)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Dump_getPlain arginfo_class_Qon_Dump_getDetailed

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Dump_setPlain, 0, 0, 1)
	ZEND_ARG_INFO(0, plain)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Dump_getSkip arginfo_class_Qon_Dump_getDetailed

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Dump_setSkip, 0, 0, 1)
	ZEND_ARG_INFO(0, skip)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Dump___construct, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, detailed, _IS_BOOL, 0, "false")
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, styles, "[]")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Dump_all arginfo_class_Qon_Dump_getDetailed

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Dump_getStyle, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, type, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Dump_setStyles, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, styles, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Dump_one, 0, 0, 1)
	ZEND_ARG_INFO(0, variable)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, name, IS_STRING, 1, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Dump_output, 0, 1, IS_STRING, 0)
	ZEND_ARG_INFO(0, variable)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, name, "null")
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, tab, "1")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Dump_variable arginfo_class_Qon_Dump_one

#define arginfo_class_Qon_Dump_vars arginfo_class_Qon_Dump_getDetailed

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Dump_source, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, filename, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, line, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, padding, IS_LONG, 0, "5")
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Dump, getDetailed);
/* Prototypes like this one let the method table below take the address of a handler whose body is
   defined outside this header. */
ZEND_METHOD(Qon_Dump, setDetailed);
ZEND_METHOD(Qon_Dump, getPlain);
ZEND_METHOD(Qon_Dump, setPlain);
ZEND_METHOD(Qon_Dump, getSkip);
ZEND_METHOD(Qon_Dump, setSkip);
/* Both constructor arguments are optional. The default strings in the argument info, "false" and
   "[]", are there for reflection and for named calls that skip an argument, so the method body
   must apply the same values when an argument is left out. */
ZEND_METHOD(Qon_Dump, __construct);
ZEND_METHOD(Qon_Dump, all);
ZEND_METHOD(Qon_Dump, getStyle);
ZEND_METHOD(Qon_Dump, setStyles);
ZEND_METHOD(Qon_Dump, one);
/* One argument is required and two are optional here, and the argument info also declares a
   non-null string result. */
ZEND_METHOD(Qon_Dump, output);
ZEND_METHOD(Qon_Dump, variable);
ZEND_METHOD(Qon_Dump, vars);
ZEND_METHOD(Qon_Dump, source);


/* Ties a PHP method name to its C handler, argument info and access flags. Methods without
   declared parameters, such as getPlain and vars, reuse the empty argument info of getDetailed
   through the defines above. getStyle and output are protected, so PHP code can call them from the
   class or a subclass but not from outside. The engine reads entries until the empty one that
   ZEND_FE_END adds; without it, registration would run past the array. */
static const zend_function_entry class_Qon_Dump_methods[] = {
	ZEND_ME(Qon_Dump, getDetailed, arginfo_class_Qon_Dump_getDetailed, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dump, setDetailed, arginfo_class_Qon_Dump_setDetailed, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dump, getPlain, arginfo_class_Qon_Dump_getPlain, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dump, setPlain, arginfo_class_Qon_Dump_setPlain, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dump, getSkip, arginfo_class_Qon_Dump_getSkip, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dump, setSkip, arginfo_class_Qon_Dump_setSkip, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dump, __construct, arginfo_class_Qon_Dump___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dump, all, arginfo_class_Qon_Dump_all, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dump, getStyle, arginfo_class_Qon_Dump_getStyle, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Dump, setStyles, arginfo_class_Qon_Dump_setStyles, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dump, one, arginfo_class_Qon_Dump_one, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dump, output, arginfo_class_Qon_Dump_output, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Dump, variable, arginfo_class_Qon_Dump_variable, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dump, vars, arginfo_class_Qon_Dump_vars, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Dump, source, arginfo_class_Qon_Dump_source, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Registers the class first and then declares its properties on the resulting entry, because a
   declaration needs a registered class to attach to. It belongs in module startup, since the class
   and its persistent names outlive single requests. */
static zend_class_entry *register_class_Qon_Dump(void)
{
	/* The local ce is just a template: registration copies it into an entry owned by the engine,
	   and class_entry points to that copy. */
	zend_class_entry ce, *class_entry;

	/* Joins the two parts into the PHP name Qon\Dump. The C symbols use Qon_Dump because a
	   backslash cannot appear in an identifier. */
	INIT_NS_CLASS_ENTRY(ce, "Qon", "Dump", class_Qon_Dump_methods);
	/* NULL means that the class has no parent, so its own properties start at the first slot. */
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	/* A stack zval is enough for the default because false holds no allocated data and the value
	   is copied into the class. */
	zval property_detailed_default_value;
	ZVAL_FALSE(&property_detailed_default_value);
	/* Subtracting one leaves out the terminating NUL: sizeof("detailed") is 9, so the length is 8.
	   The last argument asks for persistent memory, which a property name of an internal class
	   needs. */
	zend_string *property_detailed_name = zend_string_init("detailed", sizeof("detailed") - 1, 1);
	zend_declare_property_ex(class_entry, property_detailed_name, &property_detailed_default_value, ZEND_ACC_PROTECTED, NULL);
	/* The declaration holds the name on its own account, so this gives up just the local reference
	   and must come after it. */
	zend_string_release(property_detailed_name);

	/* Declaration order fixes the slot order: detailed takes slot 0, plain slot 1, and so on to
	   styles in slot 5. */
	zval property_plain_default_value;
	ZVAL_FALSE(&property_plain_default_value);
	zend_string *property_plain_name = zend_string_init("plain", sizeof("plain") - 1, 1);
	zend_declare_property_ex(class_entry, property_plain_name, &property_plain_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_plain_name);

	/* Unlike the two flags before it, skip starts as null, so its readers must cope with null. */
	zval property_skip_default_value;
	ZVAL_NULL(&property_skip_default_value);
	zend_string *property_skip_name = zend_string_init("skip", sizeof("skip") - 1, 1);
	zend_declare_property_ex(class_entry, property_skip_name, &property_skip_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_skip_name);

	/* This is the PHP property "methods", which is separate from the C method table passed at
	   registration. */
	zval property_methods_default_value;
	ZVAL_NULL(&property_methods_default_value);
	zend_string *property_methods_name = zend_string_init("methods", sizeof("methods") - 1, 1);
	zend_declare_property_ex(class_entry, property_methods_name, &property_methods_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_methods_name);

	zval property_objects_default_value;
	ZVAL_NULL(&property_objects_default_value);
	zend_string *property_objects_name = zend_string_init("objects", sizeof("objects") - 1, 1);
	zend_declare_property_ex(class_entry, property_objects_name, &property_objects_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_objects_name);

	/* The default is null although the constructor's styles argument defaults to an empty array.
	   An object whose constructor has not run, for example in a subclass that does not call it,
	   therefore still has null here. */
	zval property_styles_default_value;
	ZVAL_NULL(&property_styles_default_value);
	zend_string *property_styles_name = zend_string_init("styles", sizeof("styles") - 1, 1);
	zend_declare_property_ex(class_entry, property_styles_name, &property_styles_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_styles_name);

	return class_entry;
}
