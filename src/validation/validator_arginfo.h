/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: fe94a529a500598a59e0b8ee250597ee717d7b86 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Validation_Validator___construct, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, options, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Validation_Validator_validate, 0, 0, 2)
	ZEND_ARG_OBJ_INFO(0, validation, Qon\\Validation, 0)
	ZEND_ARG_TYPE_INFO(0, field, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Validation_Validator_has, 0, 1, _IS_BOOL, 0)
	ZEND_ARG_INFO(0, key)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Validation_Validator_get, 0, 0, 1)
	ZEND_ARG_INFO(0, key)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, defaultValue, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Validation_Validator_set, 0, 0, 2)
	ZEND_ARG_INFO(0, key)
	ZEND_ARG_INFO(0, value)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Validation_Validator_getOptions, 0, 0, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, keys, "Qon\\Validation\\Validator::ALL")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, options, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Validation_Validator, __construct);
/* validate has no prototype in this list: it is abstract in this class, so there is no C function
   body to declare for it. */
ZEND_METHOD(Qon_Validation_Validator, has);
ZEND_METHOD(Qon_Validation_Validator, get);
ZEND_METHOD(Qon_Validation_Validator, set);
ZEND_METHOD(Qon_Validation_Validator, getOptions);


/* The validate entry carries argument info but no handler, as ZEND_ABSTRACT_ME_WITH_FLAGS stores a
   null function pointer. A concrete subclass must supply its own. */
static const zend_function_entry class_Qon_Validation_Validator_methods[] = {
	ZEND_ME(Qon_Validation_Validator, __construct, arginfo_class_Qon_Validation_Validator___construct, ZEND_ACC_PUBLIC)
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Validation_Validator, validate, arginfo_class_Qon_Validation_Validator_validate, ZEND_ACC_PUBLIC|ZEND_ACC_ABSTRACT)
	ZEND_ME(Qon_Validation_Validator, has, arginfo_class_Qon_Validation_Validator_has, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Validation_Validator, get, arginfo_class_Qon_Validation_Validator_get, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Validation_Validator, set, arginfo_class_Qon_Validation_Validator_set, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Validation_Validator, getOptions, arginfo_class_Qon_Validation_Validator_getOptions, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Run this before the registration of any concrete validator, because those functions take the
   class entry returned here as their parent. */
static zend_class_entry *register_class_Qon_Validation_Validator(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Validation", "Validator", class_Qon_Validation_Validator_methods);
	/* NULL means there is no parent class. The engine copies the stack variable ce into a lasting
	   entry, so later changes must go through the returned pointer and not through ce. */
	class_entry = zend_register_internal_class_ex(&ce, NULL);
	/* Marks the class itself abstract, so "new" on it throws an Error; only subclasses can be
	   instantiated. */
	class_entry->ce_flags |= ZEND_ACC_ABSTRACT;

	/* ALL is 0 and serves as the default of the keys argument of getOptions, where the argument
	   info names it as text. Renaming the constant means changing that text too. */
	zval const_ALL_value;
	ZVAL_LONG(&const_ALL_value, 0);
	/* The last argument asks for persistent memory, since an internal class outlives a single
	   request. sizeof counts the closing NUL, hence the minus one: "ALL" gives 4 - 1 = 3. */
	zend_string *const_ALL_name = zend_string_init_interned("ALL", sizeof("ALL") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_ALL_name, &const_ALL_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_ALL_name);

	/* NUMERIC is 1, distinct from ALL (0) and STRINGS (2), so the three can be told apart by
	   value. */
	zval const_NUMERIC_value;
	ZVAL_LONG(&const_NUMERIC_value, 1);
	zend_string *const_NUMERIC_name = zend_string_init_interned("NUMERIC", sizeof("NUMERIC") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_NUMERIC_name, &const_NUMERIC_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_NUMERIC_name);

	zval const_STRINGS_value;
	ZVAL_LONG(&const_STRINGS_value, 2);
	zend_string *const_STRINGS_name = zend_string_init_interned("STRINGS", sizeof("STRINGS") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_STRINGS_name, &const_STRINGS_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_STRINGS_name);

	/* The declared default is null although the constructor's options argument defaults to an
	   empty array. An object whose options were never written therefore reads null here, not []. */
	zval property_options_default_value;
	ZVAL_NULL(&property_options_default_value);
	zend_string *property_options_name = zend_string_init("options", sizeof("options") - 1, 1);
	/* Protected lets subclasses reach the property directly, while outside PHP code has to use the
	   public methods. */
	zend_declare_property_ex(class_entry, property_options_name, &property_options_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_options_name);

	return class_entry;
}
