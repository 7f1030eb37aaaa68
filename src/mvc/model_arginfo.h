/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 4075691ffb23b6bf747f131fe22dbbf0963f1a20 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Model_serialize, 0, 0, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Model_unserialize, 0, 0, 1)
	ZEND_ARG_INFO(0, data)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Mvc_Model___serialize, 0, 0, IS_ARRAY, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Mvc_Model___unserialize, 0, 1, IS_VOID, 0)
	ZEND_ARG_TYPE_INFO(0, data, IS_ARRAY, 0)
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Mvc_Model, serialize);
ZEND_METHOD(Qon_Mvc_Model, unserialize);
ZEND_METHOD(Qon_Mvc_Model, __serialize);
ZEND_METHOD(Qon_Mvc_Model, __unserialize);


static const zend_function_entry class_Qon_Mvc_Model_methods[] = {
	ZEND_ME(Qon_Mvc_Model, serialize, arginfo_class_Qon_Mvc_Model_serialize, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, unserialize, arginfo_class_Qon_Mvc_Model_unserialize, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, __serialize, arginfo_class_Qon_Mvc_Model___serialize, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Model, __unserialize, arginfo_class_Qon_Mvc_Model___unserialize, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

static zend_class_entry *register_class_Qon_Mvc_Model(zend_class_entry *class_entry_Qon_Arr, zend_class_entry *class_entry_Serializable)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc", "Model", class_Qon_Mvc_Model_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Arr);
	class_entry->ce_flags |= ZEND_ACC_ABSTRACT;
	zend_class_implements(class_entry, 1, class_entry_Serializable);

	return class_entry;
}
