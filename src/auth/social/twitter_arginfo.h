/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 5f359eb937446f71c274437e0485a01a10c92ae5 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Social_Twitter___construct, 0, 0, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, config, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Social_Twitter_getSocialPage, 0, 0, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Auth_Social_Twitter_getImage arginfo_class_Qon_Auth_Social_Twitter_getSocialPage

#define arginfo_class_Qon_Auth_Social_Twitter_authenticate arginfo_class_Qon_Auth_Social_Twitter_getSocialPage

#define arginfo_class_Qon_Auth_Social_Twitter_prepareAuthParams arginfo_class_Qon_Auth_Social_Twitter_getSocialPage

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Social_Twitter_prepareUrlParams, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, url, IS_STRING, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, params, "[]")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, oauthToken, IS_STRING, 0, "\"\"")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, type, IS_STRING, 0, "\"GET\"")
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Auth_Social_Twitter, __construct);
/* The bodies are the QON_METHOD blocks of the .cpp file; the table below needs these names
   declared before it takes their addresses. */
ZEND_METHOD(Qon_Auth_Social_Twitter, getSocialPage);
ZEND_METHOD(Qon_Auth_Social_Twitter, getImage);
ZEND_METHOD(Qon_Auth_Social_Twitter, authenticate);
ZEND_METHOD(Qon_Auth_Social_Twitter, prepareAuthParams);
/* Its argument info marks one argument as required, in step with the 1 to 4 accepted by the parser
   in the method. A change to one must be made to the other. The params entry carries no type
   there, so the array test is done by hand in the method. */
ZEND_METHOD(Qon_Auth_Social_Twitter, prepareUrlParams);


/* The three methods after getSocialPage that take no arguments share its empty block.
   prepareUrlParams is the only private entry: PHP code outside the class cannot call it, and the
   signing helpers reach it by name through the object. */
static const zend_function_entry class_Qon_Auth_Social_Twitter_methods[] = {
	ZEND_ME(Qon_Auth_Social_Twitter, __construct, arginfo_class_Qon_Auth_Social_Twitter___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Social_Twitter, getSocialPage, arginfo_class_Qon_Auth_Social_Twitter_getSocialPage, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Social_Twitter, getImage, arginfo_class_Qon_Auth_Social_Twitter_getImage, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Social_Twitter, authenticate, arginfo_class_Qon_Auth_Social_Twitter_authenticate, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Social_Twitter, prepareAuthParams, arginfo_class_Qon_Auth_Social_Twitter_prepareAuthParams, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Auth_Social_Twitter, prepareUrlParams, arginfo_class_Qon_Auth_Social_Twitter_prepareUrlParams, ZEND_ACC_PRIVATE)
	ZEND_FE_END
};

/* The adapter's entry must exist by now, because its methods are merged into the new class here. */
static zend_class_entry *register_class_Qon_Auth_Social_Twitter(zend_class_entry *class_entry_Qon_Auth_Social_Adapter)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Auth\\Social", "Twitter", class_Qon_Auth_Social_Twitter_methods);
	/* Returns the lasting entry; the local ce was only copied from and is gone after the return. */
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Auth_Social_Adapter);

	return class_entry;
}
