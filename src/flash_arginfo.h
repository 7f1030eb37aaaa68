/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 0c629a2515767592be625914698fc3e916f3613b */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Flash_setOptions, 0, 0, 1)
	ZEND_ARG_INFO(0, options)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Flash___construct, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, options, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Flash_getOption, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, key, IS_STRING, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, defaultValue, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Flash_getMessages, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, remove, _IS_BOOL, 0, "true")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Flash_getMessage, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, type, IS_STRING, 0)
	ZEND_ARG_INFO(0, messages)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Flash_message, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, type, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, message, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Flash_success, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, message, IS_STRING, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Flash_ok arginfo_class_Qon_Flash_success

#define arginfo_class_Qon_Flash_info arginfo_class_Qon_Flash_success

#define arginfo_class_Qon_Flash_notice arginfo_class_Qon_Flash_success

#define arginfo_class_Qon_Flash_warning arginfo_class_Qon_Flash_success

#define arginfo_class_Qon_Flash_alert arginfo_class_Qon_Flash_success

#define arginfo_class_Qon_Flash_danger arginfo_class_Qon_Flash_success

#define arginfo_class_Qon_Flash_error arginfo_class_Qon_Flash_success


ZEND_METHOD(Qon_Flash, setOptions);
ZEND_METHOD(Qon_Flash, __construct);
ZEND_METHOD(Qon_Flash, getOption);
ZEND_METHOD(Qon_Flash, getMessages);
ZEND_METHOD(Qon_Flash, getMessage);
ZEND_METHOD(Qon_Flash, message);
ZEND_METHOD(Qon_Flash, success);
ZEND_METHOD(Qon_Flash, ok);
ZEND_METHOD(Qon_Flash, info);
ZEND_METHOD(Qon_Flash, notice);
ZEND_METHOD(Qon_Flash, warning);
ZEND_METHOD(Qon_Flash, alert);
ZEND_METHOD(Qon_Flash, danger);
ZEND_METHOD(Qon_Flash, error);


/* The seven methods from ok to error use argument info names that are macros for that of success,
   so a change to its signature reaches them all. ZEND_FE_END marks where the engine stops reading
   and must stay last. */
static const zend_function_entry class_Qon_Flash_methods[] = {
	ZEND_ME(Qon_Flash, setOptions, arginfo_class_Qon_Flash_setOptions, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Flash, __construct, arginfo_class_Qon_Flash___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Flash, getOption, arginfo_class_Qon_Flash_getOption, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Flash, getMessages, arginfo_class_Qon_Flash_getMessages, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Flash, getMessage, arginfo_class_Qon_Flash_getMessage, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Flash, message, arginfo_class_Qon_Flash_message, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Flash, success, arginfo_class_Qon_Flash_success, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Flash, ok, arginfo_class_Qon_Flash_ok, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Flash, info, arginfo_class_Qon_Flash_info, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Flash, notice, arginfo_class_Qon_Flash_notice, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Flash, warning, arginfo_class_Qon_Flash_warning, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Flash, alert, arginfo_class_Qon_Flash_alert, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Flash, danger, arginfo_class_Qon_Flash_danger, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Flash, error, arginfo_class_Qon_Flash_error, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Creates the class and declares its three protected properties, then returns the entry.
   QON_CLASS(Flash) looks up the options property on the class, so this has to run before it. */
static zend_class_entry *register_class_Qon_Flash(void)
{
	zend_class_entry ce, *class_entry;

	/* Fills a temporary entry on the stack with the name Qon\Flash and the method table.
	   Registration copies it, so the properties below are declared on class_entry, not on ce. */
	INIT_NS_CLASS_ENTRY(ce, "Qon", "Flash", class_Qon_Flash_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	zval property_session_default_value;
	/* Stays null until the constructor stores the session service; the tag property below works
	   the same way. */
	ZVAL_NULL(&property_session_default_value);
	/* Persistent memory is requested by the final 1, since the class lives across requests. The
	   length leaves out the closing zero: sizeof("session") is 8, so 7 bytes are copied. */
	zend_string *property_session_name = zend_string_init("session", sizeof("session") - 1, 1);
	zend_declare_property_ex(class_entry, property_session_name, &property_session_default_value, ZEND_ACC_PROTECTED, NULL);
	/* Drops this function's own reference once the declaration is done. */
	zend_string_release(property_session_name);

	zval property_tag_default_value;
	ZVAL_NULL(&property_tag_default_value);
	zend_string *property_tag_name = zend_string_init("tag", sizeof("tag") - 1, 1);
	zend_declare_property_ex(class_entry, property_tag_name, &property_tag_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_tag_name);

	zval property_options_default_value;
	/* The null is a signal: create_flash puts the default table only into a slot that holds null.
	   The table cannot be declared here, because the engine does not accept arrays as property
	   defaults of internal classes. */
	ZVAL_NULL(&property_options_default_value);
	zend_string *property_options_name = zend_string_init("options", sizeof("options") - 1, 1);
	/* The name must stay equal to the options_name interned in QON_CLASS(Flash), which uses it to
	   find the slot offset. */
	zend_declare_property_ex(class_entry, property_options_name, &property_options_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_options_name);

	return class_entry;
}
