/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: a30947e92ac68f45115dbc63c0e0e5bb1fe66e36 */

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Validation_Validator_With_validate, 0, 2, _IS_BOOL, 0)
	ZEND_ARG_OBJ_INFO(0, validation, Qon\\Validation, 0)
	ZEND_ARG_TYPE_INFO(0, field, IS_STRING, 0)
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Validation_Validator_With, validate);


/* Registration reads entries until it meets the empty one made by ZEND_FE_END, so new methods go
   above it. */
static const zend_function_entry class_Qon_Validation_Validator_With_methods[] = {
	ZEND_ME(Qon_Validation_Validator_With, validate, arginfo_class_Qon_Validation_Validator_With_validate, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* The parent's class entry is an argument, so Validator has to be registered before this runs. */
static zend_class_entry *register_class_Qon_Validation_Validator_With(zend_class_entry *class_entry_Qon_Validation_Validator)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Validation\\Validator", "With", class_Qon_Validation_Validator_With_methods);
	/* The child gets Validator's has, get, set and getOptions by inheritance, while its own
	   validate takes the place of the abstract one. */
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Validation_Validator);

	return class_entry;
}
