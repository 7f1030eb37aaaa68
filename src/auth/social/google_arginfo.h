/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 9b921fb3bc3340de212ad0b73667c4a7313e9aac */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Social_Google___construct, 0, 0, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, config, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Social_Google_getBirthday, 0, 0, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Auth_Social_Google_authenticate arginfo_class_Qon_Auth_Social_Google_getBirthday

#define arginfo_class_Qon_Auth_Social_Google_prepareAuthParams arginfo_class_Qon_Auth_Social_Google_getBirthday


ZEND_METHOD(Qon_Auth_Social_Google, __construct);
/* Each declared function needs a matching QON_METHOD body in the .cpp file, since the table below
   stores its address; a name that differs on one side fails at link time. */
ZEND_METHOD(Qon_Auth_Social_Google, getBirthday);
ZEND_METHOD(Qon_Auth_Social_Google, authenticate);
ZEND_METHOD(Qon_Auth_Social_Google, prepareAuthParams);


/* The methods without parameters reuse the argument info of getBirthday. Giving one of them a
   parameter therefore means giving it its own block first. ZEND_FE_END closes the list the engine
   walks. */
static const zend_function_entry class_Qon_Auth_Social_Google_methods[] = {
	ZEND_ME(Qon_Auth_Social_Google, __construct, arginfo_class_Qon_Auth_Social_Google___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Social_Google, getBirthday, arginfo_class_Qon_Auth_Social_Google_getBirthday, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Social_Google, authenticate, arginfo_class_Qon_Auth_Social_Google_authenticate, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Social_Google, prepareAuthParams, arginfo_class_Qon_Auth_Social_Google_prepareAuthParams, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Needs a parent entry that is already registered, as inheritance is carried out inside this call. */
static zend_class_entry *register_class_Qon_Auth_Social_Google(zend_class_entry *class_entry_Qon_Auth_Social_Adapter)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Auth\\Social", "Google", class_Qon_Auth_Social_Google_methods);
	/* ce is only a template on the stack; the entry that lives on is the one returned here. */
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Auth_Social_Adapter);

	return class_entry;
}
