/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 56ea0cd7c11aa3b693d29f39d9ab4746b7975013 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Text_random, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, type, IS_LONG, 0, "0")
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, length, "8")
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Text, random);


/* ZEND_FE_END must stay last, since the engine walks the table until it meets that empty entry.
   Without ZEND_ACC_STATIC, random needs an instance. */
static const zend_function_entry class_Qon_Text_methods[] = {
	ZEND_ME(Qon_Text, random, arginfo_class_Qon_Text_random, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Constants attach to the entry that registration returns, so the class is registered first. Each
   number must match its case in pool(). */
static zend_class_entry *register_class_Qon_Text(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon", "Text", class_Qon_Text_methods);
	/* Registration copies the stack template ce, so later steps use the returned pointer. */
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	zval const_ALNUM_value;
	/* pool() has no case 0: ALNUM takes its default branch, as unknown types do. */
	ZVAL_LONG(&const_ALNUM_value, 0);
	/* sizeof counts the closing NUL, so 6 - 1 gives 5; the last argument asks for persistent
	   memory, which outlives a request. */
	zend_string *const_ALNUM_name = zend_string_init_interned("ALNUM", sizeof("ALNUM") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_ALNUM_name, &const_ALNUM_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_ALNUM_name);

	zval const_ALPHA_value;
	ZVAL_LONG(&const_ALPHA_value, 1);
	zend_string *const_ALPHA_name = zend_string_init_interned("ALPHA", sizeof("ALPHA") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_ALPHA_name, &const_ALPHA_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_ALPHA_name);

	zval const_HEXDEC_value;
	ZVAL_LONG(&const_HEXDEC_value, 2);
	zend_string *const_HEXDEC_name = zend_string_init_interned("HEXDEC", sizeof("HEXDEC") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_HEXDEC_name, &const_HEXDEC_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_HEXDEC_name);

	zval const_NUMERIC_value;
	/* Ten digits make random()'s limit 256 - 6 = 250, so bytes 250 to 255 are redrawn. */
	ZVAL_LONG(&const_NUMERIC_value, 3);
	zend_string *const_NUMERIC_name = zend_string_init_interned("NUMERIC", sizeof("NUMERIC") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_NUMERIC_name, &const_NUMERIC_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_NUMERIC_name);

	zval const_NOZERO_value;
	/* substr(1, 9) skips "0", leaving nine characters and a limit of 252. */
	ZVAL_LONG(&const_NOZERO_value, 4);
	zend_string *const_NOZERO_name = zend_string_init_interned("NOZERO", sizeof("NOZERO") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_NOZERO_name, &const_NOZERO_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_NOZERO_name);

	return class_entry;
}
