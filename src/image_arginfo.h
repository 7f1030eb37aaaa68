/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: b69ce039b80ca5b1d6eb2db86d76c2ee90fdb5d1 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Image_getFile, 0, 0, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Image_getWidth arginfo_class_Qon_Image_getFile

#define arginfo_class_Qon_Image_getHeight arginfo_class_Qon_Image_getFile

#define arginfo_class_Qon_Image_getType arginfo_class_Qon_Image_getFile

#define arginfo_class_Qon_Image_getMime arginfo_class_Qon_Image_getFile

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Image_factory, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, file, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, driver, IS_STRING, 1, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Image___construct, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, file, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Image___toString, 0, 0, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_OBJ_INFO_EX(arginfo_class_Qon_Image_resize, 0, 0, Qon\\Image, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, width, IS_LONG, 1, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, height, IS_LONG, 1, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, master, IS_LONG, 1, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_OBJ_INFO_EX(arginfo_class_Qon_Image_crop, 0, 2, Qon\\Image, 0)
	ZEND_ARG_TYPE_INFO(0, width, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, height, IS_LONG, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, offsetX, "null")
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, offsetY, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_OBJ_INFO_EX(arginfo_class_Qon_Image_rotate, 0, 1, Qon\\Image, 0)
	ZEND_ARG_TYPE_INFO(0, degrees, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_OBJ_INFO_EX(arginfo_class_Qon_Image_flip, 0, 1, Qon\\Image, 0)
	ZEND_ARG_TYPE_INFO(0, direction, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_OBJ_INFO_EX(arginfo_class_Qon_Image_sharpen, 0, 1, Qon\\Image, 0)
	ZEND_ARG_TYPE_INFO(0, amount, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_OBJ_INFO_EX(arginfo_class_Qon_Image_reflection, 0, 0, Qon\\Image, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, height, IS_LONG, 1, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, opacity, IS_LONG, 0, "100")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, fadeIn, _IS_BOOL, 0, "false")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_OBJ_INFO_EX(arginfo_class_Qon_Image_watermark, 0, 1, Qon\\Image, 0)
	ZEND_ARG_OBJ_INFO(0, watermark, Qon\\Image, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, offsetX, IS_LONG, 1, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, offsetY, IS_LONG, 1, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, opacity, IS_LONG, 0, "100")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_OBJ_INFO_EX(arginfo_class_Qon_Image_background, 0, 1, Qon\\Image, 0)
	ZEND_ARG_TYPE_INFO(0, color, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, opacity, IS_LONG, 0, "100")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Image_save, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, file, IS_STRING, 1, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, quality, IS_LONG, 0, "100")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Image_render, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, type, IS_STRING, 1, "null")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, quality, IS_LONG, 0, "100")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Image_doResize, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, width, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, height, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Image_doCrop, 0, 0, 4)
	ZEND_ARG_TYPE_INFO(0, width, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, height, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, offset_x, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, offset_y, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Image_doRotate, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, degrees, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Image_doFlip, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, direction, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Image_doSharpen, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, amount, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Image_doReflection, 0, 0, 3)
	ZEND_ARG_TYPE_INFO(0, height, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, opacity, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, fadeIn, _IS_BOOL, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Image_doWatermark, 0, 0, 4)
	ZEND_ARG_OBJ_INFO(0, image, Qon\\Image, 0)
	ZEND_ARG_TYPE_INFO(0, offsetX, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, offsetY, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, opacity, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Image_doBackground, 0, 0, 4)
	ZEND_ARG_TYPE_INFO(0, r, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, g, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, b, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, opacity, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Image_doSave, 0, 2, _IS_BOOL, 0)
	ZEND_ARG_TYPE_INFO(0, file, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, quality, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_class_Qon_Image_doRender, 0, 2, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, type, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, quality, IS_LONG, 0)
ZEND_END_ARG_INFO()


ZEND_METHOD(Qon_Image, getFile);
/* This getter and the three after it reuse getFile's empty argument info through macros. Giving
   getFile a parameter would therefore change the signature of them all. */
ZEND_METHOD(Qon_Image, getWidth);
ZEND_METHOD(Qon_Image, getHeight);
ZEND_METHOD(Qon_Image, getType);
ZEND_METHOD(Qon_Image, getMime);
/* Static, so it is callable with no image at hand. `driver` may be null or left out, while `file`
   is required. */
ZEND_METHOD(Qon_Image, factory);
/* The gd driver's constructor calls this one first and then reads `type` and `file` from the
   object. Both must be filled by the time it returns, or the driver finds no decoder. */
ZEND_METHOD(Qon_Image, __construct);
ZEND_METHOD(Qon_Image, __toString);
/* From here to `background` the methods declare a Qon\Image return, which lets calls be chained.
   `resize` accepts null for each of its arguments, so it can be told one dimension and not the
   other. */
ZEND_METHOD(Qon_Image, resize);
ZEND_METHOD(Qon_Image, crop);
ZEND_METHOD(Qon_Image, rotate);
ZEND_METHOD(Qon_Image, flip);
ZEND_METHOD(Qon_Image, sharpen);
ZEND_METHOD(Qon_Image, reflection);
ZEND_METHOD(Qon_Image, watermark);
ZEND_METHOD(Qon_Image, background);
/* Unlike the doSave hook, which declares a bool, this method declares no return type. Its file may
   be null, and quality is 100 when left out. */
ZEND_METHOD(Qon_Image, save);
/* doWatermark calls this by name on the other image with no arguments, so both parameters must
   stay optional. The prototypes end here because the abstract do... hooks have no handler to
   declare. */
ZEND_METHOD(Qon_Image, render);


/* Public methods come first, followed by the protected abstract hooks that a driver has to supply.
   An abstract entry carries argument info but no handler, and PHP checks a userland subclass's
   signatures against that info. Changing a hook's parameters here therefore affects the drivers as
   well. ZEND_FE_END must stay last, as it tells the engine where the list stops. */
static const zend_function_entry class_Qon_Image_methods[] = {
	ZEND_ME(Qon_Image, getFile, arginfo_class_Qon_Image_getFile, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Image, getWidth, arginfo_class_Qon_Image_getWidth, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Image, getHeight, arginfo_class_Qon_Image_getHeight, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Image, getType, arginfo_class_Qon_Image_getType, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Image, getMime, arginfo_class_Qon_Image_getMime, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Image, factory, arginfo_class_Qon_Image_factory, ZEND_ACC_PUBLIC|ZEND_ACC_STATIC)
	ZEND_ME(Qon_Image, __construct, arginfo_class_Qon_Image___construct, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Image, __toString, arginfo_class_Qon_Image___toString, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Image, resize, arginfo_class_Qon_Image_resize, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Image, crop, arginfo_class_Qon_Image_crop, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Image, rotate, arginfo_class_Qon_Image_rotate, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Image, flip, arginfo_class_Qon_Image_flip, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Image, sharpen, arginfo_class_Qon_Image_sharpen, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Image, reflection, arginfo_class_Qon_Image_reflection, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Image, watermark, arginfo_class_Qon_Image_watermark, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Image, background, arginfo_class_Qon_Image_background, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Image, save, arginfo_class_Qon_Image_save, ZEND_ACC_PUBLIC)
	ZEND_ME(Qon_Image, render, arginfo_class_Qon_Image_render, ZEND_ACC_PUBLIC)
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Image, doResize, arginfo_class_Qon_Image_doResize, ZEND_ACC_PROTECTED|ZEND_ACC_ABSTRACT)
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Image, doCrop, arginfo_class_Qon_Image_doCrop, ZEND_ACC_PROTECTED|ZEND_ACC_ABSTRACT)
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Image, doRotate, arginfo_class_Qon_Image_doRotate, ZEND_ACC_PROTECTED|ZEND_ACC_ABSTRACT)
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Image, doFlip, arginfo_class_Qon_Image_doFlip, ZEND_ACC_PROTECTED|ZEND_ACC_ABSTRACT)
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Image, doSharpen, arginfo_class_Qon_Image_doSharpen, ZEND_ACC_PROTECTED|ZEND_ACC_ABSTRACT)
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Image, doReflection, arginfo_class_Qon_Image_doReflection, ZEND_ACC_PROTECTED|ZEND_ACC_ABSTRACT)
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Image, doWatermark, arginfo_class_Qon_Image_doWatermark, ZEND_ACC_PROTECTED|ZEND_ACC_ABSTRACT)
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Image, doBackground, arginfo_class_Qon_Image_doBackground, ZEND_ACC_PROTECTED|ZEND_ACC_ABSTRACT)
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Image, doSave, arginfo_class_Qon_Image_doSave, ZEND_ACC_PROTECTED|ZEND_ACC_ABSTRACT)
	ZEND_ABSTRACT_ME_WITH_FLAGS(Qon_Image, doRender, arginfo_class_Qon_Image_doRender, ZEND_ACC_PROTECTED|ZEND_ACC_ABSTRACT)
	ZEND_FE_END
};

/* Builds the base class with its constants and properties. It must run before
   register_class_Qon_Image_Gd, which takes the returned entry as its parent. */
static zend_class_entry *register_class_Qon_Image(void)
{
	/* As in the driver's registration, constants and properties go on `class_entry`; anything
	   added to `ce` after the copy would be lost. */
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon", "Image", class_Qon_Image_methods);
	/* A null parent makes this a root class. */
	class_entry = zend_register_internal_class_ex(&ce, NULL);
	/* Or-ed in so that flags set during registration survive. With it, `new Qon\Image` throws an
	   Error, and an object can come only from a concrete subclass. */
	class_entry->ce_flags |= ZEND_ACC_ABSTRACT;

	/* The constants start at 1 and none is 0, so even a loose comparison keeps them apart from
	   null and from zero. Callers may have stored the numbers, so changing one changes the meaning
	   of existing data. */
	zval const_NONE_value;
	ZVAL_LONG(&const_NONE_value, 1);
	/* Interned names are shared and kept for the life of the process. The length again leaves out
	   the closing NUL: sizeof("NONE") is 5, so 4 is passed. */
	zend_string *const_NONE_name = zend_string_init_interned("NONE", sizeof("NONE") - 1, 1);
	/* Public and not final, so a subclass may redeclare the constant with another value. The null
	   argument means that no doc comment is attached. */
	zend_declare_class_constant_ex(class_entry, const_NONE_name, &const_NONE_value, ZEND_ACC_PUBLIC, NULL);
	/* Releasing an interned string does nothing; the call merely balances the init. The property
	   names further down are not created interned, so there the release matters. */
	zend_string_release(const_NONE_name);

	/* A plain integer: a parameter typed int accepts any other number too, so the signature does
	   not limit callers to these constants. */
	zval const_WIDTH_value;
	ZVAL_LONG(&const_WIDTH_value, 2);
	zend_string *const_WIDTH_name = zend_string_init_interned("WIDTH", sizeof("WIDTH") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_WIDTH_name, &const_WIDTH_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_WIDTH_name);

	zval const_HEIGHT_value;
	ZVAL_LONG(&const_HEIGHT_value, 3);
	zend_string *const_HEIGHT_name = zend_string_init_interned("HEIGHT", sizeof("HEIGHT") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_HEIGHT_name, &const_HEIGHT_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_HEIGHT_name);

	zval const_AUTO_value;
	ZVAL_LONG(&const_AUTO_value, 4);
	zend_string *const_AUTO_name = zend_string_init_interned("AUTO", sizeof("AUTO") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_AUTO_name, &const_AUTO_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_AUTO_name);

	zval const_INVERSE_value;
	ZVAL_LONG(&const_INVERSE_value, 5);
	zend_string *const_INVERSE_name = zend_string_init_interned("INVERSE", sizeof("INVERSE") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_INVERSE_name, &const_INVERSE_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_INVERSE_name);

	/* Ends the run from 1 to 6. The next constants start at 11, so no value is used twice and a
	   number identifies one constant. */
	zval const_PRECISE_value;
	ZVAL_LONG(&const_PRECISE_value, 6);
	zend_string *const_PRECISE_name = zend_string_init_interned("PRECISE", sizeof("PRECISE") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_PRECISE_name, &const_PRECISE_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_PRECISE_name);

	/* doFlip compares with the literal 11, not with this constant, so the two must be changed
	   together. With 11 it copies column by column: in a picture 4 wide, column 0 of the canvas
	   comes from column 3 and column 1 from column 2. */
	zval const_HORIZONTAL_value;
	ZVAL_LONG(&const_HORIZONTAL_value, 11);
	zend_string *const_HORIZONTAL_name = zend_string_init_interned("HORIZONTAL", sizeof("HORIZONTAL") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_HORIZONTAL_name, &const_HORIZONTAL_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_HORIZONTAL_name);

	/* doFlip does not test for 12: any direction other than 11 takes its row loop. In a picture 3
	   high, row 0 then comes from row 2, row 1 stays in place and row 2 comes from row 0. */
	zval const_VERTICAL_value;
	ZVAL_LONG(&const_VERTICAL_value, 12);
	zend_string *const_VERTICAL_name = zend_string_init_interned("VERTICAL", sizeof("VERTICAL") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_VERTICAL_name, &const_VERTICAL_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_VERTICAL_name);

	/* Tells the driver's constructor whether check() has already succeeded. The static is shared
	   with subclasses that do not redeclare it, and gd.cpp reads and writes it through the base
	   class. A failing check() leaves it false, so the next construction tries again. PHP resets
	   static properties of internal classes between requests, so the check is made afresh in each
	   one. */
	zval property_checked_default_value;
	ZVAL_FALSE(&property_checked_default_value);
	zend_string *property_checked_name = zend_string_init("checked", sizeof("checked") - 1, 1);
	zend_declare_property_ex(class_entry, property_checked_name, &property_checked_default_value, ZEND_ACC_PROTECTED|ZEND_ACC_STATIC, NULL);
	zend_string_release(property_checked_name);

	/* Keeps the path after the driver's `image` has turned into pixels. loadImage hands it to the
	   decoder and also puts it in the error message when decoding fails. */
	zval property_file_default_value;
	ZVAL_NULL(&property_file_default_value);
	zend_string *property_file_name = zend_string_init("file", sizeof("file") - 1, 1);
	zend_declare_property_ex(class_entry, property_file_name, &property_file_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_file_name);

	/* Null until set. Decoding overwrites it with the size gd reports, so a hook must load the
	   image before reading it; doResize and doFlip follow that order. Where the declared and
	   decoded sizes differ, reading first would give the wrong bounds. */
	zval property_width_default_value;
	ZVAL_NULL(&property_width_default_value);
	zend_string *property_width_name = zend_string_init("width", sizeof("width") - 1, 1);
	zend_declare_property_ex(class_entry, property_width_name, &property_width_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_width_name);

	/* Follows the picture as hooks change it. A reflection of 30 rows under a picture 100 high
	   makes a canvas of 130, and that number is then read back from gd and stored here. */
	zval property_height_default_value;
	ZVAL_NULL(&property_height_default_value);
	zend_string *property_height_name = zend_string_init("height", sizeof("height") - 1, 1);
	zend_declare_property_ex(class_entry, property_height_name, &property_height_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_height_name);

	/* Selects the decoder at construction: 1 is GIF, 2 JPEG and 3 PNG. A successful save or render
	   in another format replaces it. A PNG saved under a .jpg name goes from 3 to 2, and a later
	   save to a name without an extension then writes JPEG, because saveFunction falls back to
	   this value. */
	zval property_type_default_value;
	ZVAL_NULL(&property_type_default_value);
	zend_string *property_type_name = zend_string_init("type", sizeof("type") - 1, 1);
	zend_declare_property_ex(class_entry, property_type_name, &property_type_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_type_name);

	/* Changes together with `type` in record_format: when the type goes from 3 to 2, this becomes
	   image/jpeg. If the encoder fails or the format is the same, neither is touched. Code that
	   sets one must set the other, or getType and getMime could disagree. */
	zval property_mime_default_value;
	ZVAL_NULL(&property_mime_default_value);
	zend_string *property_mime_name = zend_string_init("mime", sizeof("mime") - 1, 1);
	zend_declare_property_ex(class_entry, property_mime_name, &property_mime_default_value, ZEND_ACC_PROTECTED, NULL);
	zend_string_release(property_mime_name);

	/* The caller needs this pointer to register drivers beneath the class. By now the constants
	   and properties are all declared, so a child registered from here on inherits the full set. */
	return class_entry;
}
