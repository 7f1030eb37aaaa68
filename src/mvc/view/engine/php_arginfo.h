/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: a3cf3dd378ad5816bc5e26c4a6e01fd01ee36038 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_View_Engine_Php_render, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, path, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, data, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Mvc_View_Engine_Php, render);


/* render() is abstract in the parent engine, so this entry is what makes the class one that can be
   instantiated. The other engine methods are inherited. */
static const zend_function_entry class_Qon_Mvc_View_Engine_Php_methods[] = {
	ZEND_ME(Qon_Mvc_View_Engine_Php, render, arginfo_class_Qon_Mvc_View_Engine_Php_render, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* The parent class has to be registered first, since its methods and properties are inherited
   during this call. */
static zend_class_entry *register_class_Qon_Mvc_View_Engine_Php(zend_class_entry *class_entry_Qon_Mvc_View_Engine)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc\\View\\Engine", "Php", class_Qon_Mvc_View_Engine_Php_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Mvc_View_Engine);

	return class_entry;
}
