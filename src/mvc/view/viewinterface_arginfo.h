/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: ff98d9da0c2b481c6519fa1ab75f84c2a4195d66 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_View_ViewInterface_getEngines, 0, 0, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_View_ViewInterface_render, 0, 0, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, file, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, data, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()




static const zend_function_entry class_Qon_Mvc_View_ViewInterface_methods[] = {
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Mvc_View_ViewInterface, getEngines, arginfo_class_Qon_Mvc_View_ViewInterface_getEngines, ZEND_ACC_PUBLIC|ZEND_ACC_ABSTRACT)
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Mvc_View_ViewInterface, render, arginfo_class_Qon_Mvc_View_ViewInterface_render, ZEND_ACC_PUBLIC|ZEND_ACC_ABSTRACT)
	ZEND_FE_END
};

/* Takes no parent entry, but has to run before any class that implements the interface is
   registered, as Qon\Mvc\View does with the entry returned here. */
static zend_class_entry *register_class_Qon_Mvc_View_ViewInterface(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc\\View", "ViewInterface", class_Qon_Mvc_View_ViewInterface_methods);
	/* Registers an interface and not a class, so it cannot be instantiated. The method table holds
	   abstract entries alone: an implementing class must provide getEngines() and render() with
	   compatible parameters. */
	class_entry = zend_register_internal_interface(&ce);

	return class_entry;
}
