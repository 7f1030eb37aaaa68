/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 3748f8ca5a9abd403e8bb1d0418cac11b8ee9691 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_View_Engine_Glenk_getCompiler, 0, 0, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_View_Engine_Glenk_compile, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, path, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_View_Engine_Glenk_render, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, path, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, data, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Mvc_View_Engine_Glenk, getCompiler);
/* compile() takes one required path, and render() below takes a required path plus optional data,
   as their argument blocks above declare. Keep those counts in step with the parameter parsing in
   the method bodies. */
ZEND_METHOD(Qon_Mvc_View_Engine_Glenk, compile);
ZEND_METHOD(Qon_Mvc_View_Engine_Glenk, render);


/* The engine reads this table up to the ZEND_FE_END entry, so new methods go above it. Methods not
   listed are inherited from the parent class. */
static const zend_function_entry class_Qon_Mvc_View_Engine_Glenk_methods[] = {
	ZEND_ME(Qon_Mvc_View_Engine_Glenk, getCompiler, arginfo_class_Qon_Mvc_View_Engine_Glenk_getCompiler, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_View_Engine_Glenk, compile, arginfo_class_Qon_Mvc_View_Engine_Glenk_compile, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_View_Engine_Glenk, render, arginfo_class_Qon_Mvc_View_Engine_Glenk_render, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* The parent entry must already be registered when this runs. The returned entry is what other
   code uses to refer to the class. */
static zend_class_entry *register_class_Qon_Mvc_View_Engine_Glenk(zend_class_entry *class_entry_Qon_Mvc_View_Engine)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc\\View\\Engine", "Glenk", class_Qon_Mvc_View_Engine_Glenk_methods);
	/* Registration copies the stack template ce into a lasting entry, so later steps use
	   class_entry and not ce. */
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Mvc_View_Engine);

	zval property_compiler_default_value;
	ZVAL_NULL(&property_compiler_default_value);
	zend_string *property_compiler_name = zend_string_init("compiler", sizeof("compiler") - 1, 1);
	zend_declare_property_ex(class_entry, property_compiler_name, &property_compiler_default_value, ZEND_ACC_PROTECTED, NULL);
	/* The declaration holds its own reference to the name, so this drops just the local one. */
	zend_string_release(property_compiler_name);

	return class_entry;
}
