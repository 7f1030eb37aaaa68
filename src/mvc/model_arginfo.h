/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 6ac7ba8bac3faa0fb42047df15b16aa80838aed5 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Model_getDi, 0, 0, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_Model_getDb arginfo_class_Qon_Mvc_Model_getDi

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Model_setFrom, 0, 0, 1)
	ZEND_ARG_INFO(0, from)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Model_setPrimary, 0, 0, 1)
	ZEND_ARG_INFO(0, primary)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_Model_getPrimary arginfo_class_Qon_Mvc_Model_getDi

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Model_setAutoincrement, 0, 0, 1)
	ZEND_ARG_INFO(0, autoincrement)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Model_setFilters, 0, 0, 1)
	ZEND_ARG_INFO(0, filters)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_Model_getFilters arginfo_class_Qon_Mvc_Model_getDi

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Model_setFields, 0, 0, 1)
	ZEND_ARG_INFO(0, fields)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_Model_getFields arginfo_class_Qon_Mvc_Model_getDi

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Model_setValidation, 0, 0, 1)
	ZEND_ARG_INFO(0, validation)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_Model_getValidation arginfo_class_Qon_Mvc_Model_getDi

#define arginfo_class_Qon_Mvc_Model_getRelations arginfo_class_Qon_Mvc_Model_getDi

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Model_setLabels, 0, 0, 1)
	ZEND_ARG_INFO(0, labels)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_Model_getMessages arginfo_class_Qon_Mvc_Model_getDi

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Model_setMessages, 0, 0, 1)
	ZEND_ARG_INFO(0, messages)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Model___construct, 0, 0, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, filters, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, data, IS_ARRAY, 0, "[]")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, options, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_Model_getId arginfo_class_Qon_Mvc_Model_getDi

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Mvc_Model_getIdKey, 0, 0, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Model_getDateTime, 0, 0, 1)
	ZEND_ARG_INFO(0, key)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, model, "false")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Model_loadOne, 0, 0, 1)
	ZEND_ARG_INFO(0, filters)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, options, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_Model_load arginfo_class_Qon_Mvc_Model_loadOne

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Model_findOne, 0, 0, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, filters, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, options, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_Model_find arginfo_class_Qon_Mvc_Model_findOne

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Model_fields, 0, 0, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, fields, "[]")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, primary, _IS_BOOL, 0, "true")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Model_create, 0, 0, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, fields, "[]")
	ZEND_ARG_OBJ_INFO_WITH_DEFAULT_VALUE(0, extra, Qon\\Validation, 1, "null")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_Model_update arginfo_class_Qon_Mvc_Model_create

#define arginfo_class_Qon_Mvc_Model_save arginfo_class_Qon_Mvc_Model_create

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Model_delete, 0, 0, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, filters, "[]")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_Model_exists arginfo_class_Qon_Mvc_Model_delete

#define arginfo_class_Qon_Mvc_Model_loaded arginfo_class_Qon_Mvc_Model_getDi

#define arginfo_class_Qon_Mvc_Model_getError arginfo_class_Qon_Mvc_Model_getDi

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Model_belongsTo, 0, 0, 3)
	ZEND_ARG_TYPE_INFO(0, field, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, referenceModel, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, referencedField, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, options, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_Model_hasOne arginfo_class_Qon_Mvc_Model_belongsTo

#define arginfo_class_Qon_Mvc_Model_hasMany arginfo_class_Qon_Mvc_Model_belongsTo

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Model_getRelated, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, alias, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, filters, IS_ARRAY, 0, "[]")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, options, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Model_getRules, 0, 0, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, fields, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Model_setRules, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, rules, IS_ARRAY, 0, "[]")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, merge, _IS_BOOL, 0, "true")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_Model_serialize arginfo_class_Qon_Mvc_Model_getDi

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Model_unserialize, 0, 0, 1)
	ZEND_ARG_INFO(0, serialized)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Mvc_Model___serialize, 0, 0, IS_ARRAY, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Mvc_Model___unserialize, 0, 1, IS_VOID, 0)
	ZEND_ARG_TYPE_INFO(0, data, IS_ARRAY, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Model___call, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, method, IS_STRING, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, arguments, "null")
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Mvc_Model, getDi);
/* Each line declares the C function behind one PHP method. The method table below takes the
   addresses of these functions, so they have to be declared ahead of it, and a name listed here
   and in the table but defined nowhere fails at link time. */
ZEND_METHOD(Qon_Mvc_Model, getDb);
ZEND_METHOD(Qon_Mvc_Model, setFrom);
ZEND_METHOD(Qon_Mvc_Model, setPrimary);
ZEND_METHOD(Qon_Mvc_Model, getPrimary);
ZEND_METHOD(Qon_Mvc_Model, setAutoincrement);
ZEND_METHOD(Qon_Mvc_Model, setFilters);
ZEND_METHOD(Qon_Mvc_Model, getFilters);
ZEND_METHOD(Qon_Mvc_Model, setFields);
ZEND_METHOD(Qon_Mvc_Model, getFields);
ZEND_METHOD(Qon_Mvc_Model, setValidation);
ZEND_METHOD(Qon_Mvc_Model, getValidation);
ZEND_METHOD(Qon_Mvc_Model, getRelations);
ZEND_METHOD(Qon_Mvc_Model, setLabels);
ZEND_METHOD(Qon_Mvc_Model, getMessages);
ZEND_METHOD(Qon_Mvc_Model, setMessages);
ZEND_METHOD(Qon_Mvc_Model, __construct);
ZEND_METHOD(Qon_Mvc_Model, getId);
ZEND_METHOD(Qon_Mvc_Model, getIdKey);
ZEND_METHOD(Qon_Mvc_Model, getDateTime);
ZEND_METHOD(Qon_Mvc_Model, loadOne);
ZEND_METHOD(Qon_Mvc_Model, load);
ZEND_METHOD(Qon_Mvc_Model, findOne);
ZEND_METHOD(Qon_Mvc_Model, find);
ZEND_METHOD(Qon_Mvc_Model, fields);
/* The bodies from here to getError are in write.cpp. save() ends in the same update_body or
   create_body that update() and create() run, so a change to either of those shows in save() as
   well. */
ZEND_METHOD(Qon_Mvc_Model, create);
ZEND_METHOD(Qon_Mvc_Model, update);
ZEND_METHOD(Qon_Mvc_Model, save);
ZEND_METHOD(Qon_Mvc_Model, delete);
ZEND_METHOD(Qon_Mvc_Model, exists);
ZEND_METHOD(Qon_Mvc_Model, loaded);
ZEND_METHOD(Qon_Mvc_Model, getError);
ZEND_METHOD(Qon_Mvc_Model, belongsTo);
ZEND_METHOD(Qon_Mvc_Model, hasOne);
ZEND_METHOD(Qon_Mvc_Model, hasMany);
ZEND_METHOD(Qon_Mvc_Model, getRelated);
ZEND_METHOD(Qon_Mvc_Model, getRules);
ZEND_METHOD(Qon_Mvc_Model, setRules);
ZEND_METHOD(Qon_Mvc_Model, serialize);
ZEND_METHOD(Qon_Mvc_Model, unserialize);
/* When a class has both pairs, PHP calls __serialize and __unserialize and passes over the
   Serializable methods of the two lines above. Data written in the older "C:" format still goes to
   unserialize(), so the two pairs have to be kept working side by side. */
ZEND_METHOD(Qon_Mvc_Model, __serialize);
ZEND_METHOD(Qon_Mvc_Model, __unserialize);
/* PHP falls back to __call for a method that is missing or not accessible. As fields() is
   protected, a call to it from outside the class hierarchy arrives here as the name "fields"
   instead of raising an access error. */
ZEND_METHOD(Qon_Mvc_Model, __call);


/* Ties each PHP method name to its handler, its argument info and its flags. Registration reads
   the entries until it meets the empty one that ZEND_FE_END adds, so new entries go before that.
   findOne and find are static and so run without an object, and fields is protected; the others
   are public instance methods. Argument info serves reflection and signature checks, while the
   handlers parse their own arguments: a changed parameter has to be changed in both places. */
static const zend_function_entry class_Qon_Mvc_Model_methods[] = {
	ZEND_ME(Qon_Mvc_Model, getDi, arginfo_class_Qon_Mvc_Model_getDi, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, getDb, arginfo_class_Qon_Mvc_Model_getDb, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, setFrom, arginfo_class_Qon_Mvc_Model_setFrom, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, setPrimary, arginfo_class_Qon_Mvc_Model_setPrimary, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, getPrimary, arginfo_class_Qon_Mvc_Model_getPrimary, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, setAutoincrement, arginfo_class_Qon_Mvc_Model_setAutoincrement, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, setFilters, arginfo_class_Qon_Mvc_Model_setFilters, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, getFilters, arginfo_class_Qon_Mvc_Model_getFilters, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, setFields, arginfo_class_Qon_Mvc_Model_setFields, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, getFields, arginfo_class_Qon_Mvc_Model_getFields, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, setValidation, arginfo_class_Qon_Mvc_Model_setValidation, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, getValidation, arginfo_class_Qon_Mvc_Model_getValidation, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, getRelations, arginfo_class_Qon_Mvc_Model_getRelations, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, setLabels, arginfo_class_Qon_Mvc_Model_setLabels, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, getMessages, arginfo_class_Qon_Mvc_Model_getMessages, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, setMessages, arginfo_class_Qon_Mvc_Model_setMessages, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, __construct, arginfo_class_Qon_Mvc_Model___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, getId, arginfo_class_Qon_Mvc_Model_getId, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, getIdKey, arginfo_class_Qon_Mvc_Model_getIdKey, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, getDateTime, arginfo_class_Qon_Mvc_Model_getDateTime, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, loadOne, arginfo_class_Qon_Mvc_Model_loadOne, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, load, arginfo_class_Qon_Mvc_Model_load, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, findOne, arginfo_class_Qon_Mvc_Model_findOne, ZEND_ACC_PUBLIC|ZEND_ACC_STATIC)
	ZEND_ME(Qon_Mvc_Model, find, arginfo_class_Qon_Mvc_Model_find, ZEND_ACC_PUBLIC|ZEND_ACC_STATIC)
	ZEND_ME(Qon_Mvc_Model, fields, arginfo_class_Qon_Mvc_Model_fields, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Mvc_Model, create, arginfo_class_Qon_Mvc_Model_create, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, update, arginfo_class_Qon_Mvc_Model_update, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, save, arginfo_class_Qon_Mvc_Model_save, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, delete, arginfo_class_Qon_Mvc_Model_delete, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, exists, arginfo_class_Qon_Mvc_Model_exists, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, loaded, arginfo_class_Qon_Mvc_Model_loaded, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, getError, arginfo_class_Qon_Mvc_Model_getError, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, belongsTo, arginfo_class_Qon_Mvc_Model_belongsTo, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, hasOne, arginfo_class_Qon_Mvc_Model_hasOne, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, hasMany, arginfo_class_Qon_Mvc_Model_hasMany, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, getRelated, arginfo_class_Qon_Mvc_Model_getRelated, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, getRules, arginfo_class_Qon_Mvc_Model_getRules, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, setRules, arginfo_class_Qon_Mvc_Model_setRules, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, serialize, arginfo_class_Qon_Mvc_Model_serialize, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, unserialize, arginfo_class_Qon_Mvc_Model_unserialize, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, __serialize, arginfo_class_Qon_Mvc_Model___serialize, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, __unserialize, arginfo_class_Qon_Mvc_Model___unserialize, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, __call, arginfo_class_Qon_Mvc_Model___call, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Registers the abstract class Qon\Mvc\Model, with its three relation constants and fourteen
   protected properties, and returns its class entry. It belongs in module start-up, after the
   parent class and Serializable are registered, since both entries are used at once. Every
   property starts as null except service ("db") and autoincrement (true). Names and string
   defaults are allocated as persistent (the last argument 1), because the class outlives single
   requests and request memory would be gone after the first one. */
static zend_class_entry *register_class_Qon_Mvc_Model(zend_class_entry *class_entry_Qon_Arr, zend_class_entry *class_entry_Serializable)
{
	/* `ce` is only a template on the stack. Registration copies it into a lasting entry, and
	   `class_entry` points to that one, so all later changes have to go through `class_entry`. */
	zend_class_entry ce, *class_entry;

	/* The macro joins namespace and name with a backslash. The doubled backslash in the C literal
	   is a single one in the string, giving Qon\Mvc\Model. */
	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc", "Model", class_Qon_Mvc_Model_methods);
	/* Inheritance happens here, before the model's own properties are declared, so the parent's
	   property slots come first and the model's follow. Code that reads properties by slot offset,
	   as extra_messages does, depends on offsets taken after this layout is made. */
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Arr);
	/* Added with |= so that the flags set by registration stay. `new` on the class itself now
	   throws, and only concrete subclasses can be instantiated; the static find and findOne need
	   no instance. */
	class_entry->ce_flags |= ZEND_ACC_ABSTRACT;
	/* The 1 is the number of interface entries that follow and must grow with the list. The
	   methods Serializable demands, serialize and unserialize, are already in the class from the
	   method table. */
	zend_class_implements(class_entry, 1, class_entry_Serializable);

	/* The relation kinds are 1, 2 and 3, so none of them is falsy and zero stays free. Scripts can
	   read them as public constants, and a number a script has stored keeps its meaning only while
	   these values stay as they are. */
	zval const_BELONGS_TO_value;
	ZVAL_LONG(&const_BELONGS_TO_value, 1);
	/* sizeof counts the closing NUL, hence the - 1: "BELONGS_TO" takes 11 bytes and has length 10. */
	zend_string *const_BELONGS_TO_name = zend_string_init_interned("BELONGS_TO", sizeof("BELONGS_TO") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_BELONGS_TO_name, &const_BELONGS_TO_value, ZEND_ACC_PUBLIC, NULL);
	/* Gives up the local hold on the name. On an interned string the release does nothing, and the
	   constant table keeps its own hold in either case. */
	zend_string_release(const_BELONGS_TO_name);

	zval const_HAS_ONE_value;
	ZVAL_LONG(&const_HAS_ONE_value, 2);
	zend_string *const_HAS_ONE_name = zend_string_init_interned("HAS_ONE", sizeof("HAS_ONE") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_HAS_ONE_name, &const_HAS_ONE_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_HAS_ONE_name);

	zval const_HAS_MANY_value;
	ZVAL_LONG(&const_HAS_MANY_value, 3);
	zend_string *const_HAS_MANY_name = zend_string_init_interned("HAS_MANY", sizeof("HAS_MANY") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_HAS_MANY_name, &const_HAS_MANY_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_HAS_MANY_name);

	zval property_di_default_value;
	ZVAL_NULL(&property_di_default_value);
	/* A property name is a plain persistent string, so the release after the declaration really
	   drops a reference; the class keeps its own. For a protected property PHP also stores a
	   mangled name, NUL, asterisk, NUL and then the name, so "di" becomes five bytes. That form
	   shows up as the key when an object is cast to an array. */
	zend_string *property_di_name = zend_string_init("di", sizeof("di") - 1, 1);
	zend_declare_property_ex(class_entry, property_di_name, &property_di_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_di_name);

	/* The writes in write.cpp send their driver calls to the value read from this property, and
	   getError() asks the same object. */
	zval property_db_default_value;
	ZVAL_NULL(&property_db_default_value);
	zend_string *property_db_name = zend_string_init("db", sizeof("db") - 1, 1);
	zend_declare_property_ex(class_entry, property_db_name, &property_db_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_db_name);

	zval property_service_default_value;
	/* Unlike the name, the default's string gets no release here: its reference passes to the
	   class with the zval, and releasing it would leave the class with a freed default. */
	zend_string *property_service_default_value_str = zend_string_init("db", strlen("db"), 1);
	ZVAL_STR(&property_service_default_value, property_service_default_value_str);
	zend_string *property_service_name = zend_string_init("service", sizeof("service") - 1, 1);
	zend_declare_property_ex(class_entry, property_service_name, &property_service_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_service_name);

	/* update_body tries its direct row write only when this holds a string; with another type it
	   goes through the driver's "update" call. */
	zval property_from_default_value;
	ZVAL_NULL(&property_from_default_value);
	zend_string *property_from_name = zend_string_init("from", sizeof("from") - 1, 1);
	zend_declare_property_ex(class_entry, property_from_name, &property_from_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_from_name);

	/* After an insert with autoincrement, a non-empty string or an integer here names the field
	   that receives the generated id. With null or an array, the driver's getid supplies the name:
	   for "uid" here and "_id" from the driver, the id goes under "uid", and for null it goes
	   under "_id". */
	zval property_primary_default_value;
	ZVAL_NULL(&property_primary_default_value);
	zend_string *property_primary_name = zend_string_init("primary", sizeof("primary") - 1, 1);
	zend_declare_property_ex(class_entry, property_primary_name, &property_primary_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_primary_name);

	/* True by default, so create_body takes the key out of the data before the insert and sets the
	   generated id afterwards. A model whose caller chooses the key has to turn this off, or the
	   key it gave is dropped. */
	zval property_autoincrement_default_value;
	ZVAL_TRUE(&property_autoincrement_default_value);
	zend_string *property_autoincrement_name = zend_string_init("autoincrement", sizeof("autoincrement") - 1, 1);
	zend_declare_property_ex(class_entry, property_autoincrement_name, &property_autoincrement_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_autoincrement_name);

	/* create_body hands these to the validation run before it starts. update_body does not, and
	   uses the run with the filters it already has. */
	zval property_filters_default_value;
	ZVAL_NULL(&property_filters_default_value);
	zend_string *property_filters_name = zend_string_init("filters", sizeof("filters") - 1, 1);
	zend_declare_property_ex(class_entry, property_filters_name, &property_filters_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_filters_name);

	zval property_fields_default_value;
	ZVAL_NULL(&property_fields_default_value);
	zend_string *property_fields_name = zend_string_init("fields", sizeof("fields") - 1, 1);
	zend_declare_property_ex(class_entry, property_fields_name, &property_fields_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_fields_name);

	/* create_body builds a run and stores it here when there are rules but no Validation object
	   yet. update_body builds none: it runs only an object that is already here. */
	zval property_validation_default_value;
	ZVAL_NULL(&property_validation_default_value);
	zend_string *property_validation_name = zend_string_init("validation", sizeof("validation") - 1, 1);
	zend_declare_property_ex(class_entry, property_validation_name, &property_validation_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_validation_name);

	zval property_relations_default_value;
	ZVAL_NULL(&property_relations_default_value);
	zend_string *property_relations_name = zend_string_init("relations", sizeof("relations") - 1, 1);
	zend_declare_property_ex(class_entry, property_relations_name, &property_relations_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_relations_name);

	zval property_labels_default_value;
	ZVAL_NULL(&property_labels_default_value);
	zend_string *property_labels_name = zend_string_init("labels", sizeof("labels") - 1, 1);
	zend_declare_property_ex(class_entry, property_labels_name, &property_labels_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_labels_name);

	/* Null and an empty array both count as no rules in create_body. setRules() treats null as an
	   empty array before merging, and getRules() with a field name returns null while this is
	   null. */
	zval property_rules_default_value;
	ZVAL_NULL(&property_rules_default_value);
	zend_string *property_rules_name = zend_string_init("rules", sizeof("rules") - 1, 1);
	zend_declare_property_ex(class_entry, property_rules_name, &property_rules_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_rules_name);

	/* extra_messages resets this near the start of each create or update, before the first hook,
	   so whatever a hook or a run adds afterwards is still there at the check that stops the
	   write. Null and an empty array both let it go on. */
	zval property_messages_default_value;
	ZVAL_NULL(&property_messages_default_value);
	zend_string *property_messages_name = zend_string_init("messages", sizeof("messages") - 1, 1);
	zend_declare_property_ex(class_entry, property_messages_name, &property_messages_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_messages_name);

	/* Has three states: null for not known, true for stored, false for not stored. With null,
	   save() on a model that keeps its own exists() looks the row up by key; with false it goes
	   straight to create, and with true to update. A successful create or update sets true and a
	   successful delete sets false. Declaring false as the default would make every fresh model
	   count as not stored, without a lookup. loaded() reports null as false. */
	zval property_isLoaded_default_value;
	ZVAL_NULL(&property_isLoaded_default_value);
	zend_string *property_isLoaded_name = zend_string_init("isLoaded", sizeof("isLoaded") - 1, 1);
	zend_declare_property_ex(class_entry, property_isLoaded_name, &property_isLoaded_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_isLoaded_name);

	/* The caller has to keep this pointer, since anything that looks up the class's methods or
	   property slots at start-up, as init_write does, needs the finished entry. */
	return class_entry;
}
