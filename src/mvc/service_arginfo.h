/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 55770b42225c8a117e1f515c0d7c920ec946fe3a */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Service_setModel, 0, 0, 1)
	ZEND_ARG_INFO(0, model)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Service_getModel, 0, 0, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Service___call, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, method, IS_STRING, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, arguments, "null")
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Mvc_Service, setModel);
ZEND_METHOD(Qon_Mvc_Service, getModel);
ZEND_METHOD(Qon_Mvc_Service, __call);


/* The engine reads this table up to the ZEND_FE_END sentinel, so a new method must stand before
   it. */
static const zend_function_entry class_Qon_Mvc_Service_methods[] = {
	ZEND_ME(Qon_Mvc_Service, setModel, arginfo_class_Qon_Mvc_Service_setModel, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Service, getModel, arginfo_class_Qon_Mvc_Service_getModel, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Service, __call, arginfo_class_Qon_Mvc_Service___call, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* The parent's entry has to be registered before this runs, because its methods and properties are
   inherited during registration. */
static zend_class_entry *register_class_Qon_Mvc_Service(zend_class_entry *class_entry_Qon_Di_Access)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc", "Service", class_Qon_Mvc_Service_methods);
	/* `ce` is a template on the stack; the entry returned here is the lasting one, so later
	   changes go to class_entry. */
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Di_Access);
	/* Makes `new` on the class itself an Error although no method is abstract; a concrete subclass
	   can still be created. */
	class_entry->ce_flags |= ZEND_ACC_ABSTRACT;

	zval property_model_default_value;
	ZVAL_NULL(&property_model_default_value);
	/* The last argument, 1, asks for persistent memory: the class outlives a request, and request
	   memory would not. */
	zend_string *property_model_name = zend_string_init("model", sizeof("model") - 1, 1);
	zend_declare_property_ex(class_entry, property_model_name, &property_model_default_value, ZEND_ACC_PROTECTED, NULL);
	/* Gives up only the local reference; the declaration has taken its own. */
	zend_string_release(property_model_name);

	return class_entry;
}
