/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 2c99e6d904d0c66a4dd48852a8b700789ea0900f */

ZEND_BEGIN_ARG_INFO_EX(arginfo__t, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, str, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, values, IS_ARRAY, 1)
	ZEND_ARG_INFO(0, context)
	ZEND_ARG_TYPE_INFO(0, lang, IS_STRING, 1)
ZEND_END_ARG_INFO()


ZEND_FUNCTION(_t);


static const zend_function_entry ext_functions[] = {
	ZEND_FE(_t, arginfo__t)
	ZEND_FE_END
};
