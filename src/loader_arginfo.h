/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 37597a6fad7779c1cb6ede109fafbc0ecee345d2 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Loader___construct, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, prefixes, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Loader_register, 0, 0, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Loader_addNamespace, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, prefix, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, baseDir, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, prepend, _IS_BOOL, 0, "false")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Loader_loadClass, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, className, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Loader_loadMappedFile, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, prefix, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, relativeClass, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Loader_requireFile, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, file, IS_STRING, 0)
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Loader, __construct);
ZEND_METHOD(Qon_Loader, register);
ZEND_METHOD(Qon_Loader, addNamespace);
ZEND_METHOD(Qon_Loader, loadClass);
ZEND_METHOD(Qon_Loader, loadMappedFile);
ZEND_METHOD(Qon_Loader, requireFile);


/* Binds each PHP method name to its handler, argument info and visibility. loadMappedFile and
   requireFile are protected, so outside code cannot call them but a subclass can override them.
   The engine reads entries until ZEND_FE_END, which must stay last. */
static const zend_function_entry class_Qon_Loader_methods[] = {
	ZEND_ME(Qon_Loader, __construct, arginfo_class_Qon_Loader___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Loader, register, arginfo_class_Qon_Loader_register, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Loader, addNamespace, arginfo_class_Qon_Loader_addNamespace, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Loader, loadClass, arginfo_class_Qon_Loader_loadClass, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Loader, loadMappedFile, arginfo_class_Qon_Loader_loadMappedFile, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Loader, requireFile, arginfo_class_Qon_Loader_requireFile, ZEND_ACC_PROTECTED)
	ZEND_FE_END
};

/* Registers the class without a parent and returns the engine's entry for it. Internal classes are
   registered while the module starts, before any request runs, so nothing here may use request
   memory. */
static zend_class_entry *register_class_Qon_Loader(void)
{
	zend_class_entry ce, *class_entry;

	/* Joins the two names to Qon\Loader in the local ce, which is just a template: the pointer
	   returned by the registration is the one to use afterwards. */
	INIT_NS_CLASS_ENTRY(ce, "Qon", "Loader", class_Qon_Loader_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	zval property_prefixes_default_value;
	ZVAL_NULL(&property_prefixes_default_value);
	/* The final 1 asks for persistent memory, as the class outlives each request. sizeof counts
	   the closing NUL, so 9 - 1 gives the 8 bytes of the name. */
	zend_string *property_prefixes_name = zend_string_init("prefixes", sizeof("prefixes") - 1, 1);
	zend_declare_property_ex(class_entry, property_prefixes_name, &property_prefixes_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_prefixes_name);

	return class_entry;
}
