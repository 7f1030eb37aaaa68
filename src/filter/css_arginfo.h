/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 448b2ef3486cde564164ba7510491c5147df4315 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Filter_Css_sanitize, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, css, IS_STRING, 0)
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Filter_Css, sanitize);


/* PHP reads this table entry by entry until it meets the empty ZEND_FE_END row, so a new method
   must go above that row. */
static const zend_function_entry class_Qon_Filter_Css_methods[] = {
	ZEND_ME(Qon_Filter_Css, sanitize, arginfo_class_Qon_Filter_Css_sanitize, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Builds the class in two stages: the engine first turns a local template into a registered class,
   then the constants are added to the entry it hands back. Registration belongs in module startup,
   once per process. */
static zend_class_entry *register_class_Qon_Filter_Css(void)
{
	zend_class_entry ce, *class_entry;

	/* Fills only the local template. The namespace and the short name are joined with a backslash,
	   so scripts see Qon\Filter\Css. */
	INIT_NS_CLASS_ENTRY(ce, "Qon\\Filter", "Css", class_Qon_Filter_Css_methods);
	/* The engine makes its own entry from the template, so everything below must work on
	   class_entry and not on ce. NULL means no parent class. */
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	/* The constants count from 1, while the State enum in minify_css.cpp lists the same states
	   from 0: FREE is 1 here and State::Free is 0 there. The two sets of numbers are not
	   interchangeable. */
	zval const_FREE_value;
	ZVAL_LONG(&const_FREE_value, 1);
	zend_string *const_FREE_name = zend_string_init_interned("FREE", sizeof("FREE") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_FREE_name, &const_FREE_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_FREE_name);

	zval const_ATRULE_value;
	ZVAL_LONG(&const_ATRULE_value, 2);
	zend_string *const_ATRULE_name = zend_string_init_interned("ATRULE", sizeof("ATRULE") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_ATRULE_name, &const_ATRULE_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_ATRULE_name);

	zval const_SELECTOR_value;
	ZVAL_LONG(&const_SELECTOR_value, 3);
	zend_string *const_SELECTOR_name = zend_string_init_interned("SELECTOR", sizeof("SELECTOR") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_SELECTOR_name, &const_SELECTOR_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_SELECTOR_name);

	zval const_BLOCK_value;
	ZVAL_LONG(&const_BLOCK_value, 4);
	zend_string *const_BLOCK_name = zend_string_init_interned("BLOCK", sizeof("BLOCK") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_BLOCK_name, &const_BLOCK_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_BLOCK_name);

	zval const_DECLARATION_value;
	ZVAL_LONG(&const_DECLARATION_value, 5);
	zend_string *const_DECLARATION_name = zend_string_init_interned("DECLARATION", sizeof("DECLARATION") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_DECLARATION_name, &const_DECLARATION_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_DECLARATION_name);

	zval const_COMMENT_value;
	ZVAL_LONG(&const_COMMENT_value, 6);
	zend_string *const_COMMENT_name = zend_string_init_interned("COMMENT", sizeof("COMMENT") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_COMMENT_name, &const_COMMENT_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_COMMENT_name);

	return class_entry;
}
