/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 4d18181ee54cda96e93139b78b801f17b3b07f68 */




static const zend_function_entry class_Qon_Validation_Validator_File_methods[] = {
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Validation_Validator_File(zend_class_entry *class_entry_Qon_Validation_Validator)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Validation\\Validator", "File", class_Qon_Validation_Validator_File_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Validation_Validator);

	return class_entry;
}
