/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 2b1e30e1e7b4ee5f27a1de1840e3c37ac6b4980b */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Dispatcher_getMethod, 0, 0, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Dispatcher_setMethod, 0, 0, 1)
	ZEND_ARG_INFO(0, method)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Mvc_Dispatcher_getActiveMethod, 0, 0, IS_STRING, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_Dispatcher_dispatch arginfo_class_Qon_Mvc_Dispatcher_getMethod


ZEND_METHOD(Qon_Mvc_Dispatcher, getMethod);
ZEND_METHOD(Qon_Mvc_Dispatcher, setMethod);
/* Works out a name without calling it. For HEAD with action "index" and suffix "Action" it tries
   headIndexAction, then getIndexAction, and falls back to indexAction, which is returned even when
   the handler lacks it. */
ZEND_METHOD(Qon_Mvc_Dispatcher, getActiveMethod);
/* Shares the arginfo of getMethod: no arguments and no declared return type. The result is what
   the dispatch loop produced or, in silent mode with too many redirects, the silent answer. */
ZEND_METHOD(Qon_Mvc_Dispatcher, dispatch);


/* Only methods added or replaced at this level are listed; others are inherited from the parent
   dispatcher. A subclass may override any of these, which is why dispatcher.cpp goes through
   call_own for setMethod. */
static const zend_function_entry class_Qon_Mvc_Dispatcher_methods[] = {
	ZEND_ME(Qon_Mvc_Dispatcher, getMethod, arginfo_class_Qon_Mvc_Dispatcher_getMethod, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Dispatcher, setMethod, arginfo_class_Qon_Mvc_Dispatcher_setMethod, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Dispatcher, getActiveMethod, arginfo_class_Qon_Mvc_Dispatcher_getActiveMethod, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Dispatcher, dispatch, arginfo_class_Qon_Mvc_Dispatcher_dispatch, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Needs the entry of Qon\Dispatcher, so that class is registered first. The lookups in
   dispatcher.cpp for methods and property slots rely on this function having finished. */
static zend_class_entry *register_class_Qon_Mvc_Dispatcher(zend_class_entry *class_entry_Qon_Dispatcher)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc", "Dispatcher", class_Qon_Mvc_Dispatcher_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Dispatcher);

	zval const_REDIRECT_CYCLIC_value;
	/* Has to stay equal to redirect_code in dispatcher.cpp, the code of the redirect loop
	   exception. The two numbers are written separately, so changing one alone would break callers
	   that compare the exception code with REDIRECT_CYCLIC. */
	ZVAL_LONG(&const_REDIRECT_CYCLIC_value, 5);
	zend_string *const_REDIRECT_CYCLIC_name = zend_string_init_interned("REDIRECT_CYCLIC", sizeof("REDIRECT_CYCLIC") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_REDIRECT_CYCLIC_name, &const_REDIRECT_CYCLIC_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_REDIRECT_CYCLIC_name);

	zval property_method_default_value;
	/* Null until a method is set; App::handle() does this before it starts the dispatch, because
	   the choice of the action method reads this property. */
	ZVAL_NULL(&property_method_default_value);
	zend_string *property_method_name = zend_string_init("method", sizeof("method") - 1, 1);
	zend_declare_property_ex(class_entry, property_method_name, &property_method_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_method_name);

	zval property_handlers_default_value;
	/* A string default needs persistent memory, as it is kept with the class across requests. The
	   property takes over this reference, so only the name is released below. */
	zend_string *property_handlers_default_value_str = zend_string_init("Controllers", strlen("Controllers"), 1);
	ZVAL_STR(&property_handlers_default_value, property_handlers_default_value_str);
	zend_string *property_handlers_name = zend_string_init("handlers", sizeof("handlers") - 1, 1);
	/* When a parent already declares a property of this name, the engine reuses its slot and
	   replaces the default, so code that reads the parent's slot sees the value given here. */
	zend_declare_property_ex(class_entry, property_handlers_name, &property_handlers_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_handlers_name);

	zval property_handlerSuffix_default_value;
	zend_string *property_handlerSuffix_default_value_str = zend_string_init("Controller", strlen("Controller"), 1);
	ZVAL_STR(&property_handlerSuffix_default_value, property_handlerSuffix_default_value_str);
	zend_string *property_handlerSuffix_name = zend_string_init("handlerSuffix", sizeof("handlerSuffix") - 1, 1);
	/* Protected visibility lets a subclass redeclare the suffix with another default, while code
	   outside the class hierarchy cannot write it directly. */
	zend_declare_property_ex(class_entry, property_handlerSuffix_name, &property_handlerSuffix_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_handlerSuffix_name);

	return class_entry;
}
