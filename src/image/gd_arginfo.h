/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 74429a8481a733e78bdee8d2971b1841e547ad7b */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Image_Gd___construct, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, file, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Image_Gd_check, 0, 0, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Image_Gd___destruct arginfo_class_Qon_Image_Gd_check

#define arginfo_class_Qon_Image_Gd_loadImage arginfo_class_Qon_Image_Gd_check

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Image_Gd_doResize, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, width, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, height, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Image_Gd_doCrop, 0, 0, 4)
	ZEND_ARG_TYPE_INFO(0, width, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, height, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, offsetX, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, offsetY, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Image_Gd_doRotate, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, degrees, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Image_Gd_doFlip, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, direction, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Image_Gd_doSharpen, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, amount, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Image_Gd_doReflection, 0, 0, 3)
	ZEND_ARG_TYPE_INFO(0, height, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, opacity, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, fadeIn, _IS_BOOL, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Image_Gd_doWatermark, 0, 0, 4)
	ZEND_ARG_OBJ_INFO(0, watermark, Qon\\Image, 0)
	ZEND_ARG_TYPE_INFO(0, offsetX, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, offsetY, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, opacity, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Image_Gd_doBackground, 0, 0, 4)
	ZEND_ARG_TYPE_INFO(0, r, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, g, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, b, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, opacity, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Image_Gd_doSave, 0, 1, _IS_BOOL, 0)
	ZEND_ARG_TYPE_INFO(0, file, IS_STRING, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, quality, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Image_Gd_doRender, 0, 2, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, type, IS_STRING, 0)
	ZEND_ARG_INFO(0, quality)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Image_Gd_saveFunction, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, extension, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, quality, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Image_Gd_create arginfo_class_Qon_Image_Gd_doResize


ZEND_METHOD(Qon_Image_Gd, __construct);
/* The table below takes the address of these handlers, so their prototypes must come before it.
   The bodies live in gd.cpp. */
ZEND_METHOD(Qon_Image_Gd, check);
ZEND_METHOD(Qon_Image_Gd, __destruct);
/* No C++ code calls this handler directly. The load helper in gd.cpp goes through the method name,
   so the call is resolved in the object's own class and an override in a subclass takes effect. */
ZEND_METHOD(Qon_Image_Gd, loadImage);
ZEND_METHOD(Qon_Image_Gd, doResize);
ZEND_METHOD(Qon_Image_Gd, doCrop);
ZEND_METHOD(Qon_Image_Gd, doRotate);
ZEND_METHOD(Qon_Image_Gd, doFlip);
ZEND_METHOD(Qon_Image_Gd, doSharpen);
ZEND_METHOD(Qon_Image_Gd, doReflection);
ZEND_METHOD(Qon_Image_Gd, doWatermark);
ZEND_METHOD(Qon_Image_Gd, doBackground);
/* The driver leaves `quality` untyped and optional, while the abstract doSave requires an int. PHP
   lets a child accept more than its parent, so the two stay compatible; the bool return type has
   to match. */
ZEND_METHOD(Qon_Image_Gd, doSave);
ZEND_METHOD(Qon_Image_Gd, doRender);
/* Its result is read by position in encoder_for: index 0 is the encoder's name, 1 the image type
   and 2 the level. An override has to return an array with those three keys. */
ZEND_METHOD(Qon_Image_Gd, saveFunction);
ZEND_METHOD(Qon_Image_Gd, create);


/* Joins a PHP method name to its handler, argument info and flags. The engine reads entries until
   ZEND_FE_END, so a new method goes above that line. `check` is static because the constructor
   calls it on a class. The protected hooks are reachable from the base class and from subclasses,
   not from outside callers. */
static const zend_function_entry class_Qon_Image_Gd_methods[] = {
	ZEND_ME(Qon_Image_Gd, __construct, arginfo_class_Qon_Image_Gd___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Image_Gd, check, arginfo_class_Qon_Image_Gd_check, ZEND_ACC_PUBLIC|ZEND_ACC_STATIC)
	ZEND_ME(Qon_Image_Gd, __destruct, arginfo_class_Qon_Image_Gd___destruct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Image_Gd, loadImage, arginfo_class_Qon_Image_Gd_loadImage, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Image_Gd, doResize, arginfo_class_Qon_Image_Gd_doResize, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Image_Gd, doCrop, arginfo_class_Qon_Image_Gd_doCrop, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Image_Gd, doRotate, arginfo_class_Qon_Image_Gd_doRotate, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Image_Gd, doFlip, arginfo_class_Qon_Image_Gd_doFlip, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Image_Gd, doSharpen, arginfo_class_Qon_Image_Gd_doSharpen, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Image_Gd, doReflection, arginfo_class_Qon_Image_Gd_doReflection, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Image_Gd, doWatermark, arginfo_class_Qon_Image_Gd_doWatermark, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Image_Gd, doBackground, arginfo_class_Qon_Image_Gd_doBackground, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Image_Gd, doSave, arginfo_class_Qon_Image_Gd_doSave, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Image_Gd, doRender, arginfo_class_Qon_Image_Gd_doRender, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Image_Gd, saveFunction, arginfo_class_Qon_Image_Gd_saveFunction, ZEND_ACC_PROTECTED)
	ZEND_ME(Qon_Image_Gd, create, arginfo_class_Qon_Image_Gd_create, ZEND_ACC_PROTECTED)
	ZEND_FE_END
};

/* Registers the driver under the given parent and returns the new entry. The parent must be
   complete first, because its properties and constants are inherited during registration; one
   declared on it afterwards would not reach this class. */
static zend_class_entry *register_class_Qon_Image_Gd(zend_class_entry *class_entry_Qon_Image)
{
	/* `ce` is a template on the stack that registration copies. Later calls must use
	   `class_entry`, the lasting copy. */
	zend_class_entry ce, *class_entry;

	/* The macro joins both parts with a backslash, giving Qon\Image\Gd. Qon\Image is thus a class
	   name and a namespace prefix, which PHP allows. */
	INIT_NS_CLASS_ENTRY(ce, "Qon\\Image", "Gd", class_Qon_Image_Gd_methods);
	class_entry = zend_register_internal_class_ex(&ce, class_entry_Qon_Image);

	/* Stays null until check() finds the GD_BUNDLED constant and stores 1. */
	zval property_bundled_default_value;
	ZVAL_NULL(&property_bundled_default_value);
	/* The last argument asks for persistent memory, since the class outlives a request. sizeof
	   counts the closing NUL, so 8 - 1 gives the 7 letters of the name. */
	zend_string *property_bundled_name = zend_string_init("bundled", sizeof("bundled") - 1, 1);
	zend_declare_property_ex(class_entry, property_bundled_name, &property_bundled_default_value, ZEND_ACC_PROTECTED|ZEND_ACC_STATIC, NULL);
	/* Drops this function's own reference; the declared property holds another. */
	zend_string_release(property_bundled_name);

	/* Declared without a type because it holds null, then a path string, then a GdImage object.
	   Code that needs pixels must test which one it has, as the destructor does before freeing. */
	zval property_image_default_value;
	ZVAL_NULL(&property_image_default_value);
	zend_string *property_image_name = zend_string_init("image", sizeof("image") - 1, 1);
	zend_declare_property_ex(class_entry, property_image_name, &property_image_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_image_name);

	/* Names the gd decoder chosen by the constructor: type 3, for example, stores
	   "imagecreatefrompng". loadImage later calls whatever name is here, so it must be set before
	   the first pixel operation. */
	zval property_createFunction_default_value;
	ZVAL_NULL(&property_createFunction_default_value);
	zend_string *property_createFunction_name = zend_string_init("createFunction", sizeof("createFunction") - 1, 1);
	zend_declare_property_ex(class_entry, property_createFunction_name, &property_createFunction_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_createFunction_name);

	return class_entry;
}
