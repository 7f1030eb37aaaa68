/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: fc6882427b4bdb4ae60caf3a7afe795a4ae4da1d */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Db_DbInterface_findOne, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, from, IS_STRING, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, filters, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, fields, IS_ARRAY, 0, "[]")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, options, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Db_DbInterface_find arginfo_class_Qon_Db_DbInterface_findOne

#define arginfo_class_Qon_Db_DbInterface_select arginfo_class_Qon_Db_DbInterface_findOne

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Db_DbInterface_insert, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, from, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, fields, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Db_DbInterface_update, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, from, IS_STRING, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, filters, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, fields, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Db_DbInterface_delete, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, from, IS_STRING, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, filters, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Db_DbInterface_count, 0, 1, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, from, IS_STRING, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, filters, "null")
ZEND_END_ARG_INFO()




static const zend_function_entry class_Qon_Db_DbInterface_methods[] = {
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Db_DbInterface, findOne, arginfo_class_Qon_Db_DbInterface_findOne, ZEND_ACC_PUBLIC|ZEND_ACC_ABSTRACT)
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Db_DbInterface, find, arginfo_class_Qon_Db_DbInterface_find, ZEND_ACC_PUBLIC|ZEND_ACC_ABSTRACT)
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Db_DbInterface, select, arginfo_class_Qon_Db_DbInterface_select, ZEND_ACC_PUBLIC|ZEND_ACC_ABSTRACT)
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Db_DbInterface, insert, arginfo_class_Qon_Db_DbInterface_insert, ZEND_ACC_PUBLIC|ZEND_ACC_ABSTRACT)
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Db_DbInterface, update, arginfo_class_Qon_Db_DbInterface_update, ZEND_ACC_PUBLIC|ZEND_ACC_ABSTRACT)
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Db_DbInterface, delete, arginfo_class_Qon_Db_DbInterface_delete, ZEND_ACC_PUBLIC|ZEND_ACC_ABSTRACT)
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Db_DbInterface, count, arginfo_class_Qon_Db_DbInterface_count, ZEND_ACC_PUBLIC|ZEND_ACC_ABSTRACT)
	ZEND_FE_END
};

/* Builds the interface entry from the method table above and returns it. The table's seven entries
   are all abstract and carry no native code, so an implementing class has to bring its own body
   for each of them, with parameters compatible with those described above. */
static zend_class_entry *register_class_Qon_Db_DbInterface(void)
{
	/* ce is only a template on the stack, while class_entry will point to the entry the engine
	   keeps. */
	zend_class_entry ce, *class_entry;

	/* The macro joins namespace and name with a backslash, giving Qon\Db\DbInterface. It measures
	   both with sizeof, so they have to stay string literals; a char pointer would give a wrong
	   length. */
	INIT_NS_CLASS_ENTRY(ce, "Qon\\Db", "DbInterface", class_Qon_Db_DbInterface_methods);
	/* The engine copies the template into a lasting entry and marks it as an interface. From here
	   on the returned pointer is the one to use, as ce is gone when the function returns. */
	class_entry = zend_register_internal_interface(&ce);

	/* Implementing classes need this pointer: the registration of the document driver takes it as
	   its parameter, so the interface has to be registered first. */
	return class_entry;
}
