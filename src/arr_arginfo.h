/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 24e903b56f6e0d7e4b1778bcf12316e5a53907a1 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Arr_getData, 0, 0, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Arr___construct, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, data, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Arr_has, 0, 1, _IS_BOOL, 0)
	ZEND_ARG_TYPE_INFO(0, key, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Arr_get, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, key, IS_STRING, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, defaultValue, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Arr_set, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, key, IS_STRING, 0)
	ZEND_ARG_INFO(0, value)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Arr_merge, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, data, IS_ARRAY, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Arr_replace arginfo_class_Qon_Arr_merge

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Arr_all, 0, 0, IS_ARRAY, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Arr_only, 0, 1, IS_ARRAY, 0)
	ZEND_ARG_TYPE_INFO(0, keys, IS_ARRAY, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, strict, _IS_BOOL, 0, "true")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Arr_getValue, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, key, IS_STRING, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, filters, "null")
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, defaultValue, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, allowEmpty, _IS_BOOL, 0, "false")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Arr_setData, 0, 0, IS_VOID, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, data, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Arr_keys arginfo_class_Qon_Arr_all

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Arr_remove, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, key, IS_STRING, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Arr_clear arginfo_class_Qon_Arr_getData

#if (PHP_VERSION_ID >= 80100)
ZEND_BEGIN_ARG_WITH_TENTATIVE_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Arr_count, 0, 0, IS_LONG, 0)
#else
ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Arr_count, 0, 0, 0)
#endif
ZEND_END_ARG_INFO()

#if (PHP_VERSION_ID >= 80100)
ZEND_BEGIN_ARG_WITH_TENTATIVE_RETURN_OBJ_INFO_EX(arginfo_class_Qon_Arr_getIterator, 0, 0, ArrayIterator, 0)
#else
ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Arr_getIterator, 0, 0, 0)
#endif
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Arr_getPath, 0, 0, 1)
	ZEND_ARG_INFO(0, path)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, defaultValue, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, delimiter, IS_STRING, 0, "\".\"")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Arr_toArray arginfo_class_Qon_Arr_all

#if (PHP_VERSION_ID >= 80100)
ZEND_BEGIN_ARG_WITH_TENTATIVE_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Arr_offsetExists, 0, 1, _IS_BOOL, 0)
#else
ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Arr_offsetExists, 0, 0, 1)
#endif
	ZEND_ARG_INFO(0, offset)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Arr_offsetGet, 0, 0, 1)
	ZEND_ARG_INFO(0, offset)
ZEND_END_ARG_INFO()

#if (PHP_VERSION_ID >= 80100)
ZEND_BEGIN_ARG_WITH_TENTATIVE_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Arr_offsetSet, 0, 2, IS_VOID, 0)
#else
ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Arr_offsetSet, 0, 0, 2)
#endif
	ZEND_ARG_INFO(0, offset)
	ZEND_ARG_INFO(0, value)
ZEND_END_ARG_INFO()

#if (PHP_VERSION_ID >= 80100)
ZEND_BEGIN_ARG_WITH_TENTATIVE_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Arr_offsetUnset, 0, 1, IS_VOID, 0)
#else
ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Arr_offsetUnset, 0, 0, 1)
#endif
	ZEND_ARG_INFO(0, offset)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Arr___isset arginfo_class_Qon_Arr_has

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Arr___get, 0, 0, 1)
	ZEND_ARG_INFO(0, key)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Arr___set, 0, 2, IS_VOID, 0)
	ZEND_ARG_TYPE_INFO(0, key, IS_STRING, 0)
	ZEND_ARG_INFO(0, value)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Arr___unset, 0, 1, IS_VOID, 0)
	ZEND_ARG_INFO(0, key)
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Arr, getData);
/* getData, has, get, set and remove get their bodies from the QON_STORE_METHODS line in arr.cpp,
   so a search there for their QON_METHOD definitions finds none. */
ZEND_METHOD(Qon_Arr, __construct);
ZEND_METHOD(Qon_Arr, has);
ZEND_METHOD(Qon_Arr, get);
ZEND_METHOD(Qon_Arr, set);
/* Calls set by name once per entry, so an overriding set sees each pair. If set throws partway,
   the entries already stored stay. */
ZEND_METHOD(Qon_Arr, merge);
/* Forwards to merge and returns what merge returns, so nothing is emptied first: with the
   container's own set, {a: 1, b: 2} replaced with {b: 3} ends as {a: 1, b: 3}. */
ZEND_METHOD(Qon_Arr, replace);
ZEND_METHOD(Qon_Arr, all);
/* With strict on, a key that has denies is left out. With strict off, each requested key appears,
   holding whatever get returns: for {a: 1} and the keys a and b, strict gives only a, while
   non-strict also gives b. */
ZEND_METHOD(Qon_Arr, only);
ZEND_METHOD(Qon_Arr, getValue);
ZEND_METHOD(Qon_Arr, setData);
ZEND_METHOD(Qon_Arr, keys);
ZEND_METHOD(Qon_Arr, remove);
/* Puts a fresh empty array in the property without calling remove, so a subclass that overrides
   remove is not told of the dropped entries. */
ZEND_METHOD(Qon_Arr, clear);
ZEND_METHOD(Qon_Arr, count);
/* The iterator is built over the array getData returns, passed by value, so a set made during a
   foreach does not show up in that loop. */
ZEND_METHOD(Qon_Arr, getIterator);
/* For {a: [{n: 1}, {n: 0}, {n: 2}]}, the path a.*.n gives [1, 2]: falsy results are dropped, and
   the default is returned if none remain. An entry really named * wins over the wildcard. In a
   string path a trailing .* is trimmed, so a.* reads the same as a. A segment such as 007 looks up
   the integer key 7. */
ZEND_METHOD(Qon_Arr, getPath);
/* Only entries that are objects themselves are converted; a container sitting inside a plain array
   entry stays an object in the result. */
ZEND_METHOD(Qon_Arr, toArray);
/* isset on an offset needs only this answer; empty also reads the value through get and tests
   whether it is truthy. */
ZEND_METHOD(Qon_Arr, offsetExists);
ZEND_METHOD(Qon_Arr, offsetGet);
ZEND_METHOD(Qon_Arr, offsetSet);
ZEND_METHOD(Qon_Arr, offsetUnset);
ZEND_METHOD(Qon_Arr, __isset);
/* Real properties win over entries: reading data from outside the class gives the whole array, so
   an entry named data has to be read with get or array syntax. */
ZEND_METHOD(Qon_Arr, __get);
ZEND_METHOD(Qon_Arr, __set);
ZEND_METHOD(Qon_Arr, __unset);


/* The engine reads this table up to the ZEND_FE_END terminator, which must stay last. Some methods
   share an arginfo through a define, so changing the signature of merge also changes that of
   replace. */
static const zend_function_entry class_Qon_Arr_methods[] = {
	ZEND_ME(Qon_Arr, getData, arginfo_class_Qon_Arr_getData, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Arr, __construct, arginfo_class_Qon_Arr___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Arr, has, arginfo_class_Qon_Arr_has, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Arr, get, arginfo_class_Qon_Arr_get, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Arr, set, arginfo_class_Qon_Arr_set, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Arr, merge, arginfo_class_Qon_Arr_merge, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Arr, replace, arginfo_class_Qon_Arr_replace, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Arr, all, arginfo_class_Qon_Arr_all, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Arr, only, arginfo_class_Qon_Arr_only, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Arr, getValue, arginfo_class_Qon_Arr_getValue, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Arr, setData, arginfo_class_Qon_Arr_setData, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Arr, keys, arginfo_class_Qon_Arr_keys, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Arr, remove, arginfo_class_Qon_Arr_remove, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Arr, clear, arginfo_class_Qon_Arr_clear, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Arr, count, arginfo_class_Qon_Arr_count, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Arr, getIterator, arginfo_class_Qon_Arr_getIterator, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Arr, getPath, arginfo_class_Qon_Arr_getPath, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Arr, toArray, arginfo_class_Qon_Arr_toArray, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Arr, offsetExists, arginfo_class_Qon_Arr_offsetExists, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Arr, offsetGet, arginfo_class_Qon_Arr_offsetGet, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Arr, offsetSet, arginfo_class_Qon_Arr_offsetSet, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Arr, offsetUnset, arginfo_class_Qon_Arr_offsetUnset, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Arr, __isset, arginfo_class_Qon_Arr___isset, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Arr, __get, arginfo_class_Qon_Arr___get, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Arr, __set, arginfo_class_Qon_Arr___set, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Arr, __unset, arginfo_class_Qon_Arr___unset, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Registers the bare class only. Interfaces, object handlers and the cached method lookups are
   attached to the class entry afterwards, in QON_CLASS(Arr). */
static zend_class_entry *register_class_Qon_Arr(void)
{
	/* ce is a template on the stack that registration copies; class_entry is the lasting pointer
	   and the one to return. */
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon", "Arr", class_Qon_Arr_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	zval property_data_default_value;
	/* The default is null and the property carries no type, so a value other than an array can be
	   found there; count and getPath test for an array before using it. */
	ZVAL_NULL(&property_data_default_value);
	/* The last argument asks for persistent memory, because the class outlives any single request. */
	zend_string *property_data_name = zend_string_init("data", sizeof("data") - 1, 1);
	zend_declare_property_ex(class_entry, property_data_name, &property_data_default_value, ZEND_ACC_PROTECTED, NULL);
	/* Drops this function's own reference; the declared property keeps the name it needs. */
	zend_string_release(property_data_name);

	return class_entry;
}
