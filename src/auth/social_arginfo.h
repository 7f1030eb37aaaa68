/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 98848745390e878f074464c85e768ab541a95407 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Social_getAdapter, 0, 0, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Social___construct, 0, 0, 1)
	ZEND_ARG_OBJ_INFO(0, adapter, Qon\\Auth\\Social\\SocialInterface, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Auth_Social_authenticate arginfo_class_Qon_Auth_Social_getAdapter

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Social_get, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, key, IS_STRING, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, defaultValue, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Social___call, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, method, IS_STRING, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, arguments, "null")
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Auth_Social, getAdapter);
/* Its argument info requires an object of the SocialInterface type, named as a string, so this
   header does not need that interface's class entry. */
ZEND_METHOD(Qon_Auth_Social, __construct);
ZEND_METHOD(Qon_Auth_Social, authenticate);
ZEND_METHOD(Qon_Auth_Social, get);
/* The engine calls this for methods the class does not define, passing the method name and an
   array of arguments. The null default matters only when __call is invoked directly. */
ZEND_METHOD(Qon_Auth_Social, __call);


/* authenticate borrows the empty argument info of getAdapter. The order of entries has no effect
   on lookup, but the terminator must come last. */
static const zend_function_entry class_Qon_Auth_Social_methods[] = {
	ZEND_ME(Qon_Auth_Social, getAdapter, arginfo_class_Qon_Auth_Social_getAdapter, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Social, __construct, arginfo_class_Qon_Auth_Social___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Social, authenticate, arginfo_class_Qon_Auth_Social_authenticate, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Social, get, arginfo_class_Qon_Auth_Social_get, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Social, __call, arginfo_class_Qon_Auth_Social___call, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Auth_Social(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Auth", "Social", class_Qon_Auth_Social_methods);
	/* NULL means there is no parent class. */
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	/* The property starts as null until something assigns it. */
	zval property_adapter_default_value;
	ZVAL_NULL(&property_adapter_default_value);
	/* The final 1 asks for persistent memory, as a class entry outlives a single request. */
	zend_string *property_adapter_name = zend_string_init("adapter", sizeof("adapter") - 1, 1);
	zend_declare_property_ex(class_entry, property_adapter_name, &property_adapter_default_value, ZEND_ACC_PROTECTED, NULL);
	/* Drops only the local reference; the class keeps its own to the name. */
	zend_string_release(property_adapter_name);

	return class_entry;
}
