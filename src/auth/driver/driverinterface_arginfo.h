/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: b9bc8bd380426ae69d1963379af8d6296b6d7169 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Driver_DriverInterface_getUser, 0, 0, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, defaultValue, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Driver_DriverInterface_hasRole, 0, 0, 1)
	ZEND_ARG_INFO(0, user)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, role, IS_STRING, 0, "\"login\"")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Auth_Driver_DriverInterface_login, 0, 0, 2)
	ZEND_ARG_INFO(0, username)
	ZEND_ARG_TYPE_INFO(0, password, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, remember, _IS_BOOL, 0, "false")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, force, _IS_BOOL, 0, "false")
ZEND_END_ARG_INFO()




static const zend_function_entry class_Qon_Auth_Driver_DriverInterface_methods[] = {
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Auth_Driver_DriverInterface, getUser, arginfo_class_Qon_Auth_Driver_DriverInterface_getUser, ZEND_ACC_PUBLIC|ZEND_ACC_ABSTRACT)
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Auth_Driver_DriverInterface, hasRole, arginfo_class_Qon_Auth_Driver_DriverInterface_hasRole, ZEND_ACC_PUBLIC|ZEND_ACC_ABSTRACT)
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Auth_Driver_DriverInterface, login, arginfo_class_Qon_Auth_Driver_DriverInterface_login, ZEND_ACC_PUBLIC|ZEND_ACC_ABSTRACT)
	ZEND_FE_END
};

/* Takes no arguments because the interface builds on nothing else. It has to run before the Db and
   File drivers are registered, as their registration needs the entry returned here. */
static zend_class_entry *register_class_Qon_Auth_Driver_DriverInterface(void)
{
	/* ce lives on the stack only until registration has copied it. */
	zend_class_entry ce, *class_entry;

	/* The table's entries are abstract and carry no C++ body, which is why no method declarations
	   precede it. */
	INIT_NS_CLASS_ENTRY(ce, "Qon\\Auth\\Driver", "DriverInterface", class_Qon_Auth_Driver_DriverInterface_methods);
	/* Registers an interface and not a class, so it cannot be instantiated, and a concrete class
	   implementing it must provide getUser, hasRole and login. */
	class_entry = zend_register_internal_interface(&ce);

	/* This is the engine's lasting entry, not the address of the local template. */
	return class_entry;
}
