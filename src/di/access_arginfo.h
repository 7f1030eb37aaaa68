/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 75700dc564bff28ad519da95240c8f16ff6ad88d */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Di_Access___get, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, property, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Di_Access___set, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, property, IS_STRING, 0)
	ZEND_ARG_INFO(0, value)
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Di_Access, __get);
ZEND_METHOD(Qon_Di_Access, __set);


static const zend_function_entry class_Qon_Di_Access_methods[] = {
	ZEND_ME(Qon_Di_Access, __get, arginfo_class_Qon_Di_Access___get, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Di_Access, __set, arginfo_class_Qon_Di_Access___set, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Di_Access(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Di", "Access", class_Qon_Di_Access_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	zval property_di_default_value;
	ZVAL_NULL(&property_di_default_value);
	/* The final 1 makes the name persistent, because the class entry that will hold it outlives a
	   single request. The release further down gives up just the local reference. */
	zend_string *property_di_name = zend_string_init("di", sizeof("di") - 1, 1);
	/* Starts as null, which container() does not accept as a Qon\Di, so the first access through
	   __get or __set fetches the default container and stores it here. Being protected, `di` read
	   from outside lands in __get. */
	zend_declare_property_ex(class_entry, property_di_name, &property_di_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_di_name);

	return class_entry;
}
