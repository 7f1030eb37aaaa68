/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: d1bcaeef7dfddc1399693b8ba6bd2a92f4fbb86a */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Validation_getDi, 0, 0, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Validation_getData arginfo_class_Qon_Validation_getDi

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Validation_setRules, 0, 0, 1)
	ZEND_ARG_INFO(0, rules)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Validation_getRules arginfo_class_Qon_Validation_getDi

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Validation_setFilters, 0, 0, 1)
	ZEND_ARG_INFO(0, filters)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Validation_setLabels, 0, 0, 1)
	ZEND_ARG_INFO(0, labels)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Validation_setAliases, 0, 0, 1)
	ZEND_ARG_INFO(0, aliases)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Validation_setTranslate, 0, 0, 1)
	ZEND_ARG_INFO(0, translate)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Validation_getTranslate arginfo_class_Qon_Validation_getDi

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Validation_setHumanLabels, 0, 0, 1)
	ZEND_ARG_INFO(0, humanLabels)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Validation___construct, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, data, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Validation_resolve, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, alias, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, field, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, options, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Validation_rule, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, field, IS_STRING, 0)
	ZEND_ARG_INFO(0, validators)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, options, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Validation_rules, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, validators, IS_ARRAY, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, merge, _IS_BOOL, 0, "true")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Validation_validate, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, data, IS_ARRAY, 0, "[]")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, clear, _IS_BOOL, 0, "true")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Validation_valid arginfo_class_Qon_Validation_getDi

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Validation_hasValue, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, field, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Validation_getValue, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, field, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, filtered, _IS_BOOL, 0, "true")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Validation_getValues, 0, 0, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, fields, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, filtered, _IS_BOOL, 0, "true")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Validation_getLabel arginfo_class_Qon_Validation_hasValue

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Validation_setDefaultMessages, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, messages, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Validation_getDefaultMessage, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, type, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Validation_addMessage, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, field, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, message, IS_STRING, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Validation_getMessages arginfo_class_Qon_Validation_getDi


ZEND_METHOD(Qon_Validation, getDi);
/* getData takes no arguments and so shares the argument info of getDi through a macro, as do
   getRules, getTranslate, valid and getMessages. Giving one of them a parameter needs a separate
   block for it, or the others change as well. */
ZEND_METHOD(Qon_Validation, getData);
ZEND_METHOD(Qon_Validation, setRules);
ZEND_METHOD(Qon_Validation, getRules);
ZEND_METHOD(Qon_Validation, setFilters);
ZEND_METHOD(Qon_Validation, setLabels);
ZEND_METHOD(Qon_Validation, setAliases);
/* The translate argument has no declared type, so the engine passes on whatever the caller gives;
   a type check, if wanted, belongs in the method body. */
ZEND_METHOD(Qon_Validation, setTranslate);
ZEND_METHOD(Qon_Validation, getTranslate);
ZEND_METHOD(Qon_Validation, setHumanLabels);
ZEND_METHOD(Qon_Validation, __construct);
/* alias and field are required; options may be left out and then counts as an empty array. */
ZEND_METHOD(Qon_Validation, resolve);
/* Here options defaults to null, unlike in resolve, so the body can tell "not given" from an empty
   array. */
ZEND_METHOD(Qon_Validation, rule);
/* merge defaults to true, so a caller that passes only the validators gets the merging mode. */
ZEND_METHOD(Qon_Validation, rules);
/* Both arguments are optional: a bare validate() stands for data [] and clear true. */
ZEND_METHOD(Qon_Validation, validate);
ZEND_METHOD(Qon_Validation, valid);
ZEND_METHOD(Qon_Validation, hasValue);
ZEND_METHOD(Qon_Validation, getValue);
ZEND_METHOD(Qon_Validation, getValues);
/* Shares the argument info of hasValue: one required string named field. Named arguments in PHP
   use that name, so renaming it there changes the public call of both methods. */
ZEND_METHOD(Qon_Validation, getLabel);
ZEND_METHOD(Qon_Validation, setDefaultMessages);
ZEND_METHOD(Qon_Validation, getDefaultMessage);
ZEND_METHOD(Qon_Validation, addMessage);
ZEND_METHOD(Qon_Validation, getMessages);


/* Ties each PHP method name to its C function and argument info. A method that is only declared
   above but has no row here does not exist for PHP code. None of the rows carries the static flag,
   so they all need an object. */
static const zend_function_entry class_Qon_Validation_methods[] = {
	ZEND_ME(Qon_Validation, getDi, arginfo_class_Qon_Validation_getDi, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Validation, getData, arginfo_class_Qon_Validation_getData, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Validation, setRules, arginfo_class_Qon_Validation_setRules, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Validation, getRules, arginfo_class_Qon_Validation_getRules, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Validation, setFilters, arginfo_class_Qon_Validation_setFilters, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Validation, setLabels, arginfo_class_Qon_Validation_setLabels, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Validation, setAliases, arginfo_class_Qon_Validation_setAliases, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Validation, setTranslate, arginfo_class_Qon_Validation_setTranslate, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Validation, getTranslate, arginfo_class_Qon_Validation_getTranslate, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Validation, setHumanLabels, arginfo_class_Qon_Validation_setHumanLabels, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Validation, __construct, arginfo_class_Qon_Validation___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Validation, resolve, arginfo_class_Qon_Validation_resolve, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Validation, rule, arginfo_class_Qon_Validation_rule, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Validation, rules, arginfo_class_Qon_Validation_rules, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Validation, validate, arginfo_class_Qon_Validation_validate, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Validation, valid, arginfo_class_Qon_Validation_valid, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Validation, hasValue, arginfo_class_Qon_Validation_hasValue, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Validation, getValue, arginfo_class_Qon_Validation_getValue, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Validation, getValues, arginfo_class_Qon_Validation_getValues, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Validation, getLabel, arginfo_class_Qon_Validation_getLabel, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Validation, setDefaultMessages, arginfo_class_Qon_Validation_setDefaultMessages, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Validation, getDefaultMessage, arginfo_class_Qon_Validation_getDefaultMessage, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Validation, addMessage, arginfo_class_Qon_Validation_addMessage, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Validation, getMessages, arginfo_class_Qon_Validation_getMessages, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Registers the class and declares its twelve properties. It is meant to run once, when the module
   starts, since the class name can be registered only once. */
static zend_class_entry *register_class_Qon_Validation(void)
{
	zend_class_entry ce, *class_entry;

	/* The namespace and the short name are joined by a backslash, which gives Qon\Validation. */
	INIT_NS_CLASS_ENTRY(ce, "Qon", "Validation", class_Qon_Validation_methods);
	/* No parent class, so the property slots start at 0. The properties below must be declared on
	   the returned entry, because ce is only a template that is copied. */
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	/* Slots follow the order of declaration: di is 0, data 1, rules 2, and so on to
	   defaultMessages at 11. Native code that addresses a property by slot number depends on this
	   order, so inserting one in the middle shifts those after it. */
	zval property_di_default_value;
	ZVAL_NULL(&property_di_default_value);
	/* The name is allocated persistently because the class keeps it beyond the request. The length
	   leaves out the NUL: sizeof("di") - 1 is 2. */
	zend_string *property_di_name = zend_string_init("di", sizeof("di") - 1, 1);
	zend_declare_property_ex(class_entry, property_di_name, &property_di_default_value, ZEND_ACC_PROTECTED, NULL);
	/* Gives up only the local reference; the class holds what it needs of the name after the
	   declaration. */
	zend_string_release(property_di_name);

	/* Null until something is stored, even though the constructor's data argument defaults to [].
	   Code that reads the property must allow for null when the constructor did not run, as in a
	   subclass that does not call the parent's. */
	zval property_data_default_value;
	ZVAL_NULL(&property_data_default_value);
	zend_string *property_data_name = zend_string_init("data", sizeof("data") - 1, 1);
	zend_declare_property_ex(class_entry, property_data_name, &property_data_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_data_name);

	/* rules and validators are two separate properties; a change to one does not carry over to the
	   other by itself. */
	zval property_rules_default_value;
	ZVAL_NULL(&property_rules_default_value);
	zend_string *property_rules_name = zend_string_init("rules", sizeof("rules") - 1, 1);
	zend_declare_property_ex(class_entry, property_rules_name, &property_rules_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_rules_name);

	zval property_validators_default_value;
	ZVAL_NULL(&property_validators_default_value);
	zend_string *property_validators_name = zend_string_init("validators", sizeof("validators") - 1, 1);
	zend_declare_property_ex(class_entry, property_validators_name, &property_validators_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_validators_name);

	/* Null is a plain value with no memory behind it, which suits a default that the class entry
	   shares between requests. */
	zval property_filters_default_value;
	ZVAL_NULL(&property_filters_default_value);
	zend_string *property_filters_name = zend_string_init("filters", sizeof("filters") - 1, 1);
	zend_declare_property_ex(class_entry, property_filters_name, &property_filters_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_filters_name);

	/* The declarations pass NULL as the doc comment, so reflection reports none for these
	   properties. */
	zval property_labels_default_value;
	ZVAL_NULL(&property_labels_default_value);
	zend_string *property_labels_name = zend_string_init("labels", sizeof("labels") - 1, 1);
	zend_declare_property_ex(class_entry, property_labels_name, &property_labels_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_labels_name);

	/* Holds null in a new object, not an empty array, so "no messages yet" may appear as null to
	   code that reads the property directly. */
	zval property_messages_default_value;
	ZVAL_NULL(&property_messages_default_value);
	zend_string *property_messages_name = zend_string_init("messages", sizeof("messages") - 1, 1);
	zend_declare_property_ex(class_entry, property_messages_name, &property_messages_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_messages_name);

	/* Starts as true, so an object on which nothing has yet written a failure counts as valid. */
	zval property_valid_default_value;
	ZVAL_TRUE(&property_valid_default_value);
	zend_string *property_valid_name = zend_string_init("valid", sizeof("valid") - 1, 1);
	zend_declare_property_ex(class_entry, property_valid_name, &property_valid_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_valid_name);

	/* Like the other properties, this one has no declared type, so the engine does not stop a
	   subclass from storing a value of another kind in it. */
	zval property_aliases_default_value;
	ZVAL_NULL(&property_aliases_default_value);
	zend_string *property_aliases_name = zend_string_init("aliases", sizeof("aliases") - 1, 1);
	zend_declare_property_ex(class_entry, property_aliases_name, &property_aliases_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_aliases_name);

	/* The default is true rather than null, so a read can tell "never set" (true) from a value
	   that was put there, such as false or an object. */
	zval property_translate_default_value;
	ZVAL_TRUE(&property_translate_default_value);
	zend_string *property_translate_name = zend_string_init("translate", sizeof("translate") - 1, 1);
	zend_declare_property_ex(class_entry, property_translate_name, &property_translate_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_translate_name);

	/* Off by default: the property is false until it is changed, for which setHumanLabels is the
	   public method. */
	zval property_humanLabels_default_value;
	ZVAL_FALSE(&property_humanLabels_default_value);
	zend_string *property_humanLabels_name = zend_string_init("humanLabels", sizeof("humanLabels") - 1, 1);
	zend_declare_property_ex(class_entry, property_humanLabels_name, &property_humanLabels_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_humanLabels_name);

	/* Separate from messages above, and an instance property, not a static one: its default is
	   null in each new object. */
	zval property_defaultMessages_default_value;
	ZVAL_NULL(&property_defaultMessages_default_value);
	zend_string *property_defaultMessages_name = zend_string_init("defaultMessages", sizeof("defaultMessages") - 1, 1);
	zend_declare_property_ex(class_entry, property_defaultMessages_name, &property_defaultMessages_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_defaultMessages_name);

	/* The caller needs this pointer to refer to the class later, for example as a parent or for
	   lookups. */
	return class_entry;
}
