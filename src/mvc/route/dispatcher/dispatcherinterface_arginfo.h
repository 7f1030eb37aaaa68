/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: c668398924dc524279e68cefcea26094b8ca458e */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Route_Dispatcher_DispatcherInterface_dispatch, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, httpMethod, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, uri, IS_STRING, 0)
ZEND_END_ARG_INFO()




static const zend_function_entry class_Qon_Mvc_Route_Dispatcher_DispatcherInterface_methods[] = {
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Mvc_Route_Dispatcher_DispatcherInterface, dispatch, arginfo_class_Qon_Mvc_Route_Dispatcher_DispatcherInterface_dispatch, ZEND_ACC_PUBLIC|ZEND_ACC_ABSTRACT)
	ZEND_FE_END
};

/* Belongs to module startup: an internal interface lasts as long as the process, and its name can
   be registered only once. */
static zend_class_entry *register_class_Qon_Mvc_Route_Dispatcher_DispatcherInterface(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc\\Route\\Dispatcher", "DispatcherInterface", class_Qon_Mvc_Route_Dispatcher_DispatcherInterface_methods);
	/* The engine copies ce into an entry of its own, so the returned pointer is the one to keep;
	   ce dies with this call. */
	class_entry = zend_register_internal_interface(&ce);

	return class_entry;
}
