/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 7ef07ce0387bebc0bec199a4bb46770a7cbb665b */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_ModuleInterface_registerAutoloaders, 0, 0, 0)
	ZEND_ARG_OBJ_INFO_WITH_DEFAULT_VALUE(0, loader, Qon\\Loader, 1, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_ModuleInterface_registerServices, 0, 0, 1)
	ZEND_ARG_OBJ_INFO(0, di, Qon\\Di, 0)
ZEND_END_ARG_INFO()




static const zend_function_entry class_Qon_Mvc_ModuleInterface_methods[] = {
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Mvc_ModuleInterface, registerAutoloaders, arginfo_class_Qon_Mvc_ModuleInterface_registerAutoloaders, ZEND_ACC_PUBLIC|ZEND_ACC_ABSTRACT)
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Mvc_ModuleInterface, registerServices, arginfo_class_Qon_Mvc_ModuleInterface_registerServices, ZEND_ACC_PUBLIC|ZEND_ACC_ABSTRACT)
	ZEND_FE_END
};

/* Fills a class entry on the stack and registers it as an interface. The engine copies it into an
   entry of its own, so callers must keep the returned pointer, since ce is gone once this function
   returns. */
static zend_class_entry *register_class_Qon_Mvc_ModuleInterface(void)
{
	zend_class_entry ce, *class_entry;

	/* The macro joins the namespace and the short name with a backslash. Both entries of the
	   method table are abstract, so a concrete class has to implement the two of them. */
	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc", "ModuleInterface", class_Qon_Mvc_ModuleInterface_methods);
	class_entry = zend_register_internal_interface(&ce);

	return class_entry;
}
