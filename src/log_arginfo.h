/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 630d03e0b5865b0739b2b093761305b7cea1404a */




static const zend_function_entry class_Qon_Log_methods[] = {
	ZEND_FE_END
};

/* Builds a class without methods whose whole content is eight string constants. Each block below
   makes the value, makes the name, declares the constant and drops the name reference, in that
   order. */
static zend_class_entry *register_class_Qon_Log(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon", "Log", class_Qon_Log_methods);
	/* The class must exist before the first constant is declared, because every declaration below
	   adds to class_entry and not to ce. */
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	zval const_EMERGENCY_value;
	/* The final 1 asks for persistent memory: the constant belongs to an internal class and
	   outlives a single request, so request memory would leave it dangling. The length leaves out
	   the terminating NUL, 9 for "emergency". */
	zend_string *const_EMERGENCY_value_str = zend_string_init("emergency", strlen("emergency"), 1);
	ZVAL_STR(&const_EMERGENCY_value, const_EMERGENCY_value_str);
	/* sizeof counts the terminating NUL, hence the minus one: sizeof("EMERGENCY") is 10 and the
	   name has 9 characters. */
	zend_string *const_EMERGENCY_name = zend_string_init_interned("EMERGENCY", sizeof("EMERGENCY") - 1, 1);
	/* The class takes over the reference to the value, so only the name is released afterwards.
	   Releasing the value as well would free a string the constant still uses. */
	zend_declare_class_constant_ex(class_entry, const_EMERGENCY_name, &const_EMERGENCY_value, ZEND_ACC_PUBLIC, NULL);
	/* Balances the reference obtained for the name; on an interned string the release does
	   nothing. */
	zend_string_release(const_EMERGENCY_name);

	zval const_ALERT_value;
	zend_string *const_ALERT_value_str = zend_string_init("alert", strlen("alert"), 1);
	ZVAL_STR(&const_ALERT_value, const_ALERT_value_str);
	zend_string *const_ALERT_name = zend_string_init_interned("ALERT", sizeof("ALERT") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_ALERT_name, &const_ALERT_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_ALERT_name);

	zval const_CRITICAL_value;
	zend_string *const_CRITICAL_value_str = zend_string_init("critical", strlen("critical"), 1);
	ZVAL_STR(&const_CRITICAL_value, const_CRITICAL_value_str);
	zend_string *const_CRITICAL_name = zend_string_init_interned("CRITICAL", sizeof("CRITICAL") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_CRITICAL_name, &const_CRITICAL_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_CRITICAL_name);

	/* Constant names are case-sensitive in PHP: code reads Log::ERROR, and the string it gets is
	   the lower-case "error". */
	zval const_ERROR_value;
	zend_string *const_ERROR_value_str = zend_string_init("error", strlen("error"), 1);
	ZVAL_STR(&const_ERROR_value, const_ERROR_value_str);
	zend_string *const_ERROR_name = zend_string_init_interned("ERROR", sizeof("ERROR") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_ERROR_name, &const_ERROR_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_ERROR_name);

	zval const_WARNING_value;
	zend_string *const_WARNING_value_str = zend_string_init("warning", strlen("warning"), 1);
	ZVAL_STR(&const_WARNING_value, const_WARNING_value_str);
	zend_string *const_WARNING_name = zend_string_init_interned("WARNING", sizeof("WARNING") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_WARNING_name, &const_WARNING_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_WARNING_name);

	zval const_NOTICE_value;
	zend_string *const_NOTICE_value_str = zend_string_init("notice", strlen("notice"), 1);
	ZVAL_STR(&const_NOTICE_value, const_NOTICE_value_str);
	zend_string *const_NOTICE_name = zend_string_init_interned("NOTICE", sizeof("NOTICE") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_NOTICE_name, &const_NOTICE_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_NOTICE_name);

	zval const_INFO_value;
	zend_string *const_INFO_value_str = zend_string_init("info", strlen("info"), 1);
	ZVAL_STR(&const_INFO_value, const_INFO_value_str);
	zend_string *const_INFO_name = zend_string_init_interned("INFO", sizeof("INFO") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_INFO_name, &const_INFO_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_INFO_name);

	/* The value is spelled like the debug() method of the logger interface, as the other seven
	   values are like theirs. Renaming a level therefore touches both the constant and the method. */
	zval const_DEBUG_value;
	zend_string *const_DEBUG_value_str = zend_string_init("debug", strlen("debug"), 1);
	ZVAL_STR(&const_DEBUG_value, const_DEBUG_value_str);
	zend_string *const_DEBUG_name = zend_string_init_interned("DEBUG", sizeof("DEBUG") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_DEBUG_name, &const_DEBUG_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_DEBUG_name);

	return class_entry;
}
