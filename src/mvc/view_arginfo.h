/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 1499fe9e4cb6fca122566b8a8284edb9cae6e4a9 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_View_setEngines, 0, 0, 1)
	ZEND_ARG_INFO(0, engines)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_View_setContent, 0, 0, 1)
	ZEND_ARG_INFO(0, content)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_View_getContent, 0, 0, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_View_setMainView, 0, 0, 1)
	ZEND_ARG_INFO(0, mainView)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_View_getMainView arginfo_class_Qon_Mvc_View_getContent

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_View_setLayoutsDir, 0, 0, 1)
	ZEND_ARG_INFO(0, layoutsDir)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_View_getLayoutsDir arginfo_class_Qon_Mvc_View_getContent

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_View_setPartialsDir, 0, 0, 1)
	ZEND_ARG_INFO(0, partialsDir)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_View_getPartialsDir arginfo_class_Qon_Mvc_View_getContent

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_View_setViewsDir, 0, 0, 1)
	ZEND_ARG_INFO(0, viewsDir)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_View_getViewsDir arginfo_class_Qon_Mvc_View_getContent

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_View_setFile, 0, 0, 1)
	ZEND_ARG_INFO(0, file)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_View_getFile arginfo_class_Qon_Mvc_View_getContent

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_View_setSilent, 0, 0, 1)
	ZEND_ARG_INFO(0, silent)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_View___construct, 0, 0, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, file, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, data, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_View_getEngines arginfo_class_Qon_Mvc_View_getContent

#define arginfo_class_Qon_Mvc_View_render arginfo_class_Qon_Mvc_View___construct

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_View_load, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, file, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, data, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_View_partial arginfo_class_Qon_Mvc_View_load

#define arginfo_class_Qon_Mvc_View_layout arginfo_class_Qon_Mvc_View___construct

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_View_setVar, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, name, IS_STRING, 0)
	ZEND_ARG_INFO(0, value)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_View_setVars, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, vars, IS_ARRAY, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_View_setLayout, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, layout, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Mvc_View___toString, 0, 0, IS_STRING, 0)
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Mvc_View, setEngines);
/* The setters for content, directories, file and silent declare one required argument with no
   type, so reflection shows them as accepting any value. */
ZEND_METHOD(Qon_Mvc_View, setContent);
ZEND_METHOD(Qon_Mvc_View, getContent);
ZEND_METHOD(Qon_Mvc_View, setMainView);
/* The plain getters reuse getContent's empty argument block through defines. Giving getContent a
   parameter would therefore add it to all of them. */
ZEND_METHOD(Qon_Mvc_View, getMainView);
ZEND_METHOD(Qon_Mvc_View, setLayoutsDir);
ZEND_METHOD(Qon_Mvc_View, getLayoutsDir);
ZEND_METHOD(Qon_Mvc_View, setPartialsDir);
ZEND_METHOD(Qon_Mvc_View, getPartialsDir);
ZEND_METHOD(Qon_Mvc_View, setViewsDir);
ZEND_METHOD(Qon_Mvc_View, getViewsDir);
ZEND_METHOD(Qon_Mvc_View, setFile);
ZEND_METHOD(Qon_Mvc_View, getFile);
ZEND_METHOD(Qon_Mvc_View, setSilent);
/* The constructor, render() and layout() share one argument block: an optional file, null by
   default, and optional data, an empty array by default. All three can be called with no
   arguments. */
ZEND_METHOD(Qon_Mvc_View, __construct);
ZEND_METHOD(Qon_Mvc_View, getEngines);
ZEND_METHOD(Qon_Mvc_View, render);
/* load() and partial() share a block in which file is a required string, unlike render() and
   layout(), where it may be left out. */
ZEND_METHOD(Qon_Mvc_View, load);
ZEND_METHOD(Qon_Mvc_View, partial);
ZEND_METHOD(Qon_Mvc_View, layout);
/* Both the name and the value are required here, while setVars() takes a single array. */
ZEND_METHOD(Qon_Mvc_View, setVar);
ZEND_METHOD(Qon_Mvc_View, setVars);
ZEND_METHOD(Qon_Mvc_View, setLayout);
/* The one method here with a declared return type. A subclass that overrides it must return a
   string as well. */
ZEND_METHOD(Qon_Mvc_View, __toString);


/* Each entry ties a PHP method name to its C function and argument block. The table must end with
   ZEND_FE_END, because the engine has no other way to find its length. */
static const zend_function_entry class_Qon_Mvc_View_methods[] = {
	ZEND_ME(Qon_Mvc_View, setEngines, arginfo_class_Qon_Mvc_View_setEngines, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_View, setContent, arginfo_class_Qon_Mvc_View_setContent, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_View, getContent, arginfo_class_Qon_Mvc_View_getContent, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_View, setMainView, arginfo_class_Qon_Mvc_View_setMainView, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_View, getMainView, arginfo_class_Qon_Mvc_View_getMainView, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_View, setLayoutsDir, arginfo_class_Qon_Mvc_View_setLayoutsDir, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_View, getLayoutsDir, arginfo_class_Qon_Mvc_View_getLayoutsDir, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_View, setPartialsDir, arginfo_class_Qon_Mvc_View_setPartialsDir, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_View, getPartialsDir, arginfo_class_Qon_Mvc_View_getPartialsDir, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_View, setViewsDir, arginfo_class_Qon_Mvc_View_setViewsDir, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_View, getViewsDir, arginfo_class_Qon_Mvc_View_getViewsDir, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_View, setFile, arginfo_class_Qon_Mvc_View_setFile, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_View, getFile, arginfo_class_Qon_Mvc_View_getFile, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_View, setSilent, arginfo_class_Qon_Mvc_View_setSilent, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_View, __construct, arginfo_class_Qon_Mvc_View___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_View, getEngines, arginfo_class_Qon_Mvc_View_getEngines, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_View, render, arginfo_class_Qon_Mvc_View_render, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_View, load, arginfo_class_Qon_Mvc_View_load, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_View, partial, arginfo_class_Qon_Mvc_View_partial, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_View, layout, arginfo_class_Qon_Mvc_View_layout, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_View, setVar, arginfo_class_Qon_Mvc_View_setVar, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_View, setVars, arginfo_class_Qon_Mvc_View_setVars, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_View, setLayout, arginfo_class_Qon_Mvc_View_setLayout, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_View, __toString, arginfo_class_Qon_Mvc_View___toString, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Qon\Arr and ViewInterface must both be registered before this runs. Qon\Arr gives the class its
   inherited methods and storage, and the interface adds the promise of getEngines() and render(). */
static zend_class_entry *register_class_Qon_Mvc_View(zend_class_entry *class_entry_Qon_Arr, zend_class_entry *class_entry_Qon_Mvc_View_ViewInterface)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc", "View", class_Qon_Mvc_View_methods);
	/* The methods and properties of Qon\Arr are inherited at this point, so the properties
	   declared below come after the inherited ones in each object. */
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Arr);
	/* Adds the interface once the class has its own methods, so that getEngines() and render()
	   from the table above satisfy the two abstract ones. Their parameters must stay compatible
	   with those in the interface. */
	zend_class_implements(class_entry, 1, class_entry_Qon_Mvc_View_ViewInterface);

	/* The null default is a plain value with no memory behind it, so it needs no release. It also
	   lets code tell engines that were not set from an empty array. */
	zval property_engines_default_value;
	ZVAL_NULL(&property_engines_default_value);
	zend_string *property_engines_name = zend_string_init("engines", sizeof("engines") - 1, 1);
	zend_declare_property_ex(class_entry, property_engines_name, &property_engines_default_value, ZEND_ACC_PROTECTED, NULL);
	/* Gives back the local reference to the name; the class keeps its own. The same step follows
	   every declaration below. */
	zend_string_release(property_engines_name);

	zval property_content_default_value;
	ZVAL_NULL(&property_content_default_value);
	zend_string *property_content_name = zend_string_init("content", sizeof("content") - 1, 1);
	zend_declare_property_ex(class_entry, property_content_name, &property_content_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_content_name);

	zval property_mainView_default_value;
	/* Unlike null, a string default needs memory that lasts as long as the class, hence the
	   persistent flag. The 5 characters of "index" are copied into it. */
	zend_string *property_mainView_default_value_str = zend_string_init("index", strlen("index"), 1);
	/* ZVAL_STR adds no reference, so the string's single reference moves into the default value
	   and from there to the class. That is why the name is released below but this string is not. */
	ZVAL_STR(&property_mainView_default_value, property_mainView_default_value_str);
	/* PHP property names are case sensitive, so the capital V must match the spelling used
	   wherever the property is read or written. */
	zend_string *property_mainView_name = zend_string_init("mainView", sizeof("mainView") - 1, 1);
	zend_declare_property_ex(class_entry, property_mainView_name, &property_mainView_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_mainView_name);

	zval property_layoutsDir_default_value;
	/* The default ends in a slash, which is part of the stored value and counted in its length of
	   8. A directory given through setLayoutsDir() replaces the whole string. */
	zend_string *property_layoutsDir_default_value_str = zend_string_init("layouts/", strlen("layouts/"), 1);
	ZVAL_STR(&property_layoutsDir_default_value, property_layoutsDir_default_value_str);
	zend_string *property_layoutsDir_name = zend_string_init("layoutsDir", sizeof("layoutsDir") - 1, 1);
	zend_declare_property_ex(class_entry, property_layoutsDir_name, &property_layoutsDir_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_layoutsDir_name);

	zval property_partialsDir_default_value;
	/* Ownership works as for mainView: the class takes over the default string. The value again
	   includes its trailing slash, 9 characters in all. */
	zend_string *property_partialsDir_default_value_str = zend_string_init("partials/", strlen("partials/"), 1);
	ZVAL_STR(&property_partialsDir_default_value, property_partialsDir_default_value_str);
	zend_string *property_partialsDir_name = zend_string_init("partialsDir", sizeof("partialsDir") - 1, 1);
	zend_declare_property_ex(class_entry, property_partialsDir_name, &property_partialsDir_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_partialsDir_name);

	/* There is no built-in views directory: the property is null until a value is assigned, unlike
	   the layout and partial directories above. */
	zval property_viewsDir_default_value;
	ZVAL_NULL(&property_viewsDir_default_value);
	zend_string *property_viewsDir_name = zend_string_init("viewsDir", sizeof("viewsDir") - 1, 1);
	zend_declare_property_ex(class_entry, property_viewsDir_name, &property_viewsDir_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_viewsDir_name);

	/* Null here matches the null default of the file argument in the constructor and render(), so
	   "no file" has the same form in both places. */
	zval property_file_default_value;
	ZVAL_NULL(&property_file_default_value);
	zend_string *property_file_name = zend_string_init("file", sizeof("file") - 1, 1);
	zend_declare_property_ex(class_entry, property_file_name, &property_file_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_file_name);

	zval property_silent_default_value;
	/* Starts as a real false and not null, so a strict comparison with false holds on an object
	   whose setting was not changed. */
	ZVAL_FALSE(&property_silent_default_value);
	zend_string *property_silent_name = zend_string_init("silent", sizeof("silent") - 1, 1);
	/* All properties of this class are protected, so outside code goes through the setters and
	   getters, while subclasses can read and replace them directly. */
	zend_declare_property_ex(class_entry, property_silent_name, &property_silent_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_silent_name);

	/* The caller needs this entry to refer to the class later, for example as a parent; the local
	   template ce is gone after the return. */
	return class_entry;
}
