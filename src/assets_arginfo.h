/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: b293abde9161d111450625799574588078f252f7 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Assets_setCollections, 0, 0, 1)
	ZEND_ARG_INFO(0, collections)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Assets_getCollections, 0, 0, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Assets_setOptions, 0, 0, 1)
	ZEND_ARG_INFO(0, options)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Assets___construct arginfo_class_Qon_Assets_getCollections

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Assets_getOption, 0, 0, 1)
	ZEND_ARG_INFO(0, key)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, defaultValue, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Assets_add, 0, 0, 1)
	ZEND_ARG_INFO(0, parameters)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, version, IS_STRING, 1, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, collection, IS_STRING, 1, "null")
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, minify, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Assets_addCss, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, parameters, IS_ARRAY, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, version, IS_STRING, 1, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, collection, IS_STRING, 0, "\"css\"")
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, minify, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Assets_addJs, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, parameters, IS_ARRAY, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, version, IS_STRING, 1, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, collection, IS_STRING, 0, "\"js\"")
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, minify, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Assets_addToCollection, 0, 0, 2)
	ZEND_ARG_INFO(0, key)
	ZEND_ARG_INFO(0, value)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Assets_getCss arginfo_class_Qon_Assets_getCollections

#define arginfo_class_Qon_Assets_getJs arginfo_class_Qon_Assets_getCollections

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Assets_get, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, key, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Assets_minify, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, content, IS_STRING, 0)
	ZEND_ARG_INFO(0, type)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Assets_prepare, 0, 0, 3)
	ZEND_ARG_TYPE_INFO(0, uri, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, type, IS_STRING, 0)
	ZEND_ARG_INFO(0, minify)
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Assets, setCollections);
/* The bodies are the QON_METHOD definitions in src/assets.cpp. Class and method names must agree
   on both sides, or the table below refers to functions that do not exist. */
ZEND_METHOD(Qon_Assets, getCollections);
ZEND_METHOD(Qon_Assets, setOptions);
ZEND_METHOD(Qon_Assets, __construct);
ZEND_METHOD(Qon_Assets, getOption);
ZEND_METHOD(Qon_Assets, add);
ZEND_METHOD(Qon_Assets, addCss);
ZEND_METHOD(Qon_Assets, addJs);
ZEND_METHOD(Qon_Assets, addToCollection);
ZEND_METHOD(Qon_Assets, getCss);
ZEND_METHOD(Qon_Assets, getJs);
ZEND_METHOD(Qon_Assets, get);
/* This method and prepare are entered as protected: scripts cannot call them from outside, while a
   subclass can override them and so change how copies are made or named. */
ZEND_METHOD(Qon_Assets, minify);
ZEND_METHOD(Qon_Assets, prepare);


/* Pairs each method name with its function, argument description and visibility. The closing
   ZEND_FE_END marks the end for the engine, which has no count to go by. The constructor, getCss
   and getJs share the description of getCollections, as none of them takes an argument. */
static const zend_function_entry class_Qon_Assets_methods[] = {
	ZEND_ME(Qon_Assets, setCollections, arginfo_class_Qon_Assets_setCollections, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Assets, getCollections, arginfo_class_Qon_Assets_getCollections, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Assets, setOptions, arginfo_class_Qon_Assets_setOptions, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Assets, __construct, arginfo_class_Qon_Assets___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Assets, getOption, arginfo_class_Qon_Assets_getOption, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Assets, add, arginfo_class_Qon_Assets_add, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Assets, addCss, arginfo_class_Qon_Assets_addCss, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Assets, addJs, arginfo_class_Qon_Assets_addJs, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Assets, addToCollection, arginfo_class_Qon_Assets_addToCollection, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Assets, getCss, arginfo_class_Qon_Assets_getCss, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Assets, getJs, arginfo_class_Qon_Assets_getJs, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Assets, get, arginfo_class_Qon_Assets_get, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Assets, minify, arginfo_class_Qon_Assets_minify, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Assets, prepare, arginfo_class_Qon_Assets_prepare, ZEND_ACC_PROTECTED)
	ZEND_FE_END
};

/* Registers the class with the engine, then declares its constants and properties on the new
   entry. It has to run before the QON_CLASS block, which works on the registered class. */
static zend_class_entry *register_class_Qon_Assets(void)
{
	/* ce is only a template on the stack. The engine makes its own lasting entry from it, so
	   everything declared below must go to class_entry. */
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon", "Assets", class_Qon_Assets_methods);
	/* The NULL parent makes this a class without a base class. */
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	/* The four mode constants repeat numbers that prepare and add_asset write as plain literals.
	   Changing a value here alone would make the constant select another mode or none. */
	zval const_NEVER_value;
	ZVAL_LONG(&const_NEVER_value, 0);
	zend_string *const_NEVER_name = zend_string_init_interned("NEVER", sizeof("NEVER") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_NEVER_name, &const_NEVER_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_NEVER_name);

	/* With 1, prepare builds a copy only where none exists and otherwise links the one it finds. */
	zval const_NOT_EXIST_value;
	ZVAL_LONG(&const_NOT_EXIST_value, 1);
	zend_string *const_NOT_EXIST_name = zend_string_init_interned("NOT_EXIST", sizeof("NOT_EXIST") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_NOT_EXIST_name, &const_NOT_EXIST_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_NOT_EXIST_name);

	/* With 2, the source is minified on each call and the copy is rewritten only if its MD5 digest
	   differs. */
	zval const_IF_CHANGE_value;
	ZVAL_LONG(&const_IF_CHANGE_value, 2);
	zend_string *const_IF_CHANGE_name = zend_string_init_interned("IF_CHANGE", sizeof("IF_CHANGE") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_IF_CHANGE_name, &const_IF_CHANGE_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_IF_CHANGE_name);

	/* With 3, the copy is rebuilt on each call without looking at an existing one. */
	zval const_ALWAYS_value;
	ZVAL_LONG(&const_ALWAYS_value, 3);
	zend_string *const_ALWAYS_name = zend_string_init_interned("ALWAYS", sizeof("ALWAYS") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_ALWAYS_name, &const_ALWAYS_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_ALWAYS_name);

	/* Null until the constructor stores the container. Names are allocated persistently (the last
	   argument, 1), because an internal class outlives the single request. */
	zval property_di_default_value;
	ZVAL_NULL(&property_di_default_value);
	zend_string *property_di_name = zend_string_init("di", sizeof("di") - 1, 1);
	zend_declare_property_ex(class_entry, property_di_name, &property_di_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_di_name);

	/* The name must stay equal to the text interned in QON_CLASS, through which the methods reach
	   this property. */
	zval property_collections_default_value;
	ZVAL_NULL(&property_collections_default_value);
	zend_string *property_collections_name = zend_string_init("collections", sizeof("collections") - 1, 1);
	zend_declare_property_ex(class_entry, property_collections_name, &property_collections_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_collections_name);

	/* Protected like the other two, so outside code goes through setOptions and getOption, while a
	   subclass can redeclare it with its own defaults. */
	zval property_options_default_value;
	ZVAL_NULL(&property_options_default_value);
	zend_string *property_options_name = zend_string_init("options", sizeof("options") - 1, 1);
	zend_declare_property_ex(class_entry, property_options_name, &property_options_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_options_name);

	/* This is the lasting entry, not the local template, so the caller may keep the pointer. */
	return class_entry;
}
