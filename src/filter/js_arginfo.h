/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: e1c9d0ae6a6c8bb1056546f4aa0d760f7b7b1987 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Filter_Js_getOutput, 0, 0, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Filter_Js_sanitize, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, js, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Filter_Js_action, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, command, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Filter_Js_get arginfo_class_Qon_Filter_Js_getOutput

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Filter_Js_isAlphaNum, 0, 0, 1)
	ZEND_ARG_INFO(0, c)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Filter_Js_min arginfo_class_Qon_Filter_Js_getOutput

#define arginfo_class_Qon_Filter_Js_next arginfo_class_Qon_Filter_Js_getOutput

#define arginfo_class_Qon_Filter_Js_peek arginfo_class_Qon_Filter_Js_getOutput


ZEND_METHOD(Qon_Filter_Js, getOutput);
ZEND_METHOD(Qon_Filter_Js, sanitize);
ZEND_METHOD(Qon_Filter_Js, action);
ZEND_METHOD(Qon_Filter_Js, get);
ZEND_METHOD(Qon_Filter_Js, isAlphaNum);
ZEND_METHOD(Qon_Filter_Js, min);
ZEND_METHOD(Qon_Filter_Js, next);
ZEND_METHOD(Qon_Filter_Js, peek);


/* Only sanitize() and getOutput() can be called from outside. The steps are protected and not
   private, so that subclasses can replace them and the calls by name reach the replacement. */
static const zend_function_entry class_Qon_Filter_Js_methods[] = {
	ZEND_ME(Qon_Filter_Js, getOutput, arginfo_class_Qon_Filter_Js_getOutput, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Filter_Js, sanitize, arginfo_class_Qon_Filter_Js_sanitize, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Filter_Js, action, arginfo_class_Qon_Filter_Js_action, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Filter_Js, get, arginfo_class_Qon_Filter_Js_get, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Filter_Js, isAlphaNum, arginfo_class_Qon_Filter_Js_isAlphaNum, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Filter_Js, min, arginfo_class_Qon_Filter_Js_min, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Filter_Js, next, arginfo_class_Qon_Filter_Js_next, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Filter_Js, peek, arginfo_class_Qon_Filter_Js_peek, ZEND_ACC_PROTECTED)
	ZEND_FE_END
};

/* Creates the class, then adds its constants and the properties that js.cpp reads and writes by
   name. A property renamed here must be renamed in qon::names as well, or the methods would no
   longer find it. */
static zend_class_entry *register_class_Qon_Filter_Js(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Filter", "Js", class_Qon_Filter_Js_methods);
	/* The template ce is finished with after this call; constants and properties are attached to
	   the entry the engine returns. */
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	/* ORD_LF and ORD_SPACE are the byte values of the two white space characters that get() lets
	   through, 10 and 32. */
	zval const_ORD_LF_value;
	ZVAL_LONG(&const_ORD_LF_value, 10);
	/* The length leaves out the closing zero byte that sizeof counts, and the final 1 asks for
	   memory that outlives a single request. */
	zend_string *const_ORD_LF_name = zend_string_init_interned("ORD_LF", sizeof("ORD_LF") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_ORD_LF_name, &const_ORD_LF_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_ORD_LF_name);

	zval const_ORD_SPACE_value;
	ZVAL_LONG(&const_ORD_SPACE_value, 32);
	zend_string *const_ORD_SPACE_name = zend_string_init_interned("ORD_SPACE", sizeof("ORD_SPACE") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_ORD_SPACE_name, &const_ORD_SPACE_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_ORD_SPACE_name);

	/* This value and the next two are the commands that action() switches on, so they must stay
	   equal to its case labels 1, 2 and 3. */
	zval const_ACTION_KEEP_A_value;
	ZVAL_LONG(&const_ACTION_KEEP_A_value, 1);
	zend_string *const_ACTION_KEEP_A_name = zend_string_init_interned("ACTION_KEEP_A", sizeof("ACTION_KEEP_A") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_ACTION_KEEP_A_name, &const_ACTION_KEEP_A_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_ACTION_KEEP_A_name);

	/* Command 2 overwrites a with b without writing a, which is how a needless space or line feed
	   disappears. */
	zval const_ACTION_DELETE_A_value;
	ZVAL_LONG(&const_ACTION_DELETE_A_value, 2);
	zend_string *const_ACTION_DELETE_A_name = zend_string_init_interned("ACTION_DELETE_A", sizeof("ACTION_DELETE_A") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_ACTION_DELETE_A_name, &const_ACTION_DELETE_A_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_ACTION_DELETE_A_name);

	/* Command 3 replaces b and leaves a in place, so a is judged again beside the next character.
	   Only the old b is lost. */
	zval const_ACTION_DELETE_A_B_value;
	ZVAL_LONG(&const_ACTION_DELETE_A_B_value, 3);
	zend_string *const_ACTION_DELETE_A_B_name = zend_string_init_interned("ACTION_DELETE_A_B", sizeof("ACTION_DELETE_A_B") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_ACTION_DELETE_A_B_name, &const_ACTION_DELETE_A_B_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_ACTION_DELETE_A_B_name);

	/* A class built into an extension needs defaults that are valid in every request. The shared
	   empty string, integers and null qualify; a string allocated for one request would not. */
	zval property_a_default_value;
	ZVAL_EMPTY_STRING(&property_a_default_value);
	zend_string *property_a_name = zend_string_init("a", sizeof("a") - 1, 1);
	zend_declare_property_ex(class_entry, property_a_name, &property_a_default_value, ZEND_ACC_PROTECTED, NULL);
	/* Gives up the reference taken by zend_string_init(); the declared property keeps the name for
	   itself. */
	zend_string_release(property_a_name);

	zval property_b_default_value;
	ZVAL_EMPTY_STRING(&property_b_default_value);
	zend_string *property_b_name = zend_string_init("b", sizeof("b") - 1, 1);
	zend_declare_property_ex(class_entry, property_b_name, &property_b_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_b_name);

	/* The text to minify, with CR LF pairs already folded by sanitize(). get() reads it one byte
	   at a time, while the fast path takes it whole. */
	zval property_input_default_value;
	ZVAL_EMPTY_STRING(&property_input_default_value);
	zend_string *property_input_name = zend_string_init("input", sizeof("input") - 1, 1);
	zend_declare_property_ex(class_entry, property_input_name, &property_input_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_input_name);

	/* Position of the next unread byte. It counts bytes and not characters, so a two-byte UTF-8
	   letter moves it by 2. */
	zval property_inputIndex_default_value;
	ZVAL_LONG(&property_inputIndex_default_value, 0);
	zend_string *property_inputIndex_name = zend_string_init("inputIndex", sizeof("inputIndex") - 1, 1);
	zend_declare_property_ex(class_entry, property_inputIndex_name, &property_inputIndex_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_inputIndex_name);

	/* Kept beside input so that get() can test for the end; whoever replaces input must set this
	   as well. */
	zval property_inputLength_default_value;
	ZVAL_LONG(&property_inputLength_default_value, 0);
	zend_string *property_inputLength_name = zend_string_init("inputLength", sizeof("inputLength") - 1, 1);
	zend_declare_property_ex(class_entry, property_inputLength_name, &property_inputLength_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_inputLength_name);

	/* Null means that no character is waiting. An empty string would not do as the default: get()
	   would take it for a peeked character and report the end once without reading the input. */
	zval property_lookAhead_default_value;
	ZVAL_NULL(&property_lookAhead_default_value);
	zend_string *property_lookAhead_name = zend_string_init("lookAhead", sizeof("lookAhead") - 1, 1);
	zend_declare_property_ex(class_entry, property_lookAhead_name, &property_lookAhead_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_lookAhead_name);

	/* Starts as a string, so getOutput() returns "" on a new object and append() can add to it
	   directly. */
	zval property_output_default_value;
	ZVAL_EMPTY_STRING(&property_output_default_value);
	zend_string *property_output_name = zend_string_init("output", sizeof("output") - 1, 1);
	zend_declare_property_ex(class_entry, property_output_name, &property_output_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_output_name);

	/* This is the registered entry and not the address of the local ce, which is gone after the
	   return. */
	return class_entry;
}
