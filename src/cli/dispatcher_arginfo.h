/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: ab360a28af91ef61c4d2d29b33d62dc91e744c6d */




static const zend_function_entry class_Qon_Cli_Dispatcher_methods[] = {
	ZEND_FE_END
};

/* Creates Qon\Cli\Dispatcher as a child of Qon\Dispatcher with an empty method table, so its
   methods all come from the parent. What sets it apart are the two protected string defaults
   declared here. */
static zend_class_entry *register_class_Qon_Cli_Dispatcher(zend_class_entry *class_entry_Qon_Dispatcher)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Cli", "Dispatcher", class_Qon_Cli_Dispatcher_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Dispatcher);

	/* The value string is persistent because class defaults outlive a request. It is not released
	   here, unlike the name, because the declared property takes it over. */
	zval property_handlers_default_value;
	zend_string *property_handlers_default_value_str = zend_string_init("Tasks", strlen("Tasks"), 1);
	ZVAL_STR(&property_handlers_default_value, property_handlers_default_value_str);
	zend_string *property_handlers_name = zend_string_init("handlers", sizeof("handlers") - 1, 1);
	/* Declared after inheritance has run, so a property of the same name in the parent has its
	   default replaced for this class only. */
	zend_declare_property_ex(class_entry, property_handlers_name, &property_handlers_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_handlers_name);

	/* A subclass can override this default, like the one above, by redeclaring the property. */
	zval property_handlerSuffix_default_value;
	zend_string *property_handlerSuffix_default_value_str = zend_string_init("Task", strlen("Task"), 1);
	ZVAL_STR(&property_handlerSuffix_default_value, property_handlerSuffix_default_value_str);
	zend_string *property_handlerSuffix_name = zend_string_init("handlerSuffix", sizeof("handlerSuffix") - 1, 1);
	zend_declare_property_ex(class_entry, property_handlerSuffix_name, &property_handlerSuffix_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_handlerSuffix_name);

	return class_entry;
}
