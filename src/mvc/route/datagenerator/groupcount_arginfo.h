/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 93b460038f4c14df55db54566349f66f16eaafe6 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Route_DataGenerator_GroupCount_getApproxChunkSize, 0, 0, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Route_DataGenerator_GroupCount_processChunk, 0, 0, 1)
	ZEND_ARG_INFO(0, regexToRoutesMap)
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Mvc_Route_DataGenerator_GroupCount, getApproxChunkSize);
ZEND_METHOD(Qon_Mvc_Route_DataGenerator_GroupCount, processChunk);


/* getApproxChunkSize is protected and so out of reach for outside callers, while processChunk is
   public and can be called with a chunk directly. */
static const zend_function_entry class_Qon_Mvc_Route_DataGenerator_GroupCount_methods[] = {
	ZEND_ME(Qon_Mvc_Route_DataGenerator_GroupCount, getApproxChunkSize, arginfo_class_Qon_Mvc_Route_DataGenerator_GroupCount_getApproxChunkSize, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Mvc_Route_DataGenerator_GroupCount, processChunk, arginfo_class_Qon_Mvc_Route_DataGenerator_GroupCount_processChunk, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* The parent's entry must exist already: inheritance happens during this call, which brings in
   Regex's methods and properties and, through it, the interface. */
static zend_class_entry *register_class_Qon_Mvc_Route_DataGenerator_GroupCount(zend_class_entry *class_entry_Qon_Mvc_Route_DataGenerator_Regex)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc\\Route\\DataGenerator", "GroupCount", class_Qon_Mvc_Route_DataGenerator_GroupCount_methods);
	/* Passing the parent here, where Regex itself passes NULL, is what makes GroupCount a
	   subclass. */
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Mvc_Route_DataGenerator_Regex);

	return class_entry;
}
