/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 3159058466689fd9efd406bbc40dc506ada0be4f */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Http_Response_getProtocolVersion, 0, 0, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Http_Response_setProtocolVersion, 0, 0, 1)
	ZEND_ARG_INFO(0, protocolVersion)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Http_Response_getStatus arginfo_class_Qon_Http_Response_getProtocolVersion

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Http_Response_setStatus, 0, 0, 1)
	ZEND_ARG_INFO(0, status)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Http_Response_getLoops arginfo_class_Qon_Http_Response_getProtocolVersion

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Http_Response_setLoops, 0, 0, 1)
	ZEND_ARG_INFO(0, loops)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Http_Response_getRedirects arginfo_class_Qon_Http_Response_getProtocolVersion

#define arginfo_class_Qon_Http_Response_getBody arginfo_class_Qon_Http_Response_getProtocolVersion

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Http_Response_setBody, 0, 0, 1)
	ZEND_ARG_INFO(0, body)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Http_Response___construct, 0, 0, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, body, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, status, IS_LONG, 0, "200")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Http_Response_getHeaders, 0, 0, IS_ARRAY, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Http_Response_hasHeader, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, name, IS_STRING, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Http_Response_getHeader arginfo_class_Qon_Http_Response_hasHeader

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Http_Response_setHeader, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, name, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, value, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Http_Response_setHeaders, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, headers, IS_ARRAY, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Http_Response_removeHeader arginfo_class_Qon_Http_Response_hasHeader

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Http_Response_setContent, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, contet, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Http_Response_finalize, 0, 0, 1)
	ZEND_ARG_OBJ_INFO(0, request, Qon\\Http\\Request\\RequestInterface, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Http_Response_send arginfo_class_Qon_Http_Response_getProtocolVersion

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Http_Response_sendFile, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, filename, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, mime, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, options, IS_ARRAY, 0, "[]")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Http_Response_redirect, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, location, IS_STRING, 1, "\"\"")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, status, IS_LONG, 0, "302")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, external, _IS_BOOL, 0, "false")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Http_Response_isEmpty arginfo_class_Qon_Http_Response_getProtocolVersion

#define arginfo_class_Qon_Http_Response_isInformational arginfo_class_Qon_Http_Response_getProtocolVersion

#define arginfo_class_Qon_Http_Response_isOk arginfo_class_Qon_Http_Response_getProtocolVersion

#define arginfo_class_Qon_Http_Response_isSuccessful arginfo_class_Qon_Http_Response_getProtocolVersion

#define arginfo_class_Qon_Http_Response_isRedirect arginfo_class_Qon_Http_Response_getProtocolVersion

#define arginfo_class_Qon_Http_Response_isRedirection arginfo_class_Qon_Http_Response_getProtocolVersion

#define arginfo_class_Qon_Http_Response_isForbidden arginfo_class_Qon_Http_Response_getProtocolVersion

#define arginfo_class_Qon_Http_Response_isNotFound arginfo_class_Qon_Http_Response_getProtocolVersion

#define arginfo_class_Qon_Http_Response_isClientError arginfo_class_Qon_Http_Response_getProtocolVersion

#define arginfo_class_Qon_Http_Response_isServerError arginfo_class_Qon_Http_Response_getProtocolVersion

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Http_Response_getMessage, 0, 0, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, code, IS_LONG, 0, "200")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Http_Response_getMessages arginfo_class_Qon_Http_Response_getHeaders

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Http_Response_toJson, 0, 0, 1)
	ZEND_ARG_INFO(0, data)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, option, "0")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Http_Response_toXml, 0, 0, 1)
	ZEND_ARG_INFO(0, data)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, options, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Http_Response_xmlEncode, 0, 0, 1)
	ZEND_ARG_INFO(0, data)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, root, IS_STRING, 0, "\"root\"")
	ZEND_ARG_OBJ_INFO_WITH_DEFAULT_VALUE(0, domNode, DOMElement, 1, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Http_Response___toString, 0, 0, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Http_Response_getByteRange, 0, 1, IS_ARRAY, 0)
	ZEND_ARG_TYPE_INFO(0, size, IS_LONG, 0)
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Http_Response, getProtocolVersion);
/* The parameter is declared without a type. A PHP subclass that overrides the method with a typed
   one, such as string, fails to load, because an override may widen a parameter's type but not
   narrow it. */
ZEND_METHOD(Qon_Http_Response, setProtocolVersion);
/* Reuses getProtocolVersion's argument info through a #define: no parameters and no return type. A
   change to that shared block reaches every method aliased to it, down to isServerError. */
ZEND_METHOD(Qon_Http_Response, getStatus);
ZEND_METHOD(Qon_Http_Response, setStatus);
ZEND_METHOD(Qon_Http_Response, getLoops);
ZEND_METHOD(Qon_Http_Response, setLoops);
/* The method table has no setRedirects to go with it, and the property is protected, so code
   outside the class hierarchy can't assign it directly. */
ZEND_METHOD(Qon_Http_Response, getRedirects);
ZEND_METHOD(Qon_Http_Response, getBody);
ZEND_METHOD(Qon_Http_Response, setBody);
/* Both parameters are optional. By its signature, new Response() means body null and status 200,
   the same values the properties get as defaults at registration; keep the two in step. */
ZEND_METHOD(Qon_Http_Response, __construct);
/* Declared to return an array, while the headers property starts as null, so the property can't be
   handed back as it is while it still holds that default. */
ZEND_METHOD(Qon_Http_Response, getHeaders);
ZEND_METHOD(Qon_Http_Response, hasHeader);
/* Shares hasHeader's argument info, as removeHeader does: one required string and no return type,
   so the signature promises nothing about the result for a name that isn't there. */
ZEND_METHOD(Qon_Http_Response, getHeader);
ZEND_METHOD(Qon_Http_Response, setHeader);
ZEND_METHOD(Qon_Http_Response, setHeaders);
ZEND_METHOD(Qon_Http_Response, removeHeader);
ZEND_METHOD(Qon_Http_Response, setContent);
/* The argument info holds the type Qon\Http\Request\RequestInterface as a name only, so that
   interface need not be registered before this class. Null is not part of the declared type. */
ZEND_METHOD(Qon_Http_Response, finalize);
/* No return type is declared, so reflection doesn't show that the result is $this. C++ callers
   reach the same work through response_send. */
ZEND_METHOD(Qon_Http_Response, send);
/* Two arguments are required. With only a filename and a mime type given, options stands for an
   empty array. */
ZEND_METHOD(Qon_Http_Response, sendFile);
/* All three parameters can be left out: redirect() stands for location "", status 302 and external
   false. Only location is nullable, so null and "" both fit its declared type. */
ZEND_METHOD(Qon_Http_Response, redirect);
/* The ten status tests from here to isServerError use getProtocolVersion's argument info, so none
   declares a bool result. An override in a PHP subclass may add that return type. */
ZEND_METHOD(Qon_Http_Response, isEmpty);
ZEND_METHOD(Qon_Http_Response, isInformational);
ZEND_METHOD(Qon_Http_Response, isOk);
ZEND_METHOD(Qon_Http_Response, isSuccessful);
ZEND_METHOD(Qon_Http_Response, isRedirect);
ZEND_METHOD(Qon_Http_Response, isRedirection);
ZEND_METHOD(Qon_Http_Response, isForbidden);
ZEND_METHOD(Qon_Http_Response, isNotFound);
ZEND_METHOD(Qon_Http_Response, isClientError);
ZEND_METHOD(Qon_Http_Response, isServerError);
/* The default is a fixed 200, not the status of the object: to ask about 404, pass 404. */
ZEND_METHOD(Qon_Http_Response, getMessage);
/* Aliased to getHeaders' argument info, so a change to the array return type there changes this
   method as well. */
ZEND_METHOD(Qon_Http_Response, getMessages);
/* The second parameter is untyped and defaults to 0, whereas the one of toXml defaults to null. */
ZEND_METHOD(Qon_Http_Response, toJson);
ZEND_METHOD(Qon_Http_Response, toXml);
/* Only data is required; root defaults to "root" and domNode to null. DOMElement is stored by
   name, so registering this class doesn't look that class up. */
ZEND_METHOD(Qon_Http_Response, xmlEncode);
/* PHP calls this for string casts and echo, and accepts no declared return type other than string
   for it. */
ZEND_METHOD(Qon_Http_Response, __toString);
/* Takes a required integer and returns an array. It is the only protected entry in the table, so
   it can be called from this class and its subclasses but not from outside. */
ZEND_METHOD(Qon_Http_Response, getByteRange);


/* Each entry ties a PHP method name to its C++ function, argument info and access flags. The
   argument info describes the signature for reflection, inheritance checks and skipped named
   arguments; the method's own parameter parsing has to agree with it. ZEND_FE_END ends the walk
   over the table. */
static const zend_function_entry class_Qon_Http_Response_methods[] = {
	ZEND_ME(Qon_Http_Response, getProtocolVersion, arginfo_class_Qon_Http_Response_getProtocolVersion, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, setProtocolVersion, arginfo_class_Qon_Http_Response_setProtocolVersion, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, getStatus, arginfo_class_Qon_Http_Response_getStatus, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, setStatus, arginfo_class_Qon_Http_Response_setStatus, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, getLoops, arginfo_class_Qon_Http_Response_getLoops, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, setLoops, arginfo_class_Qon_Http_Response_setLoops, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, getRedirects, arginfo_class_Qon_Http_Response_getRedirects, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, getBody, arginfo_class_Qon_Http_Response_getBody, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, setBody, arginfo_class_Qon_Http_Response_setBody, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, __construct, arginfo_class_Qon_Http_Response___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, getHeaders, arginfo_class_Qon_Http_Response_getHeaders, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, hasHeader, arginfo_class_Qon_Http_Response_hasHeader, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, getHeader, arginfo_class_Qon_Http_Response_getHeader, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, setHeader, arginfo_class_Qon_Http_Response_setHeader, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, setHeaders, arginfo_class_Qon_Http_Response_setHeaders, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, removeHeader, arginfo_class_Qon_Http_Response_removeHeader, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, setContent, arginfo_class_Qon_Http_Response_setContent, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, finalize, arginfo_class_Qon_Http_Response_finalize, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, send, arginfo_class_Qon_Http_Response_send, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, sendFile, arginfo_class_Qon_Http_Response_sendFile, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, redirect, arginfo_class_Qon_Http_Response_redirect, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, isEmpty, arginfo_class_Qon_Http_Response_isEmpty, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, isInformational, arginfo_class_Qon_Http_Response_isInformational, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, isOk, arginfo_class_Qon_Http_Response_isOk, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, isSuccessful, arginfo_class_Qon_Http_Response_isSuccessful, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, isRedirect, arginfo_class_Qon_Http_Response_isRedirect, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, isRedirection, arginfo_class_Qon_Http_Response_isRedirection, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, isForbidden, arginfo_class_Qon_Http_Response_isForbidden, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, isNotFound, arginfo_class_Qon_Http_Response_isNotFound, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, isClientError, arginfo_class_Qon_Http_Response_isClientError, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, isServerError, arginfo_class_Qon_Http_Response_isServerError, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, getMessage, arginfo_class_Qon_Http_Response_getMessage, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, getMessages, arginfo_class_Qon_Http_Response_getMessages, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, toJson, arginfo_class_Qon_Http_Response_toJson, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, toXml, arginfo_class_Qon_Http_Response_toXml, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, xmlEncode, arginfo_class_Qon_Http_Response_xmlEncode, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, __toString, arginfo_class_Qon_Http_Response___toString, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Http_Response, getByteRange, arginfo_class_Qon_Http_Response_getByteRange, ZEND_ACC_PROTECTED)
	ZEND_FE_END
};

/* Creates the class first, then attaches the interface, then declares the six properties. The
   interface has to be registered already. Subclasses must come after this function has finished,
   since they take over the parent's property table when they are registered. */
static zend_class_entry *register_class_Qon_Http_Response(zend_class_entry *class_entry_Qon_Http_Response_ResponseInterface)
{
	zend_class_entry ce, *class_entry;

	/* Fills the local template with the full name Qon\Http\Response and the method table. The
	   doubled backslashes are C escapes for single ones. */
	INIT_NS_CLASS_ENTRY(ce, "Qon\\Http", "Response", class_Qon_Http_Response_methods);
	/* NULL means no parent, so the first property declared below gets the first slot. From here on
	   class_entry is the one to use: later changes to ce would not reach the registered class. */
	class_entry = zend_register_internal_class_ex(&ce, NULL);
	/* The count of 1 must match the entries listed after it. This interface has no methods, so
	   implementing it adds nothing to fulfil and only makes instanceof hold. */
	zend_class_implements(class_entry, 1, class_entry_Qon_Http_Response_ResponseInterface);

	zval property_protocolVersion_default_value;
	/* The final 1 asks for persistent memory: an internal class outlives single requests, and a
	   string from request memory would be freed while the class still pointed to it. The length is
	   8, without the NUL. */
	zend_string *property_protocolVersion_default_value_str = zend_string_init("HTTP/1.1", strlen("HTTP/1.1"), 1);
	/* The reference passes to the class along with the default value, so unlike the name string it
	   isn't released here. */
	ZVAL_STR(&property_protocolVersion_default_value, property_protocolVersion_default_value_str);
	/* sizeof counts the closing NUL, hence the subtraction: 16 - 1 gives the 15 characters of the
	   name. */
	zend_string *property_protocolVersion_name = zend_string_init("protocolVersion", sizeof("protocolVersion") - 1, 1);
	/* No type is given, so the property can hold any value. Slots follow the order of these calls,
	   protocolVersion first and body last, and that is also the order var_dump and array casts
	   show for a new object. */
	zend_declare_property_ex(class_entry, property_protocolVersion_name, &property_protocolVersion_default_value, ZEND_ACC_PROTECTED, NULL);
	/* The declaration keeps its own hold on the name, so this gives up only the local reference. */
	zend_string_release(property_protocolVersion_name);

	zval property_status_default_value;
	/* An integer lives inside the zval itself, so there is no memory to hand over or release for
	   it. */
	ZVAL_LONG(&property_status_default_value, 200);
	zend_string *property_status_name = zend_string_init("status", sizeof("status") - 1, 1);
	zend_declare_property_ex(class_entry, property_status_name, &property_status_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_status_name);

	zval property_headers_default_value;
	/* Null stands for no headers yet. An object could not be the default here, since objects
	   belong to one request and the class lasts longer. */
	ZVAL_NULL(&property_headers_default_value);
	zend_string *property_headers_name = zend_string_init("headers", sizeof("headers") - 1, 1);
	zend_declare_property_ex(class_entry, property_headers_name, &property_headers_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_headers_name);

	zval property_loops_default_value;
	/* Every new object starts with 16 here until code assigns another value, for which the table
	   offers setLoops. */
	ZVAL_LONG(&property_loops_default_value, 16);
	zend_string *property_loops_name = zend_string_init("loops", sizeof("loops") - 1, 1);
	zend_declare_property_ex(class_entry, property_loops_name, &property_loops_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_loops_name);

	zval property_redirects_default_value;
	/* Starts as the integer 0, not null, so it can be compared or added to without a null check. */
	ZVAL_LONG(&property_redirects_default_value, 0);
	zend_string *property_redirects_name = zend_string_init("redirects", sizeof("redirects") - 1, 1);
	zend_declare_property_ex(class_entry, property_redirects_name, &property_redirects_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_redirects_name);

	zval property_body_default_value;
	/* Null keeps a body that was never set distinct from an empty string, and agrees with the
	   constructor's default. */
	ZVAL_NULL(&property_body_default_value);
	zend_string *property_body_name = zend_string_init("body", sizeof("body") - 1, 1);
	zend_declare_property_ex(class_entry, property_body_name, &property_body_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_body_name);

	/* Hands back the registered entry with its properties complete, ready to serve as a parent or
	   to be instantiated. */
	return class_entry;
}
