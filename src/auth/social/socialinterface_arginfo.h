/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 8f8f6a418a261ea0ccec3331742322cf630e7829 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Social_SocialInterface_authenticate, 0, 0, 0)
ZEND_END_ARG_INFO()




static const zend_function_entry class_Qon_Auth_Social_SocialInterface_methods[] = {
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Auth_Social_SocialInterface, authenticate, arginfo_class_Qon_Auth_Social_SocialInterface_authenticate, ZEND_ACC_PUBLIC|ZEND_ACC_ABSTRACT)
	ZEND_FE_END
};

/* Takes no parent entry, so it can run before any class that implements the interface is
   registered. */
static zend_class_entry *register_class_Qon_Auth_Social_SocialInterface(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Auth\\Social", "SocialInterface", class_Qon_Auth_Social_SocialInterface_methods);
	/* Registering as an interface sets the interface flag on the entry, so it can be implemented
	   but not instantiated. */
	class_entry = zend_register_internal_interface(&ce);

	return class_entry;
}
