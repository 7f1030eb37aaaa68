/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: ea9245f927e5e76f4867e51f7de06dff20873019 */




static const zend_function_entry class_Qon_Mvc_Route_DataGenerator_Regex_methods[] = {
	ZEND_FE_END
};

/* The interface must be registered first, as its entry is passed in. */
static zend_class_entry *register_class_Qon_Mvc_Route_DataGenerator_Regex(zend_class_entry *class_entry_Qon_Mvc_Route_DataGenerator_DataGeneratorInterface)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc\\Route\\DataGenerator", "Regex", class_Qon_Mvc_Route_DataGenerator_Regex_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);
	/* Abstract, so PHP code cannot instantiate Regex itself, just a concrete subclass. */
	class_entry->ce_flags |= ZEND_ACC_ABSTRACT;
	/* The 1 is the number of interface entries that follow; it must grow with the list. */
	zend_class_implements(class_entry, 1, class_entry_Qon_Mvc_Route_DataGenerator_DataGeneratorInterface);

	return class_entry;
}
