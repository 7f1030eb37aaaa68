/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 5e9ddae92698252c5654fa75aa22a684c457e7fd */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_View_Engine_setOptions, 0, 0, 1)
	ZEND_ARG_INFO(0, options)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_View_Engine___construct, 0, 0, 1)
	ZEND_ARG_OBJ_INFO(0, view, Qon\\Mvc\\View\\ViewInterface, 0)
	ZEND_ARG_OBJ_INFO_WITH_DEFAULT_VALUE(0, di, Qon\\Di, 1, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, options, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_View_Engine_getContent, 0, 0, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_View_Engine_load, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, path, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, data, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_View_Engine_partial arginfo_class_Qon_Mvc_View_Engine_load

#define arginfo_class_Qon_Mvc_View_Engine_render arginfo_class_Qon_Mvc_View_Engine_load


ZEND_METHOD(Qon_Mvc_View_Engine, setOptions);
ZEND_METHOD(Qon_Mvc_View_Engine, __construct);
ZEND_METHOD(Qon_Mvc_View_Engine, getContent);
/* load(), partial() and render() share one argument block through the defines above: a required
   path and optional data. A change to load's parameters therefore changes all three. */
ZEND_METHOD(Qon_Mvc_View_Engine, load);
ZEND_METHOD(Qon_Mvc_View_Engine, partial);


/* render is listed as abstract with no function behind it, which is why it has no ZEND_METHOD
   declaration above. Each concrete engine has to provide it. */
static const zend_function_entry class_Qon_Mvc_View_Engine_methods[] = {
	ZEND_ME(Qon_Mvc_View_Engine, setOptions, arginfo_class_Qon_Mvc_View_Engine_setOptions, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_View_Engine, __construct, arginfo_class_Qon_Mvc_View_Engine___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_View_Engine, getContent, arginfo_class_Qon_Mvc_View_Engine_getContent, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_View_Engine, load, arginfo_class_Qon_Mvc_View_Engine_load, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_View_Engine, partial, arginfo_class_Qon_Mvc_View_Engine_partial, ZEND_ACC_PUBLIC)
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Mvc_View_Engine, render, arginfo_class_Qon_Mvc_View_Engine_render, ZEND_ACC_PUBLIC|ZEND_ACC_ABSTRACT)
	ZEND_FE_END
};

/* Both the parent class and the interface must be registered before this call, because their
   entries are used at once for inheritance. */
static zend_class_entry *register_class_Qon_Mvc_View_Engine(zend_class_entry *class_entry_Qon_Di_Access, zend_class_entry *class_entry_Qon_Mvc_View_Engine_EngineInterface)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc\\View", "Engine", class_Qon_Mvc_View_Engine_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Di_Access);
	/* Marks the class itself abstract, so PHP code cannot create it directly; the Php and Glenk
	   engines extend it and supply render(). */
	class_entry->ce_flags |= ZEND_ACC_ABSTRACT;
	/* The 1 is the number of interface entries that follow. The function takes variable arguments,
	   so the count must match the list. */
	zend_class_implements(class_entry, 1, class_entry_Qon_Mvc_View_Engine_EngineInterface);

	zval property_view_default_value;
	ZVAL_NULL(&property_view_default_value);
	/* The last argument asks for persistent memory, since an internal class outlives a single
	   request. The length leaves out the closing zero byte, so "view" is passed as 4. */
	zend_string *property_view_name = zend_string_init("view", sizeof("view") - 1, 1);
	zend_declare_property_ex(class_entry, property_view_name, &property_view_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_view_name);

	/* Both properties start as null and are protected, so engine subclasses can reach them while
	   outside code cannot. */
	zval property_options_default_value;
	ZVAL_NULL(&property_options_default_value);
	zend_string *property_options_name = zend_string_init("options", sizeof("options") - 1, 1);
	zend_declare_property_ex(class_entry, property_options_name, &property_options_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_options_name);

	return class_entry;
}
