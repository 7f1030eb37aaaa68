/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: ebd60da1f4d8dbe9c94bd9550fa9f2428c33885e */

ZEND_BEGIN_ARG_INFO_EX(arginfo__t, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, str, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, values, IS_ARRAY, 1, "null")
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, context, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, lang, IS_STRING, 1, "null")
ZEND_END_ARG_INFO()


ZEND_FUNCTION(_t);


static const zend_function_entry ext_functions[] = {
	ZEND_FE(_t, arginfo__t)
	ZEND_FE_END
};
