/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 48c1bc33f656862ecf95642ef257d45f37d3d31e */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Url_getBaseUri, 0, 0, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Url_setBaseUri, 0, 0, 1)
	ZEND_ARG_INFO(0, baseUri)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_Url_getStaticUri arginfo_class_Qon_Mvc_Url_getBaseUri

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Url_setStaticUri, 0, 0, 1)
	ZEND_ARG_INFO(0, staticUri)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Url_href, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, uri, IS_STRING, 1, "null")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_Url_getStatic arginfo_class_Qon_Mvc_Url_href

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Mvc_Url_rel, 0, 0, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, uri, "null")
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, args, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, local, _IS_BOOL, 0, "true")
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Mvc_Url_get arginfo_class_Qon_Mvc_Url_rel


ZEND_METHOD(Qon_Mvc_Url, getBaseUri);
ZEND_METHOD(Qon_Mvc_Url, setBaseUri);
ZEND_METHOD(Qon_Mvc_Url, getStaticUri);
ZEND_METHOD(Qon_Mvc_Url, setStaticUri);
/* href and getStatic share one arginfo through a #define, so a changed signature for one changes
   the other as well. */
ZEND_METHOD(Qon_Mvc_Url, href);
ZEND_METHOD(Qon_Mvc_Url, getStatic);
ZEND_METHOD(Qon_Mvc_Url, rel);
/* `uri` stays untyped here, unlike href's ?string, because get() tells false from null: false
   first looks for "_url" in $_GET, while null goes straight to the base URI. A string type would
   turn false into "" in weak mode and lose that case. rel shares this arginfo and passes its three
   arguments on in the same order. */
ZEND_METHOD(Qon_Mvc_Url, get);


static const zend_function_entry class_Qon_Mvc_Url_methods[] = {
	ZEND_ME(Qon_Mvc_Url, getBaseUri, arginfo_class_Qon_Mvc_Url_getBaseUri, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Url, setBaseUri, arginfo_class_Qon_Mvc_Url_setBaseUri, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Url, getStaticUri, arginfo_class_Qon_Mvc_Url_getStaticUri, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Url, setStaticUri, arginfo_class_Qon_Mvc_Url_setStaticUri, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Url, href, arginfo_class_Qon_Mvc_Url_href, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Url, getStatic, arginfo_class_Qon_Mvc_Url_getStatic, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Url, rel, arginfo_class_Qon_Mvc_Url_rel, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Mvc_Url, get, arginfo_class_Qon_Mvc_Url_get, ZEND_ACC_PUBLIC)
	ZEND_FE_END
};

/* Takes no parent entry, so this class can be registered without waiting for another one. */
static zend_class_entry *register_class_Qon_Mvc_Url(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon\\Mvc", "Url", class_Qon_Mvc_Url_methods);
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	zval property_baseUri_default_value;
	/* With this default get("post/list") and get("/post/list") both give "/post/list": the first
	   is appended to "/", the second has its own slash merged with it. The string must be
	   persistent, as it lives as long as the class. */
	zend_string *property_baseUri_default_value_str = zend_string_init("/", strlen("/"), 1);
	ZVAL_STR(&property_baseUri_default_value, property_baseUri_default_value_str);
	zend_string *property_baseUri_name = zend_string_init("baseUri", sizeof("baseUri") - 1, 1);
	/* Protected, so a subclass may redeclare it with another default, which getBaseUri() then
	   reads: "/app/" and "/post/list" join to "/app/post/list". */
	zend_declare_property_ex(class_entry, property_baseUri_name, &property_baseUri_default_value, ZEND_ACC_PROTECTED, NULL);
	/* Only the name is released. The default value's string now belongs to the class's property
	   table, and releasing it here would leave that table with a dangling pointer. */
	zend_string_release(property_baseUri_name);

	zval property_staticUri_default_value;
	/* href() strips trailing slashes from this value and puts one back where the path brings none:
	   "/" becomes "", then "css/a.css" gives "/css/a.css", and no path at all gives "/". */
	zend_string *property_staticUri_default_value_str = zend_string_init("/", strlen("/"), 1);
	ZVAL_STR(&property_staticUri_default_value, property_staticUri_default_value_str);
	zend_string *property_staticUri_name = zend_string_init("staticUri", sizeof("staticUri") - 1, 1);
	zend_declare_property_ex(class_entry, property_staticUri_name, &property_staticUri_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_staticUri_name);

	return class_entry;
}
