/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 8a60954a5907182fe0bee7bdea15f3d9bc63e315 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_View_Engine_EngineInterface___construct, 0, 0, 1)
	ZEND_ARG_OBJ_INFO(0, view, Qon\\Mvc\\View\\ViewInterface, 0)
	ZEND_ARG_OBJ_INFO_WITH_DEFAULT_VALUE(0, di, Qon\\Di, 1, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_View_Engine_EngineInterface_render, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, path, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, data, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()




static const zend_function_entry class_Qon_Mvc_View_Engine_EngineInterface_methods[] = {
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Mvc_View_Engine_EngineInterface, __construct, arginfo_class_Qon_Mvc_View_Engine_EngineInterface___construct, ZEND_ACC_PUBLIC|ZEND_ACC_ABSTRACT)
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Mvc_View_Engine_EngineInterface, render, arginfo_class_Qon_Mvc_View_Engine_EngineInterface_render, ZEND_ACC_PUBLIC|ZEND_ACC_ABSTRACT)
	ZEND_FE_END
};

/* The entry returned here is what Mvc_View_Engine names as its interface, so this registration has
   to come before that class's. */
static zend_class_entry *register_class_Qon_Mvc_View_Engine_EngineInterface(void)
{
	zend_class_entry ce, *class_entry;

	/* Joins the two parts with a backslash into Qon\Mvc\View\Engine\EngineInterface and attaches
	   the table of abstract methods. */
	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc\\View\\Engine", "EngineInterface", class_Qon_Mvc_View_Engine_EngineInterface_methods);
	/* Zend copies the local `ce` into a lasting entry and marks it as an interface; keep only the
	   returned pointer, since `ce` ends with this call. */
	class_entry = zend_register_internal_interface(&ce);

	return class_entry;
}
