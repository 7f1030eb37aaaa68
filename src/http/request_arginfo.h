/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 84eb4b87368b9acd34a9fa751ec33dc5132bc74c */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Http_Request___construct, 0, 0, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Http_Request_hasRequest, 0, 1, _IS_BOOL, 0)
	ZEND_ARG_TYPE_INFO(0, name, IS_STRING, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Http_Request_hasPost arginfo_class_Qon_Http_Request_hasRequest

#define arginfo_class_Qon_Http_Request_hasGet arginfo_class_Qon_Http_Request_hasRequest

#define arginfo_class_Qon_Http_Request_hasServer arginfo_class_Qon_Http_Request_hasRequest

#define arginfo_class_Qon_Http_Request_hasFile arginfo_class_Qon_Http_Request_hasRequest

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Http_Request_isPost, 0, 0, _IS_BOOL, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Http_Request_isGet arginfo_class_Qon_Http_Request_isPost

#define arginfo_class_Qon_Http_Request_isPut arginfo_class_Qon_Http_Request_isPost

#define arginfo_class_Qon_Http_Request_isPatch arginfo_class_Qon_Http_Request_isPost

#define arginfo_class_Qon_Http_Request_isHead arginfo_class_Qon_Http_Request_isPost

#define arginfo_class_Qon_Http_Request_isDelete arginfo_class_Qon_Http_Request_isPost

#define arginfo_class_Qon_Http_Request_isOptions arginfo_class_Qon_Http_Request_isPost

#define arginfo_class_Qon_Http_Request_isAjax arginfo_class_Qon_Http_Request_isPost

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Http_Request_getMethod, 0, 0, IS_STRING, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Http_Request_getUserAgent arginfo_class_Qon_Http_Request_getMethod

#define arginfo_class_Qon_Http_Request_getHTTPReferer arginfo_class_Qon_Http_Request_getMethod

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Http_Request_getClientAddress, 0, 0, IS_STRING, 1)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, trustForwardedHeader, _IS_BOOL, 0, "false")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Http_Request_getQuery, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, key, IS_STRING, 1, "null")
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, filters, "null")
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, defaultValue, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, allowEmpty, _IS_BOOL, 0, "true")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Http_Request_getPost arginfo_class_Qon_Http_Request_getQuery

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Http_Request_getServer, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, key, IS_STRING, 1, "null")
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, defaultValue, "null")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Http_Request_getFiles arginfo_class_Qon_Http_Request_getServer


ZEND_METHOD(Qon_Http_Request, __construct);
/* The five has methods run one helper in request.cpp. This one passes no bag name, so the question
   goes to the request's own entries; the others pass the name of their bag. They share one
   argument description, so changing it for hasRequest changes it for all five. */
ZEND_METHOD(Qon_Http_Request, hasRequest);
ZEND_METHOD(Qon_Http_Request, hasPost);
ZEND_METHOD(Qon_Http_Request, hasGet);
ZEND_METHOD(Qon_Http_Request, hasServer);
ZEND_METHOD(Qon_Http_Request, hasFile);
/* The seven predicates from here to isOptions have their bodies generated by the
   QON_REQUEST_PREDICATE macro in request.cpp. Each calls getMethod by name and compares
   case-sensitively, so "post" does not satisfy isPost. Overriding getMethod in a subclass changes
   all seven. */
ZEND_METHOD(Qon_Http_Request, isPost);
ZEND_METHOD(Qon_Http_Request, isGet);
ZEND_METHOD(Qon_Http_Request, isPut);
ZEND_METHOD(Qon_Http_Request, isPatch);
ZEND_METHOD(Qon_Http_Request, isHead);
ZEND_METHOD(Qon_Http_Request, isDelete);
ZEND_METHOD(Qon_Http_Request, isOptions);
/* Not one of the macro's predicates: it looks at a server entry instead of getMethod, and is true
   only for the exact text "XMLHttpRequest". */
ZEND_METHOD(Qon_Http_Request, isAjax);
/* Declared to return a non-null string, as are the next two: an absent server entry therefore
   comes back as "" and not as null. */
ZEND_METHOD(Qon_Http_Request, getMethod);
ZEND_METHOD(Qon_Http_Request, getUserAgent);
ZEND_METHOD(Qon_Http_Request, getHTTPReferer);
/* The return type is nullable here, because a missing REMOTE_ADDR is read with a null default. */
ZEND_METHOD(Qon_Http_Request, getClientAddress);
/* No return type is declared, since the result is the bag object without a key and an entry's
   value with one. The keyless call removes "_url" from the bag object itself, so the entry is also
   gone for later reads of that bag. */
ZEND_METHOD(Qon_Http_Request, getQuery);
ZEND_METHOD(Qon_Http_Request, getPost);
/* Takes a key and a default but no filters, unlike getQuery and getPost; a null or empty key
   returns the whole bag. */
ZEND_METHOD(Qon_Http_Request, getServer);
ZEND_METHOD(Qon_Http_Request, getFiles);


/* Pairs each PHP method name with its handler and argument description. The engine reads rows
   until ZEND_FE_END, so a new row must come before it. No row is marked final, so subclasses may
   override these methods, which is why request.cpp checks for the class's own getQuery and
   getMethod before taking a direct path. */
static const zend_function_entry class_Qon_Http_Request_methods[] = {
	ZEND_ME(Qon_Http_Request, __construct, arginfo_class_Qon_Http_Request___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Request, hasRequest, arginfo_class_Qon_Http_Request_hasRequest, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Request, hasPost, arginfo_class_Qon_Http_Request_hasPost, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Request, hasGet, arginfo_class_Qon_Http_Request_hasGet, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Request, hasServer, arginfo_class_Qon_Http_Request_hasServer, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Request, hasFile, arginfo_class_Qon_Http_Request_hasFile, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Request, isPost, arginfo_class_Qon_Http_Request_isPost, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Request, isGet, arginfo_class_Qon_Http_Request_isGet, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Request, isPut, arginfo_class_Qon_Http_Request_isPut, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Request, isPatch, arginfo_class_Qon_Http_Request_isPatch, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Request, isHead, arginfo_class_Qon_Http_Request_isHead, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Request, isDelete, arginfo_class_Qon_Http_Request_isDelete, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Request, isOptions, arginfo_class_Qon_Http_Request_isOptions, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Request, isAjax, arginfo_class_Qon_Http_Request_isAjax, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Request, getMethod, arginfo_class_Qon_Http_Request_getMethod, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Request, getUserAgent, arginfo_class_Qon_Http_Request_getUserAgent, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Request, getHTTPReferer, arginfo_class_Qon_Http_Request_getHTTPReferer, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Request, getClientAddress, arginfo_class_Qon_Http_Request_getClientAddress, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Request, getQuery, arginfo_class_Qon_Http_Request_getQuery, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Request, getPost, arginfo_class_Qon_Http_Request_getPost, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Request, getServer, arginfo_class_Qon_Http_Request_getServer, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Request, getFiles, arginfo_class_Qon_Http_Request_getFiles, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Creates the class from the table above, then declares the four bag properties. Both arguments
   must be classes that are already registered, since inheritance is resolved here. The property
   `data` is not declared here: it comes from the parent. */
static zend_class_entry *register_class_Qon_Http_Request(zend_class_entry *class_entry_Qon_Arr, zend_class_entry *class_entry_Qon_Http_Request_RequestInterface)
{
	/* `ce` is only a template that registration copies; everything after that must use
	   `class_entry`, the lasting entry. */
	zend_class_entry ce, *class_entry;

	/* Namespace and short name are joined with a backslash, giving "Qon\Http\Request". */
	INIT_NS_CLASS_ENTRY(ce, "Qon\\Http", "Request", class_Qon_Http_Request_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Arr);
	/* The 1 is the number of interfaces that follow in the variable argument list, and must grow
	   with them. */
	zend_class_implements(class_entry, 1, class_entry_Qon_Http_Request_RequestInterface);

	/* The bags stay null until the constructor fills them, so a subclass that skips the parent
	   constructor starts with null in all four. */
	zval property_files_default_value;
	ZVAL_NULL(&property_files_default_value);
	/* The last argument asks for persistent memory, because the class outlives any single request.
	   The length leaves out the terminating NUL: sizeof("files") is 6, so 5 bytes are the name. */
	zend_string *property_files_name = zend_string_init("files", sizeof("files") - 1, 1);
	/* Protected and without a type, so a subclass can put any value in place of the bag. That is
	   why request.cpp tests for an object before using its direct paths in the query helpers. */
	zend_declare_property_ex(class_entry, property_files_name, &property_files_default_value, ZEND_ACC_PROTECTED, NULL);
	/* Drops only the local reference; the class keeps its own to the name. */
	zend_string_release(property_files_name);

	zval property_get_default_value;
	ZVAL_NULL(&property_get_default_value);
	zend_string *property_get_name = zend_string_init("get", sizeof("get") - 1, 1);
	/* This property is separate from the inherited method get(): PHP keeps methods and properties
	   in different tables, so the shared name does not clash. */
	zend_declare_property_ex(class_entry, property_get_name, &property_get_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_get_name);

	zval property_post_default_value;
	ZVAL_NULL(&property_post_default_value);
	zend_string *property_post_name = zend_string_init("post", sizeof("post") - 1, 1);
	zend_declare_property_ex(class_entry, property_post_name, &property_post_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_post_name);

	zval property_server_default_value;
	ZVAL_NULL(&property_server_default_value);
	zend_string *property_server_name = zend_string_init("server", sizeof("server") - 1, 1);
	/* The handles in request.cpp look these properties up by name at start-up, so renaming one
	   here means changing the name used there too. */
	zend_declare_property_ex(class_entry, property_server_name, &property_server_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_server_name);

	return class_entry;
}
