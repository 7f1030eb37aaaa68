/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 16db6257c775adf96c2eb25f26e37750dd185612 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_App_getAutoRender, 0, 0, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_App_setAutoRender, 0, 0, 1)
	ZEND_ARG_INFO(0, autoRender)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_App_getModules arginfo_class_Qon_Mvc_App_getAutoRender

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_App_setModules, 0, 0, 1)
	ZEND_ARG_INFO(0, modules)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_App___construct, 0, 0, 0)
	ZEND_ARG_OBJ_INFO_WITH_DEFAULT_VALUE(0, di, Qon\\Di, 1, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_App_handle, 0, 0, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, method, "null")
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, uri, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_App_addModule, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, name, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, options, IS_ARRAY, 0)
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Mvc_App, getAutoRender);
/* The accessor bodies come from the QON_GETTER and QON_SETTER lines in app.cpp and the others from
   its QON_METHOD blocks. A declaration listed in the table without such a body leaves an undefined
   symbol. */
ZEND_METHOD(Qon_Mvc_App, setAutoRender);
ZEND_METHOD(Qon_Mvc_App, getModules);
ZEND_METHOD(Qon_Mvc_App, setModules);
ZEND_METHOD(Qon_Mvc_App, __construct);
/* Both arguments may be left out. The "null" defaults in the arginfo only describe the signature;
   the body starts from null pointers itself and then asks the request service for the missing
   method or URI. */
ZEND_METHOD(Qon_Mvc_App, handle);
ZEND_METHOD(Qon_Mvc_App, addModule);


/* Each entry ties a PHP method name to its native body and its arginfo. The required counts in the
   arginfo have to agree with the parsing in the bodies, for example 2 for addModule and 0 for
   handle. */
static const zend_function_entry class_Qon_Mvc_App_methods[] = {
	ZEND_ME(Qon_Mvc_App, getAutoRender, arginfo_class_Qon_Mvc_App_getAutoRender, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_App, setAutoRender, arginfo_class_Qon_Mvc_App_setAutoRender, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_App, getModules, arginfo_class_Qon_Mvc_App_getModules, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_App, setModules, arginfo_class_Qon_Mvc_App_setModules, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_App, __construct, arginfo_class_Qon_Mvc_App___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_App, handle, arginfo_class_Qon_Mvc_App_handle, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_App, addModule, arginfo_class_Qon_Mvc_App_addModule, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* The parent has to be registered first, since its class entry is passed in. The property slots
   that app.cpp looks up by name exist only after this function has declared them. */
static zend_class_entry *register_class_Qon_Mvc_App(zend_class_entry *class_entry_Qon_Di_Access)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc", "App", class_Qon_Mvc_App_methods);
	/* Inheriting happens here, before the class's own properties are added. No `di` property is
	   declared below although app.cpp looks one up on this class, so it has to come from the
	   parent. */
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Di_Access);

	zval property_autoRender_default_value;
	/* Auto-rendering is on by default: handle() fills an empty response body from the view unless
	   setAutoRender() or a subclass turns this off. */
	ZVAL_TRUE(&property_autoRender_default_value);
	zend_string *property_autoRender_name = zend_string_init("autoRender", sizeof("autoRender") - 1, 1);
	zend_declare_property_ex(class_entry, property_autoRender_name, &property_autoRender_default_value, ZEND_ACC_PROTECTED, NULL);
	/* The class keeps its own reference to the name, so the local one is given back here. */
	zend_string_release(property_autoRender_name);

	zval property_modules_default_value;
	/* Stays null until setModules() or addModule() writes it, and handle() passes it to the
	   dispatcher as it is. Code reading getModules() must therefore expect null as well as an
	   array. */
	ZVAL_NULL(&property_modules_default_value);
	zend_string *property_modules_name = zend_string_init("modules", sizeof("modules") - 1, 1);
	zend_declare_property_ex(class_entry, property_modules_name, &property_modules_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_modules_name);

	return class_entry;
}
