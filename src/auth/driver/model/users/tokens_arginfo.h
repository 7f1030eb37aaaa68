/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 266d12ec715ccbf6b60461a282aa50fdbe2eca9d */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Driver_Model_Users_Tokens_initialize, 0, 0, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Driver_Model_Users_Tokens_create, 0, 0, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, fields, "[]")
	ZEND_ARG_OBJ_INFO_WITH_DEFAULT_VALUE(0, extra, Qon\\Validation, 1, "null")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Auth_Driver_Model_Users_Tokens_deleteExpired arginfo_class_Qon_Auth_Driver_Model_Users_Tokens_initialize

#define arginfo_class_Qon_Auth_Driver_Model_Users_Tokens_update arginfo_class_Qon_Auth_Driver_Model_Users_Tokens_create

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Auth_Driver_Model_Users_Tokens_generate, 0, 0, IS_STRING, 0)
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Auth_Driver_Model_Users_Tokens, initialize);
/* Sets a generated token on the object, then runs the Mvc_Model write; a token set earlier by the
   caller is replaced. */
ZEND_METHOD(Qon_Auth_Driver_Model_Users_Tokens, create);
/* Deletes through Mvc_Model with the filter expires < now, so a row that expires in the current
   second stays. initialize calls it when its draw from 1 to 100 gives 1. */
ZEND_METHOD(Qon_Auth_Driver_Model_Users_Tokens, deleteExpired);
/* Shares its path with create, so the token changes on update too; read the token after the call,
   not before. */
ZEND_METHOD(Qon_Auth_Driver_Model_Users_Tokens, update);
/* Turns 16 random bytes into 32 hex digits, for example 0xA7 into "a7", and draws again while
   findOne finds a row with that token. Raises a runtime exception if it doesn't get 16 bytes. */
ZEND_METHOD(Qon_Auth_Driver_Model_Users_Tokens, generate);


/* generate is protected, so PHP code outside the class and its subclasses can't call it; create
   and update reach it by name on the object, which lets a subclass replace it. */
static const zend_function_entry class_Qon_Auth_Driver_Model_Users_Tokens_methods[] = {
	ZEND_ME(Qon_Auth_Driver_Model_Users_Tokens, initialize, arginfo_class_Qon_Auth_Driver_Model_Users_Tokens_initialize, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Driver_Model_Users_Tokens, create, arginfo_class_Qon_Auth_Driver_Model_Users_Tokens_create, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Driver_Model_Users_Tokens, deleteExpired, arginfo_class_Qon_Auth_Driver_Model_Users_Tokens_deleteExpired, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Driver_Model_Users_Tokens, update, arginfo_class_Qon_Auth_Driver_Model_Users_Tokens_update, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Driver_Model_Users_Tokens, generate, arginfo_class_Qon_Auth_Driver_Model_Users_Tokens_generate, ZEND_ACC_PROTECTED)
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Auth_Driver_Model_Users_Tokens(zend_class_entry *class_entry_Qon_Mvc_Model)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Auth\\Driver\\Model\\Users", "Tokens", class_Qon_Auth_Driver_Model_Users_Tokens_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Mvc_Model);

	zval property_from_default_value;
	zend_string *property_from_default_value_str = zend_string_init("user_tokens", strlen("user_tokens"), 1);
	ZVAL_STR(&property_from_default_value, property_from_default_value_str);
	zend_string *property_from_name = zend_string_init("from", sizeof("from") - 1, 1);
	zend_declare_property_ex(class_entry, property_from_name, &property_from_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_from_name);

	/* initialize passes this name to user_class together with the di property, and the result
	   becomes the target of the User relation. */
	zval property_userClass_default_value;
	zend_string *property_userClass_default_value_str = zend_string_init("Qon\\Auth\\Driver\\Model\\Users", strlen("Qon\\Auth\\Driver\\Model\\Users"), 1);
	ZVAL_STR(&property_userClass_default_value, property_userClass_default_value_str);
	zend_string *property_userClass_name = zend_string_init("userClass", sizeof("userClass") - 1, 1);
	zend_declare_property_ex(class_entry, property_userClass_name, &property_userClass_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_userClass_name);

	return class_entry;
}
