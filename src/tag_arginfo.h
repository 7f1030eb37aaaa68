/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 3e994acde035cef1ee114d492786c9e558acafb2 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Tag_getDi, 0, 0, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Tag_getValues arginfo_class_Qon_Tag_getDi

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Tag_setDocType, 0, 0, 1)
	ZEND_ARG_INFO(0, docType)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Tag_setTitle, 0, 0, 1)
	ZEND_ARG_INFO(0, title)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Tag_getTitle arginfo_class_Qon_Tag_getDi

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Tag_setTitleSeparator, 0, 0, 1)
	ZEND_ARG_INFO(0, titleSeparator)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Tag_getTitleSeparator arginfo_class_Qon_Tag_getDi

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Tag_setMeta, 0, 0, 1)
	ZEND_ARG_INFO(0, meta)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Tag_getMeta arginfo_class_Qon_Tag_getDi

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Tag_setEscape, 0, 0, 1)
	ZEND_ARG_INFO(0, escape)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Tag___construct arginfo_class_Qon_Tag_getDi

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Tag_appendTitle, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, title, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, separator, IS_STRING, 1, "null")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Tag_prependTitle arginfo_class_Qon_Tag_appendTitle

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Tag_addMeta, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, parameters, IS_ARRAY, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Tag_textField, 0, 1, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, parameters, IS_ARRAY, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Tag_passwordField arginfo_class_Qon_Tag_textField

#define arginfo_class_Qon_Tag_hiddenField arginfo_class_Qon_Tag_textField

#define arginfo_class_Qon_Tag_fileField arginfo_class_Qon_Tag_textField

#define arginfo_class_Qon_Tag_submitButton arginfo_class_Qon_Tag_textField

#define arginfo_class_Qon_Tag_button arginfo_class_Qon_Tag_textField

#define arginfo_class_Qon_Tag_checkField arginfo_class_Qon_Tag_textField

#define arginfo_class_Qon_Tag_radioField arginfo_class_Qon_Tag_textField

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Tag_input, 0, 2, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, type, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, parameters, IS_ARRAY, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Tag_form arginfo_class_Qon_Tag_textField

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Tag_endForm, 0, 0, IS_STRING, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Tag_textArea arginfo_class_Qon_Tag_textField

#define arginfo_class_Qon_Tag_image arginfo_class_Qon_Tag_textField

#define arginfo_class_Qon_Tag_img arginfo_class_Qon_Tag_textField

#define arginfo_class_Qon_Tag_linkTo arginfo_class_Qon_Tag_textField

#define arginfo_class_Qon_Tag_a arginfo_class_Qon_Tag_textField

#define arginfo_class_Qon_Tag_link arginfo_class_Qon_Tag_textField

#define arginfo_class_Qon_Tag_script arginfo_class_Qon_Tag_textField

#define arginfo_class_Qon_Tag_style arginfo_class_Qon_Tag_textField

#define arginfo_class_Qon_Tag_meta arginfo_class_Qon_Tag_textField

#define arginfo_class_Qon_Tag_select arginfo_class_Qon_Tag_addMeta

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Tag_tagHtml, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, name, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, parameters, IS_ARRAY, 0, "[]")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, defaultParams, IS_ARRAY, 0, "[]")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, skip, IS_ARRAY, 0, "[]")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, content, IS_STRING, 1, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, close, _IS_BOOL, 0, "false")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, eol, _IS_BOOL, 0, "false")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, single, _IS_BOOL, 0, "false")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Tag_endTag, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, name, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, eol, _IS_BOOL, 0, "true")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Tag_prepareTag, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, name, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, attributes, IS_ARRAY, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, skip, IS_ARRAY, 0, "[]")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, single, _IS_BOOL, 0, "false")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Tag_hasValue, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, name, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Tag_setValue, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, id, IS_STRING, 0)
	ZEND_ARG_INFO(0, value)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Tag_setValues, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, values, IS_ARRAY, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, merge, _IS_BOOL, 0, "false")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Tag_getValue arginfo_class_Qon_Tag_hasValue

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Tag_friendlyTitle, 0, 1, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, text, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, separator, IS_STRING, 0, "\"-\"")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, lowercase, _IS_BOOL, 0, "true")
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, replace, "null")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Tag_getDocType arginfo_class_Qon_Tag_getDi


ZEND_METHOD(Qon_Tag, getDi);
/* Takes no arguments and shares getDi's argument info through a #define, as the other plain
   getters do. Giving one of them a parameter means giving it a block of its own, or the change
   would reach all who share it. */
ZEND_METHOD(Qon_Tag, getValues);
/* The parameter has no declared type, so reflection shows a plain docType argument and any type
   check has to happen in the method body. */
ZEND_METHOD(Qon_Tag, setDocType);
ZEND_METHOD(Qon_Tag, setTitle);
ZEND_METHOD(Qon_Tag, getTitle);
ZEND_METHOD(Qon_Tag, setTitleSeparator);
ZEND_METHOD(Qon_Tag, getTitleSeparator);
ZEND_METHOD(Qon_Tag, setMeta);
ZEND_METHOD(Qon_Tag, getMeta);
ZEND_METHOD(Qon_Tag, setEscape);
ZEND_METHOD(Qon_Tag, __construct);
/* Only title is required. separator is a nullable string with default null, so the body can tell
   "not given" from an empty string. prependTitle shares this argument info, so the two signatures
   change together. */
ZEND_METHOD(Qon_Tag, appendTitle);
ZEND_METHOD(Qon_Tag, prependTitle);
ZEND_METHOD(Qon_Tag, addMeta);
/* Takes one required array and declares a string return type. The field, link and media helpers
   below alias this block, so an edit to it changes all of their signatures. A PHP subclass that
   overrides one of them must declare a compatible return type, or the engine rejects the class. */
ZEND_METHOD(Qon_Tag, textField);
ZEND_METHOD(Qon_Tag, passwordField);
ZEND_METHOD(Qon_Tag, hiddenField);
ZEND_METHOD(Qon_Tag, fileField);
ZEND_METHOD(Qon_Tag, submitButton);
ZEND_METHOD(Qon_Tag, button);
ZEND_METHOD(Qon_Tag, checkField);
ZEND_METHOD(Qon_Tag, radioField);
/* Unlike the fixed field helpers, it needs two arguments: the type as a string, then the parameter
   array. */
ZEND_METHOD(Qon_Tag, input);
ZEND_METHOD(Qon_Tag, form);
/* Has a block of its own because it takes no arguments yet declares a string return, which neither
   getDi's nor textField's block expresses. */
ZEND_METHOD(Qon_Tag, endForm);
ZEND_METHOD(Qon_Tag, textArea);
ZEND_METHOD(Qon_Tag, image);
ZEND_METHOD(Qon_Tag, img);
ZEND_METHOD(Qon_Tag, linkTo);
ZEND_METHOD(Qon_Tag, a);
ZEND_METHOD(Qon_Tag, link);
ZEND_METHOD(Qon_Tag, script);
ZEND_METHOD(Qon_Tag, style);
ZEND_METHOD(Qon_Tag, meta);
/* Aliases addMeta's block rather than textField's: the same single array, but no declared return
   type. An overriding PHP method may therefore leave its return type out, which it cannot do for
   textField. */
ZEND_METHOD(Qon_Tag, select);
/* Only name is required; the seven parameters after it have defaults. A subclass may override this
   method, and select tests for that before it writes option markup directly, so the override still
   sees each option and group. */
ZEND_METHOD(Qon_Tag, tagHtml);
/* eol defaults to true here but to false in tagHtml, so a bare endTag call and a bare tagHtml call
   differ in this flag. */
ZEND_METHOD(Qon_Tag, endTag);
/* Both name and attributes are required, while skip defaults to an empty array and single to
   false. Together with tagHtml and endTag it is one of the methods whose override turns off the
   direct path in select. */
ZEND_METHOD(Qon_Tag, prepareTag);
ZEND_METHOD(Qon_Tag, hasValue);
/* id must be a string but value is untyped, which leaves room for arrays: select reads an array
   pre-fill as several selected options. */
ZEND_METHOD(Qon_Tag, setValue);
/* merge defaults to false, so a caller that wants it has to pass true as the second argument. */
ZEND_METHOD(Qon_Tag, setValues);
ZEND_METHOD(Qon_Tag, getValue);
/* The defaults in the argument info serve reflection and named arguments; a positional call that
   omits them relies on the method body. That body therefore repeats them: a null separator becomes
   "-", lowercase starts as true and replace as a null pointer. A changed default has to be changed
   in both places. */
ZEND_METHOD(Qon_Tag, friendlyTitle);
ZEND_METHOD(Qon_Tag, getDocType);


/* Ties each PHP method name to its C handler, argument info and flags. All entries are public and
   none is static, so the handlers can count on an object in ZEND_THIS. The engine reads entries
   until the ZEND_FE_END marker, which must stay last. */
static const zend_function_entry class_Qon_Tag_methods[] = {
	ZEND_ME(Qon_Tag, getDi, arginfo_class_Qon_Tag_getDi, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, getValues, arginfo_class_Qon_Tag_getValues, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, setDocType, arginfo_class_Qon_Tag_setDocType, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, setTitle, arginfo_class_Qon_Tag_setTitle, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, getTitle, arginfo_class_Qon_Tag_getTitle, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, setTitleSeparator, arginfo_class_Qon_Tag_setTitleSeparator, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, getTitleSeparator, arginfo_class_Qon_Tag_getTitleSeparator, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, setMeta, arginfo_class_Qon_Tag_setMeta, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, getMeta, arginfo_class_Qon_Tag_getMeta, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, setEscape, arginfo_class_Qon_Tag_setEscape, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, __construct, arginfo_class_Qon_Tag___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, appendTitle, arginfo_class_Qon_Tag_appendTitle, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, prependTitle, arginfo_class_Qon_Tag_prependTitle, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, addMeta, arginfo_class_Qon_Tag_addMeta, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, textField, arginfo_class_Qon_Tag_textField, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, passwordField, arginfo_class_Qon_Tag_passwordField, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, hiddenField, arginfo_class_Qon_Tag_hiddenField, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, fileField, arginfo_class_Qon_Tag_fileField, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, submitButton, arginfo_class_Qon_Tag_submitButton, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, button, arginfo_class_Qon_Tag_button, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, checkField, arginfo_class_Qon_Tag_checkField, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, radioField, arginfo_class_Qon_Tag_radioField, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, input, arginfo_class_Qon_Tag_input, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, form, arginfo_class_Qon_Tag_form, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, endForm, arginfo_class_Qon_Tag_endForm, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, textArea, arginfo_class_Qon_Tag_textArea, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, image, arginfo_class_Qon_Tag_image, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, img, arginfo_class_Qon_Tag_img, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, linkTo, arginfo_class_Qon_Tag_linkTo, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, a, arginfo_class_Qon_Tag_a, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, link, arginfo_class_Qon_Tag_link, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, script, arginfo_class_Qon_Tag_script, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, style, arginfo_class_Qon_Tag_style, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, meta, arginfo_class_Qon_Tag_meta, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, select, arginfo_class_Qon_Tag_select, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, tagHtml, arginfo_class_Qon_Tag_tagHtml, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, endTag, arginfo_class_Qon_Tag_endTag, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, prepareTag, arginfo_class_Qon_Tag_prepareTag, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, hasValue, arginfo_class_Qon_Tag_hasValue, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, setValue, arginfo_class_Qon_Tag_setValue, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, setValues, arginfo_class_Qon_Tag_setValues, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, getValue, arginfo_class_Qon_Tag_getValue, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, friendlyTitle, arginfo_class_Qon_Tag_friendlyTitle, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Tag, getDocType, arginfo_class_Qon_Tag_getDocType, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Registers the class, then adds its constants and properties to the entry the engine returns. It
   belongs in module startup and must run once per process, since the strings are allocated to
   persist beyond a request. It is static, so it can be called only from a source file that
   includes this header. */
static zend_class_entry *register_class_Qon_Tag(void)
{
	/* ce is only a template on the stack; the engine copies it during registration. Everything
	   afterwards must go through class_entry, as changes to ce would no longer have an effect. */
	zend_class_entry ce, *class_entry;

	/* The namespace and the short name are joined here, so PHP code sees the class as Qon\Tag. */
	INIT_NS_CLASS_ENTRY(ce, "Qon", "Tag", class_Qon_Tag_methods);
	/* NULL means there is no parent class. No final or abstract flag is added afterwards, so PHP
	   code can both create and extend the class, which is why select has to allow for overridden
	   methods. */
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	/* The document type constants run from 1 to 11 without gaps, the HTML names taking 1 to 5 and
	   the XHTML names 6 to 11. They are public, so renumbering them would change the meaning of
	   numbers that scripts have stored. */
	zval const_HTML32_value;
	ZVAL_LONG(&const_HTML32_value, 1);
	/* sizeof counts the closing NUL, so 1 is taken off: sizeof("HTML32") is 7 and the name length
	   is 6. The final 1 asks for persistent memory, because the class lives longer than any
	   request. */
	zend_string *const_HTML32_name = zend_string_init_interned("HTML32", sizeof("HTML32") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_HTML32_name, &const_HTML32_value, ZEND_ACC_PUBLIC, NULL);
	/* Drops this function's hold on the name; the class keeps what it needs. For an interned
	   string the release does nothing, so the call is correct in either case. */
	zend_string_release(const_HTML32_name);

	zval const_HTML401_STRICT_value;
	ZVAL_LONG(&const_HTML401_STRICT_value, 2);
	zend_string *const_HTML401_STRICT_name = zend_string_init_interned("HTML401_STRICT", sizeof("HTML401_STRICT") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_HTML401_STRICT_name, &const_HTML401_STRICT_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_HTML401_STRICT_name);

	zval const_HTML401_TRANSITIONAL_value;
	ZVAL_LONG(&const_HTML401_TRANSITIONAL_value, 3);
	zend_string *const_HTML401_TRANSITIONAL_name = zend_string_init_interned("HTML401_TRANSITIONAL", sizeof("HTML401_TRANSITIONAL") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_HTML401_TRANSITIONAL_name, &const_HTML401_TRANSITIONAL_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_HTML401_TRANSITIONAL_name);

	zval const_HTML401_FRAMESET_value;
	ZVAL_LONG(&const_HTML401_FRAMESET_value, 4);
	zend_string *const_HTML401_FRAMESET_name = zend_string_init_interned("HTML401_FRAMESET", sizeof("HTML401_FRAMESET") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_HTML401_FRAMESET_name, &const_HTML401_FRAMESET_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_HTML401_FRAMESET_name);

	/* The docType property below starts with the same number 5, written there as a literal. If
	   this value changes, that default has to change with it. */
	zval const_HTML5_value;
	ZVAL_LONG(&const_HTML5_value, 5);
	zend_string *const_HTML5_name = zend_string_init_interned("HTML5", sizeof("HTML5") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_HTML5_name, &const_HTML5_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_HTML5_name);

	/* The XHTML group begins here with 6, directly after HTML5, in the same strict, transitional,
	   frameset order as the 4.01 constants. */
	zval const_XHTML10_STRICT_value;
	ZVAL_LONG(&const_XHTML10_STRICT_value, 6);
	zend_string *const_XHTML10_STRICT_name = zend_string_init_interned("XHTML10_STRICT", sizeof("XHTML10_STRICT") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_XHTML10_STRICT_name, &const_XHTML10_STRICT_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_XHTML10_STRICT_name);

	zval const_XHTML10_TRANSITIONAL_value;
	ZVAL_LONG(&const_XHTML10_TRANSITIONAL_value, 7);
	zend_string *const_XHTML10_TRANSITIONAL_name = zend_string_init_interned("XHTML10_TRANSITIONAL", sizeof("XHTML10_TRANSITIONAL") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_XHTML10_TRANSITIONAL_name, &const_XHTML10_TRANSITIONAL_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_XHTML10_TRANSITIONAL_name);

	zval const_XHTML10_FRAMESET_value;
	ZVAL_LONG(&const_XHTML10_FRAMESET_value, 8);
	zend_string *const_XHTML10_FRAMESET_name = zend_string_init_interned("XHTML10_FRAMESET", sizeof("XHTML10_FRAMESET") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_XHTML10_FRAMESET_name, &const_XHTML10_FRAMESET_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_XHTML10_FRAMESET_name);

	zval const_XHTML11_value;
	ZVAL_LONG(&const_XHTML11_value, 9);
	zend_string *const_XHTML11_name = zend_string_init_interned("XHTML11", sizeof("XHTML11") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_XHTML11_name, &const_XHTML11_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_XHTML11_name);

	zval const_XHTML20_value;
	ZVAL_LONG(&const_XHTML20_value, 10);
	zend_string *const_XHTML20_name = zend_string_init_interned("XHTML20", sizeof("XHTML20") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_XHTML20_name, &const_XHTML20_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_XHTML20_name);

	/* Takes the last number, 11, and so does not sit beside HTML5, which is 5. A range test for
	   XHTML has to reach from 6 up to this value. */
	zval const_XHTML5_value;
	ZVAL_LONG(&const_XHTML5_value, 11);
	zend_string *const_XHTML5_name = zend_string_init_interned("XHTML5", sizeof("XHTML5") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_XHTML5_name, &const_XHTML5_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_XHTML5_name);

	/* The properties are declared without a type and as protected, so subclasses can read and
	   replace them but outside code cannot. With no parent class, their slots follow the order of
	   declaration from di at 0 to escape at 6; reordering the blocks moves the slots. */
	zval property_di_default_value;
	ZVAL_NULL(&property_di_default_value);
	zend_string *property_di_name = zend_string_init("di", sizeof("di") - 1, 1);
	zend_declare_property_ex(class_entry, property_di_name, &property_di_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_di_name);

	/* Starts as null rather than an empty array, so code that reads it must cope with null until
	   something is stored. */
	zval property_values_default_value;
	ZVAL_NULL(&property_values_default_value);
	zend_string *property_values_name = zend_string_init("values", sizeof("values") - 1, 1);
	zend_declare_property_ex(class_entry, property_values_name, &property_values_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_values_name);

	/* A new object starts with 5, the value of HTML5, until another type is set. */
	zval property_docType_default_value;
	ZVAL_LONG(&property_docType_default_value, 5);
	zend_string *property_docType_name = zend_string_init("docType", sizeof("docType") - 1, 1);
	zend_declare_property_ex(class_entry, property_docType_name, &property_docType_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_docType_name);

	zval property_title_default_value;
	ZVAL_NULL(&property_title_default_value);
	zend_string *property_title_name = zend_string_init("title", sizeof("title") - 1, 1);
	zend_declare_property_ex(class_entry, property_title_name, &property_title_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_title_name);

	zval property_titleSeparator_default_value;
	/* A string default of an internal class must be in persistent memory, hence the final 1. The
	   class takes over this reference, so only the property name is released below; releasing the
	   value too would leave the class with a dangling default. */
	zend_string *property_titleSeparator_default_value_str = zend_string_init(" - ", strlen(" - "), 1);
	ZVAL_STR(&property_titleSeparator_default_value, property_titleSeparator_default_value_str);
	zend_string *property_titleSeparator_name = zend_string_init("titleSeparator", sizeof("titleSeparator") - 1, 1);
	zend_declare_property_ex(class_entry, property_titleSeparator_name, &property_titleSeparator_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_titleSeparator_name);

	zval property_meta_default_value;
	ZVAL_NULL(&property_meta_default_value);
	zend_string *property_meta_name = zend_string_init("meta", sizeof("meta") - 1, 1);
	zend_declare_property_ex(class_entry, property_meta_name, &property_meta_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_meta_name);

	/* Escaping starts switched on for every new object. As the property is untyped, the engine
	   does not force later values to be booleans. */
	zval property_escape_default_value;
	ZVAL_TRUE(&property_escape_default_value);
	zend_string *property_escape_name = zend_string_init("escape", sizeof("escape") - 1, 1);
	zend_declare_property_ex(class_entry, property_escape_name, &property_escape_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_escape_name);

	/* By now all constants and properties are declared, so the caller receives a complete entry
	   that it can keep for later class checks or object creation. */
	return class_entry;
}
