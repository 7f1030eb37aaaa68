/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 37e67e3254f780edc873f4579aac7dcbeae6c1ee */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Db_Driver_Mongodb_getId, 0, 0, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Db_Driver_Mongodb_getType arginfo_class_Qon_Db_Driver_Mongodb_getId

#define arginfo_class_Qon_Db_Driver_Mongodb_getClient arginfo_class_Qon_Db_Driver_Mongodb_getId

#define arginfo_class_Qon_Db_Driver_Mongodb_getLastInsertId arginfo_class_Qon_Db_Driver_Mongodb_getId

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Db_Driver_Mongodb___construct, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, dsn, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, dbname, IS_STRING, 1, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, options, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Db_Driver_Mongodb_getIdValue, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, id, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Db_Driver_Mongodb_getDateTime, 0, 0, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, value, "null")
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, model, "false")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Db_Driver_Mongodb_findOne, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, from, IS_STRING, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, filters, "[]")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, options, IS_ARRAY, 0, "[]")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, fields, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Db_Driver_Mongodb_find arginfo_class_Qon_Db_Driver_Mongodb_findOne

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Db_Driver_Mongodb_count, 0, 1, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, from, IS_STRING, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, filters, "[]")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Db_Driver_Mongodb_select arginfo_class_Qon_Db_Driver_Mongodb_findOne

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Db_Driver_Mongodb_insert, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, from, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, fields, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Db_Driver_Mongodb_update, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, from, IS_STRING, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, filters, "[]")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, fields, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Db_Driver_Mongodb_delete, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, from, IS_STRING, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, filters, "[]")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Db_Driver_Mongodb_getError arginfo_class_Qon_Db_Driver_Mongodb_getId


ZEND_METHOD(Qon_Db_Driver_Mongodb, getId);
/* These declarations let the table below take the address of each function. The bodies come from
   the QON_GETTER and QON_METHOD definitions of the driver, so a name has to agree in the
   declaration, the table and the definition. */
ZEND_METHOD(Qon_Db_Driver_Mongodb, getType);
ZEND_METHOD(Qon_Db_Driver_Mongodb, getClient);
ZEND_METHOD(Qon_Db_Driver_Mongodb, getLastInsertId);
ZEND_METHOD(Qon_Db_Driver_Mongodb, __construct);
ZEND_METHOD(Qon_Db_Driver_Mongodb, getIdValue);
/* Not part of DbInterface. Both parameters are optional and untyped, since the method accepts
   null, seconds, text or a UTCDateTime object. */
ZEND_METHOD(Qon_Db_Driver_Mongodb, getDateTime);
/* Options come third and fields fourth, the order in which parse_read takes them. */
ZEND_METHOD(Qon_Db_Driver_Mongodb, findOne);
ZEND_METHOD(Qon_Db_Driver_Mongodb, find);
/* The one method here with a declared return type. Its body returns an integer on success, and
   leaves early only with an exception thrown. */
ZEND_METHOD(Qon_Db_Driver_Mongodb, count);
ZEND_METHOD(Qon_Db_Driver_Mongodb, select);
ZEND_METHOD(Qon_Db_Driver_Mongodb, insert);
ZEND_METHOD(Qon_Db_Driver_Mongodb, update);
ZEND_METHOD(Qon_Db_Driver_Mongodb, delete);
ZEND_METHOD(Qon_Db_Driver_Mongodb, getError);


/* Each row ties a PHP method name to its function, its parameter description and its visibility.
   Several methods share one description through the defines above, so changing that of findOne
   also changes find and select. The engine reads rows until ZEND_FE_END, which therefore has to
   stay last. */
static const zend_function_entry class_Qon_Db_Driver_Mongodb_methods[] = {
	ZEND_ME(Qon_Db_Driver_Mongodb, getId, arginfo_class_Qon_Db_Driver_Mongodb_getId, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Db_Driver_Mongodb, getType, arginfo_class_Qon_Db_Driver_Mongodb_getType, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Db_Driver_Mongodb, getClient, arginfo_class_Qon_Db_Driver_Mongodb_getClient, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Db_Driver_Mongodb, getLastInsertId, arginfo_class_Qon_Db_Driver_Mongodb_getLastInsertId, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Db_Driver_Mongodb, __construct, arginfo_class_Qon_Db_Driver_Mongodb___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Db_Driver_Mongodb, getIdValue, arginfo_class_Qon_Db_Driver_Mongodb_getIdValue, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Db_Driver_Mongodb, getDateTime, arginfo_class_Qon_Db_Driver_Mongodb_getDateTime, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Db_Driver_Mongodb, findOne, arginfo_class_Qon_Db_Driver_Mongodb_findOne, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Db_Driver_Mongodb, find, arginfo_class_Qon_Db_Driver_Mongodb_find, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Db_Driver_Mongodb, count, arginfo_class_Qon_Db_Driver_Mongodb_count, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Db_Driver_Mongodb, select, arginfo_class_Qon_Db_Driver_Mongodb_select, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Db_Driver_Mongodb, insert, arginfo_class_Qon_Db_Driver_Mongodb_insert, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Db_Driver_Mongodb, update, arginfo_class_Qon_Db_Driver_Mongodb_update, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Db_Driver_Mongodb, delete, arginfo_class_Qon_Db_Driver_Mongodb_delete, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Db_Driver_Mongodb, getError, arginfo_class_Qon_Db_Driver_Mongodb_getError, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Registers the driver class and declares its properties with their defaults. The interface entry
   is a parameter because it has to exist before this runs. The class is not marked final, so PHP
   code can extend it and override its methods. */
static zend_class_entry *register_class_Qon_Db_Driver_Mongodb(zend_class_entry *class_entry_Qon_Db_DbInterface)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Db\\Driver", "Mongodb", class_Qon_Db_Driver_Mongodb_methods);
	/* NULL means no parent class. The engine copies the template ce, and all later steps work on
	   the returned entry. */
	class_entry = zend_register_internal_class_ex(&ce, NULL);
	/* The 1 is the number of interface entries that follow. The methods are already in place here,
	   so the engine can compare them with the interface's signatures. */
	zend_class_implements(class_entry, 1, class_entry_Qon_Db_DbInterface);

	/* The name of the identifier field, which filter_document uses as the key when a filter is a
	   bare identifier. */
	zval property_id_default_value;
	/* The last argument asks for persistent memory: the class outlives a single request, and
	   request memory would be freed under it. */
	zend_string *property_id_default_value_str = zend_string_init("_id", strlen("_id"), 1);
	ZVAL_STR(&property_id_default_value, property_id_default_value_str);
	zend_string *property_id_name = zend_string_init("id", sizeof("id") - 1, 1);
	/* The class takes over the default value, so that string is not released here. The name is,
	   since the engine holds its own reference to it. Being protected, the property can be given
	   another default by a subclass. */
	zend_declare_property_ex(class_entry, property_id_name, &property_id_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_id_name);

	/* The text that getType returns, held in persistent memory like the one above. */
	zval property_type_default_value;
	zend_string *property_type_default_value_str = zend_string_init("NOSQL", strlen("NOSQL"), 1);
	ZVAL_STR(&property_type_default_value, property_type_default_value_str);
	zend_string *property_type_name = zend_string_init("type", sizeof("type") - 1, 1);
	zend_declare_property_ex(class_entry, property_type_name, &property_type_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_type_name);

	/* With null here, error_entry finds neither an array nor an object with array access, and
	   getError returns null. */
	zval property_error_default_value;
	ZVAL_NULL(&property_error_default_value);
	zend_string *property_error_name = zend_string_init("error", sizeof("error") - 1, 1);
	zend_declare_property_ex(class_entry, property_error_name, &property_error_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_error_name);

	/* Null until the constructor stores the selected database. A subclass with its own constructor
	   has to call the parent's, or collection() has no object to call. */
	zval property_client_default_value;
	ZVAL_NULL(&property_client_default_value);
	zend_string *property_client_name = zend_string_init("client", sizeof("client") - 1, 1);
	zend_declare_property_ex(class_entry, property_client_name, &property_client_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_client_name);

	/* Overwritten by each insert that the library completes, with the identifier of the new
	   document. It belongs to the driver object, so all collections used through that driver share
	   it. */
	zval property_lastInsertId_default_value;
	ZVAL_NULL(&property_lastInsertId_default_value);
	zend_string *property_lastInsertId_name = zend_string_init("lastInsertId", sizeof("lastInsertId") - 1, 1);
	zend_declare_property_ex(class_entry, property_lastInsertId_name, &property_lastInsertId_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_lastInsertId_name);

	/* The entry is complete at this point, with methods, interface and property defaults in place. */
	return class_entry;
}
