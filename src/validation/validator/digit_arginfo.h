/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 55f54600e6483fc82c29886c27d7858d8ad7daf1 */

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Validation_Validator_Digit_validate, 0, 2, _IS_BOOL, 0)
	ZEND_ARG_OBJ_INFO(0, validation, Qon\\Validation, 0)
	ZEND_ARG_TYPE_INFO(0, field, IS_STRING, 0)
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Validation_Validator_Digit, validate);


/* Unlike the tables of Alnum and Alpha, which hold just the end marker, this one declares a public
   validate of its own. The engine reads entries up to ZEND_FE_END, so it must stay last. */
static const zend_function_entry class_Qon_Validation_Validator_Digit_methods[] = {
	ZEND_ME(Qon_Validation_Validator_Digit, validate, arginfo_class_Qon_Validation_Validator_Digit_validate, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Validation_Validator_Digit(zend_class_entry *class_entry_Qon_Validation_Validator)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Validation\\Validator", "Digit", class_Qon_Validation_Validator_Digit_methods);
	/* The parent must be registered already, since inheritance happens here. The engine copies the
	   local ce, so callers need the returned pointer. */
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Validation_Validator);

	return class_entry;
}
