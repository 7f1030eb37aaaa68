/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: d8447e36b0a9a6b539eaf23ed98a2d2c3363639e */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Exception___construct, 0, 0, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, message, "\"\"")
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, code, "0")
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, previous, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Exception_getFullTraceAsString, 0, 0, 1)
	ZEND_ARG_INFO(0, e)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Exception_errorHandler, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, code, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, message, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, file, IS_STRING, 1, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, line, IS_LONG, 0, "0")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, context, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Exception_handler, 0, 0, 1)
	ZEND_ARG_OBJ_INFO(0, e, Throwable, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Exception_shutdownHandler, 0, 0, 0)
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Exception, __construct);
ZEND_METHOD(Qon_Exception, getFullTraceAsString);
/* PHP 8 calls an error handler with four arguments, which fits the two to five accepted here;
   context then stays unset. */
ZEND_METHOD(Qon_Exception, errorHandler);
ZEND_METHOD(Qon_Exception, handler);
ZEND_METHOD(Qon_Exception, shutdownHandler);


/* The three handlers are static, so PHP can call them without an instance, and their bodies use no
   object. getFullTraceAsString is an instance method, yet it formats the trace of the exception
   passed to it, not that of its own object. */
static const zend_function_entry class_Qon_Exception_methods[] = {
	ZEND_ME(Qon_Exception, __construct, arginfo_class_Qon_Exception___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Exception, getFullTraceAsString, arginfo_class_Qon_Exception_getFullTraceAsString, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Exception, errorHandler, arginfo_class_Qon_Exception_errorHandler, ZEND_ACC_PUBLIC|ZEND_ACC_STATIC)
	ZEND_ME(Qon_Exception, handler, arginfo_class_Qon_Exception_handler, ZEND_ACC_PUBLIC|ZEND_ACC_STATIC)
	ZEND_ME(Qon_Exception, shutdownHandler, arginfo_class_Qon_Exception_shutdownHandler, ZEND_ACC_PUBLIC|ZEND_ACC_STATIC)
	ZEND_FE_END
};

/* The parent comes from the caller and must already be registered, because inheritance is resolved
   during this call. */
static zend_class_entry *register_class_Qon_Exception(zend_class_entry *class_entry_Exception)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon", "Exception", class_Qon_Exception_methods);
	/* Message, code and previous are inherited from the parent, so no properties are declared
	   here; the constructor fills them by calling the base constructor. */
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Exception);

	return class_entry;
}
