/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 43d025191a70f31717b15e7fd1954fb22dc6a4c6 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Social_Facebook___construct, 0, 0, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, config, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Social_Facebook_getImage, 0, 0, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Auth_Social_Facebook_authenticate arginfo_class_Qon_Auth_Social_Facebook_getImage

#define arginfo_class_Qon_Auth_Social_Facebook_prepareAuthParams arginfo_class_Qon_Auth_Social_Facebook_getImage


ZEND_METHOD(Qon_Auth_Social_Facebook, __construct);
/* These declarations let the table below take the addresses of functions whose bodies are the
   QON_METHOD blocks in the .cpp file; the class and method names must match exactly. */
ZEND_METHOD(Qon_Auth_Social_Facebook, getImage);
ZEND_METHOD(Qon_Auth_Social_Facebook, authenticate);
ZEND_METHOD(Qon_Auth_Social_Facebook, prepareAuthParams);


/* Only the constructor has argument info of its own; the other three take no arguments and share
   one empty block through macros. The engine reads entries until ZEND_FE_END, so that must stay
   last. */
static const zend_function_entry class_Qon_Auth_Social_Facebook_methods[] = {
	ZEND_ME(Qon_Auth_Social_Facebook, __construct, arginfo_class_Qon_Auth_Social_Facebook___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Social_Facebook, getImage, arginfo_class_Qon_Auth_Social_Facebook_getImage, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Social_Facebook, authenticate, arginfo_class_Qon_Auth_Social_Facebook_authenticate, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Social_Facebook, prepareAuthParams, arginfo_class_Qon_Auth_Social_Facebook_prepareAuthParams, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* The parent must be registered before this runs, because its methods and properties are inherited
   during registration. */
static zend_class_entry *register_class_Qon_Auth_Social_Facebook(zend_class_entry *class_entry_Qon_Auth_Social_Adapter)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Auth\\Social", "Facebook", class_Qon_Auth_Social_Facebook_methods);
	/* The engine copies the local ce, so only the returned pointer may be kept. */
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Auth_Social_Adapter);

	return class_entry;
}
