/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: dc0f485c6c127c8469fa235e36ffe1a88b411d0a */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Db_Driver_Pdo_getId, 0, 0, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Db_Driver_Pdo_getType arginfo_class_Qon_Db_Driver_Pdo_getId

#define arginfo_class_Qon_Db_Driver_Pdo_getClient arginfo_class_Qon_Db_Driver_Pdo_getId

#define arginfo_class_Qon_Db_Driver_Pdo_getDriverName arginfo_class_Qon_Db_Driver_Pdo_getId

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Db_Driver_Pdo___construct, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, dsn, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, user, IS_STRING, 1, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, password, IS_STRING, 1, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, options, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Db_Driver_Pdo_getIdValue, 0, 0, 1)
	ZEND_ARG_INFO(0, id)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Db_Driver_Pdo_getDateTime, 0, 0, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, value, "null")
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, model, "false")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Db_Driver_Pdo_findOne, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, from, IS_STRING, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, filters, "[]")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, options, IS_ARRAY, 0, "[]")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, fields, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Db_Driver_Pdo_find arginfo_class_Qon_Db_Driver_Pdo_findOne

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Db_Driver_Pdo_count, 0, 1, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, from, IS_STRING, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, filters, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Db_Driver_Pdo_where, 0, 0, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, filters, "[]")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, values, IS_ARRAY, 0, "[]")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, options, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Db_Driver_Pdo_select arginfo_class_Qon_Db_Driver_Pdo_findOne

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Db_Driver_Pdo_insert, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, from, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, fields, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Db_Driver_Pdo_update, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, from, IS_STRING, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, filters, "[]")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, fields, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Db_Driver_Pdo_delete, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, from, IS_STRING, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, filters, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Db_Driver_Pdo_query, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, sql, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, values, IS_ARRAY, 0, "[]")
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, obj, "null")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Db_Driver_Pdo_getLastInsertId arginfo_class_Qon_Db_Driver_Pdo_getId

#define arginfo_class_Qon_Db_Driver_Pdo_getError arginfo_class_Qon_Db_Driver_Pdo_getId


ZEND_METHOD(Qon_Db_Driver_Pdo, getId);
/* The method table below takes the address of each of these functions, so they have to be declared
   before it; a body defined with the same ZEND_METHOD class and method names supplies the symbol,
   and a mismatch shows up as a link error. */
ZEND_METHOD(Qon_Db_Driver_Pdo, getType);
ZEND_METHOD(Qon_Db_Driver_Pdo, getClient);
ZEND_METHOD(Qon_Db_Driver_Pdo, getDriverName);
/* Only dsn is required, so a script may pass one to four arguments. The "null" and "[]" defaults
   in the argument info are text for reflection and named arguments; the method body has to set its
   own C variables to the same defaults before it parses parameters. */
ZEND_METHOD(Qon_Db_Driver_Pdo, __construct);
ZEND_METHOD(Qon_Db_Driver_Pdo, getIdValue);
ZEND_METHOD(Qon_Db_Driver_Pdo, getDateTime);
/* findOne, find and select share one argument layout: from, filters, options, fields. A change to
   it affects all three. The position of fields differs elsewhere: it is fourth here, third in
   update and second in insert, so argument parsing cannot be copied between them unchanged. */
ZEND_METHOD(Qon_Db_Driver_Pdo, findOne);
ZEND_METHOD(Qon_Db_Driver_Pdo, find);
/* The one method here whose argument info declares a return type, a non-nullable int, so its body
   must leave an integer in return_value on every path that does not throw. */
ZEND_METHOD(Qon_Db_Driver_Pdo, count);
ZEND_METHOD(Qon_Db_Driver_Pdo, where);
ZEND_METHOD(Qon_Db_Driver_Pdo, select);
ZEND_METHOD(Qon_Db_Driver_Pdo, insert);
ZEND_METHOD(Qon_Db_Driver_Pdo, update);
ZEND_METHOD(Qon_Db_Driver_Pdo, delete);
ZEND_METHOD(Qon_Db_Driver_Pdo, query);
ZEND_METHOD(Qon_Db_Driver_Pdo, getLastInsertId);
ZEND_METHOD(Qon_Db_Driver_Pdo, getError);


/* Binds each PHP method name to its C function, argument info and visibility. All entries are
   public except where, which is protected and so callable only from inside the class hierarchy.
   The engine reads entries until it meets ZEND_FE_END, so new rows go above that terminator. */
static const zend_function_entry class_Qon_Db_Driver_Pdo_methods[] = {
	ZEND_ME(Qon_Db_Driver_Pdo, getId, arginfo_class_Qon_Db_Driver_Pdo_getId, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Db_Driver_Pdo, getType, arginfo_class_Qon_Db_Driver_Pdo_getType, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Db_Driver_Pdo, getClient, arginfo_class_Qon_Db_Driver_Pdo_getClient, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Db_Driver_Pdo, getDriverName, arginfo_class_Qon_Db_Driver_Pdo_getDriverName, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Db_Driver_Pdo, __construct, arginfo_class_Qon_Db_Driver_Pdo___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Db_Driver_Pdo, getIdValue, arginfo_class_Qon_Db_Driver_Pdo_getIdValue, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Db_Driver_Pdo, getDateTime, arginfo_class_Qon_Db_Driver_Pdo_getDateTime, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Db_Driver_Pdo, findOne, arginfo_class_Qon_Db_Driver_Pdo_findOne, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Db_Driver_Pdo, find, arginfo_class_Qon_Db_Driver_Pdo_find, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Db_Driver_Pdo, count, arginfo_class_Qon_Db_Driver_Pdo_count, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Db_Driver_Pdo, where, arginfo_class_Qon_Db_Driver_Pdo_where, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Db_Driver_Pdo, select, arginfo_class_Qon_Db_Driver_Pdo_select, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Db_Driver_Pdo, insert, arginfo_class_Qon_Db_Driver_Pdo_insert, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Db_Driver_Pdo, update, arginfo_class_Qon_Db_Driver_Pdo_update, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Db_Driver_Pdo, delete, arginfo_class_Qon_Db_Driver_Pdo_delete, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Db_Driver_Pdo, query, arginfo_class_Qon_Db_Driver_Pdo_query, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Db_Driver_Pdo, getLastInsertId, arginfo_class_Qon_Db_Driver_Pdo_getLastInsertId, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Db_Driver_Pdo, getError, arginfo_class_Qon_Db_Driver_Pdo_getError, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Builds the class at module startup and returns its entry. The interface entry passed in must
   already be registered, since it is linked here. Properties take slots in declaration order,
   starting with id at 0 because there is no parent, so reordering the blocks shifts the offset of
   any slot accessed by number. */
static zend_class_entry *register_class_Qon_Db_Driver_Pdo(zend_class_entry *class_entry_Qon_Db_DbInterface)
{
	zend_class_entry ce, *class_entry;

	/* The namespace and short name are joined with a backslash, giving Qon\Db\Driver\Pdo as the
	   name scripts use. */
	INIT_NS_CLASS_ENTRY(ce, "Qon\\Db\\Driver", "Pdo", class_Qon_Db_Driver_Pdo_methods);
	/* The engine copies the stack template ce into an entry of its own, so everything after this
	   must work on the returned pointer. NULL means no parent class. */
	class_entry = zend_register_internal_class_ex(&ce, NULL);
	/* The 1 is the number of interface entries that follow in this variadic call and must match
	   them. It runs after registration because the interface is checked against methods already in
	   the class. */
	zend_class_implements(class_entry, 1, class_entry_Qon_Db_DbInterface);

	zval property_id_default_value;
	/* The last argument, 1, asks for persistent memory: class defaults outlive a single request,
	   and request memory would be freed beneath them. The default value is not released here
	   because the class keeps it. */
	zend_string *property_id_default_value_str = zend_string_init("id", strlen("id"), 1);
	ZVAL_STR(&property_id_default_value, property_id_default_value_str);
	/* sizeof counts the terminating zero, so 3 - 1 gives the length 2, the same as strlen gives
	   for the value. */
	zend_string *property_id_name = zend_string_init("id", sizeof("id") - 1, 1);
	/* Declares the property without a type, so later assignments are not type-checked; the final
	   NULL means no doc comment. */
	zend_declare_property_ex(class_entry, property_id_name, &property_id_default_value, ZEND_ACC_PROTECTED, NULL);
	/* The declaration holds its own reference to the name, so the local one is dropped. Each
	   property block follows this pattern. */
	zend_string_release(property_id_name);

	zval property_type_default_value;
	zend_string *property_type_default_value_str = zend_string_init("SQL", strlen("SQL"), 1);
	ZVAL_STR(&property_type_default_value, property_type_default_value_str);
	zend_string *property_type_name = zend_string_init("type", sizeof("type") - 1, 1);
	zend_declare_property_ex(class_entry, property_type_name, &property_type_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_type_name);

	zval property_error_default_value;
	/* A null default carries no allocation, so only the name string needs managing here. */
	ZVAL_NULL(&property_error_default_value);
	zend_string *property_error_name = zend_string_init("error", sizeof("error") - 1, 1);
	zend_declare_property_ex(class_entry, property_error_name, &property_error_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_error_name);

	zval property_client_default_value;
	ZVAL_NULL(&property_client_default_value);
	zend_string *property_client_name = zend_string_init("client", sizeof("client") - 1, 1);
	zend_declare_property_ex(class_entry, property_client_name, &property_client_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_client_name);

	zval property_driverName_default_value;
	ZVAL_NULL(&property_driverName_default_value);
	zend_string *property_driverName_name = zend_string_init("driverName", sizeof("driverName") - 1, 1);
	zend_declare_property_ex(class_entry, property_driverName_name, &property_driverName_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_driverName_name);

	zval property_identifier_default_value;
	/* The C escapes yield four characters, a %s between two double quotes. Used as a printf-style
	   format with users, it would produce "users" with the quotes included. */
	zend_string *property_identifier_default_value_str = zend_string_init("\"%s\"", strlen("\"%s\""), 1);
	ZVAL_STR(&property_identifier_default_value, property_identifier_default_value_str);
	zend_string *property_identifier_name = zend_string_init("identifier", sizeof("identifier") - 1, 1);
	zend_declare_property_ex(class_entry, property_identifier_name, &property_identifier_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_identifier_name);

	/* The entry belongs to the engine's class table; the caller may store the pointer but must not
	   free it. */
	return class_entry;
}
