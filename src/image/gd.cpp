// Qon\Image\Gd: the image driver built on PHP's gd extension.
//
// Every gd function is called by its PHP name.  The file is decoded on the
// first operation that needs pixels (loadImage); until then `image` holds
// the file's path.  Each hook that makes a new canvas releases the image it
// replaces and stores the canvas in `image`, and keeps `width` and `height`
// equal to the current picture's size.  The driver reaches its own
// loadImage, create and saveFunction by name too, so a subclass replacing
// one of them changes every hook that uses it.
#include <climits>
#include <cmath>

#include "support/qon.h"
#include "gd_arginfo.h"

extern "C" {
#include "main/php_output.h"
#include "ext/standard/php_image.h"
#include "ext/standard/php_string.h"
#include "ext/standard/php_versioning.h"
}

namespace {

using qon::Value;

template <class... A>
Value gd(std::string_view name, const A&... args) {
    return qon::call_function(name, args...);
}

Value num(zend_long n) { return Value(n); }

bool is_gd_image(const Value& v) {
    static zend_class_entry* gd_image = nullptr;
    if (!gd_image) gd_image = qon::find_class_lc("gdimage");
    return gd_image && v.instance_of(gd_image);
}

bool function_exists(std::string_view name) {
    std::string lc(name);
    for (char& c : lc) c = zend_tolower_ascii(c);
    return zend_hash_str_exists(EG(function_table), lc.data(), lc.size());
}

Value constant(std::string_view name) { return Value(zend_get_constant_str(name.data(), name.size())); }

bool is_true(const Value& v) { return v.type() == IS_TRUE; }

Value image_of(zval* self) { return qon::prop(self, qon::names::image); }
zend_long size_prop(zval* self, zend_string* name) { return qon::prop(self, name).to_long(); }

// Stores a new picture, releasing the one it replaces.
void replace_image(zval* self, const Value& current, const Value& next) {
    gd("imagedestroy", current);
    qon::set_prop(self, qon::names::image, next);
}

void size_from(zval* self, const Value& picture) {
    qon::set_prop(self, qon::names::width, gd("imagesx", picture));
    qon::set_prop(self, qon::names::height, gd("imagesy", picture));
}

Value load(zval* self) {
    qon::call(self, "loadImage");
    return image_of(self);
}

Value create(zval* self, const Value& w, const Value& h) { return qon::call(self, "create", w, h); }

// alpha = |opacity * 127 / 100 - 127|, rounded half away from zero: gd's
// alpha runs from 0 (opaque) to 127 (transparent).
zend_long alpha_of(zend_long opacity) {
    return static_cast<zend_long>(std::round(std::fabs(static_cast<double>(opacity) * 127.0 / 100.0 - 127.0)));
}

// pathinfo(path, PATHINFO_EXTENSION): what follows the last dot of the
// base name, or the empty string.
Value extension_of(std::string_view path) {
    zend_string* base = php_basename(path.data(), path.size(), nullptr, 0);
    const char* dot = static_cast<const char*>(zend_memrchr(ZSTR_VAL(base), '.', ZSTR_LEN(base)));
    Value ext = dot ? Value(std::string_view(dot + 1, ZSTR_VAL(base) + ZSTR_LEN(base) - dot - 1)) : Value("");
    zend_string_release(base);
    return ext;
}

// Records the format just written, when the encoder reported success.
void record_format(zval* self, const Value& status, const Value& image_type) {
    if (!is_true(status)) return;
    Value current = qon::prop(self, qon::names::type);
    if (zend_is_identical(const_cast<zval*>(image_type.z()), current.z())) return;
    qon::set_prop(self, qon::names::type, image_type);
    qon::set_prop(self, qon::names::mime, Value(php_image_type_to_mime_type(static_cast<int>(image_type.to_long()))));
}

struct Encoder {
    Value name, image_type, level;
};

Encoder encoder_for(zval* self, const Value& extension, const Value& quality) {
    Value list = qon::call(self, "saveFunction", extension, quality);
    Encoder e;
    if (list.is_array()) {
        e.name = qon::must_get(list.arr(), num(0).z());
        e.image_type = qon::must_get(list.arr(), num(1).z());
        e.level = qon::must_get(list.arr(), num(2).z());
    }
    e.name = e.name.to_string();
    return e;
}

Value encode(const Encoder& e, const Value& image, const Value& target) {
    if (e.level.truthy()) return gd(e.name.sv(), image, target, e.level);
    return gd(e.name.sv(), image, target);
}

}  // namespace

QON_METHOD(Qon_Image_Gd, __construct) {
    zend_string* file;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(file)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    if (!qon::static_prop(qon::ce::Image, qon::names::checked).truthy()) qon::call_static(Z_OBJCE_P(self), "check");
    qon::call_constructor(qon::ce::Image, self, Value(file));
    Value type = qon::prop(self, qon::names::type);
    const char* decoder = nullptr;
    if (qon::loose_equals(type, num(2)))
        decoder = "imagecreatefromjpeg";
    else if (qon::loose_equals(type, num(1)))
        decoder = "imagecreatefromgif";
    else if (qon::loose_equals(type, num(3)))
        decoder = "imagecreatefrompng";
    if (!decoder || !function_exists(decoder)) {
        qon::fail("Installed GD does not support %s images", gd("image_type_to_extension", type, Value(false)));
    }
    qon::set_prop(self, qon::names::createFunction, Value(decoder));
    qon::set_prop(self, qon::names::image, qon::prop(self, qon::names::file));
}

QON_METHOD(Qon_Image_Gd, check) {
    ZEND_PARSE_PARAMETERS_NONE();
    if (!function_exists("gd_info")) {
        qon::fail("GD is either not installed or not enabled, check your configuration");
    }
    if (zend_get_constant_str(ZEND_STRL("GD_BUNDLED")))
        qon::set_static_prop(qon::ce::Image_Gd, qon::names::bundled, num(1));
    // Without the constant the version that gd_info reports is compared.
    Value version = constant("GD_VERSION");
    if (version.is_null()) {
        Value info = gd("gd_info");
        if (info.is_array()) version = Value(qon::find(info.arr(), "GD Version"));
    }
    version = version.to_string();
    if (php_version_compare(std::string(version.sv()).c_str(), "2.0.1") < 0) {
        qon::fail("GD requires GD version %s or greater, you have %s", Value("2.0.1"), version);
    }
    qon::set_static_prop(qon::ce::Image, qon::names::checked, Value(true));
    qon::static_prop(qon::ce::Image, qon::names::checked).ret(return_value);
}

QON_METHOD(Qon_Image_Gd, __destruct) {
    ZEND_PARSE_PARAMETERS_NONE();
    Value image = image_of(ZEND_THIS);
    if (is_gd_image(image)) gd("imagedestroy", image);
}

QON_METHOD(Qon_Image_Gd, loadImage) {
    ZEND_PARSE_PARAMETERS_NONE();
    zval* self = ZEND_THIS;
    if (is_gd_image(image_of(self))) return;
    Value file = qon::prop(self, qon::names::file);
    Value decoded = gd(qon::prop(self, qon::names::createFunction).to_string().sv(), file);
    // A damaged or truncated file is reported as such; `image` keeps the
    // path, so the object stays as it was.
    if (!is_gd_image(decoded)) qon::fail("Not an image or invalid image: %s", file);
    qon::set_prop(self, qon::names::image, decoded);
    gd("imagesavealpha", decoded, Value(true));
    // The picture's own size holds (a GIF's declared screen may differ).
    size_from(self, decoded);
}

QON_METHOD(Qon_Image_Gd, create) {
    zend_long w, h;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        QON_PARAM_LONG(w)
        QON_PARAM_LONG(h)
    ZEND_PARSE_PARAMETERS_END();
    // A canvas has four bytes a pixel; one whose bytes exceed what gd can
    // address in one allocation is refused instead of tried.
    if (w > 0 && h > 0 && w > (INT_MAX / 4) / h) {
        qon::fail("Image size %dx%d is too large", num(w), num(h));
    }
    Value canvas = gd("imagecreatetruecolor", num(w), num(h));
    if (!is_gd_image(canvas)) qon::fail("Image size %dx%d is too large", num(w), num(h));
    gd("imagealphablending", canvas, Value(false));
    gd("imagesavealpha", canvas, Value(true));
    std::move(canvas).ret(return_value);
}

QON_METHOD(Qon_Image_Gd, saveFunction) {
    zend_string* ext;
    zend_long quality;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        QON_PARAM_STR(ext)
        QON_PARAM_LONG(quality)
    ZEND_PARSE_PARAMETERS_END();
    Value extension(ext);
    if (ZSTR_LEN(ext) == 0) {
        extension = gd("image_type_to_extension", qon::prop(ZEND_THIS, qon::names::type), Value(false)).to_string();
    }
    std::string lc(extension.sv());
    for (char& c : lc) c = zend_tolower_ascii(c);
    Value list = Value::array(3);
    HashTable* ht = list.arr_for_write();
    if (lc == "jpg" || lc == "jpeg") {
        qon::append(ht, Value("imagejpeg"));
        qon::append(ht, num(2));
        qon::append(ht, num(quality));
    } else if (lc == "gif") {
        qon::append(ht, Value("imagegif"));
        qon::append(ht, num(1));
        qon::append(ht, num(0));
    } else if (lc == "png") {
        qon::append(ht, Value("imagepng"));
        qon::append(ht, num(3));
        qon::append(ht, num(9));
    } else {
        qon::fail("Installed GD does not support %s images", extension);
    }
    std::move(list).ret(return_value);
}

QON_METHOD(Qon_Image_Gd, doSave) {
    zend_string* file;
    zval* quality = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        QON_PARAM_STR(file)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(quality)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    Value target(file);
    Value image = load(self);
    Value extension = extension_of(target.sv());
    Value q = (!quality || Z_TYPE_P(quality) == IS_NULL) ? num(0) : Value(quality);
    Encoder e = encoder_for(self, extension, q);
    Value status = encode(e, image, target);
    record_format(self, status, e.image_type);
    // The encoder's own answer: a file that could not be written is no
    // success.
    RETURN_BOOL(is_true(status));
}

QON_METHOD(Qon_Image_Gd, doRender) {
    zend_string* type;
    zval* quality;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        QON_PARAM_STR(type)
        Z_PARAM_ZVAL(quality)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    Value image = load(self);
    Encoder e = encoder_for(self, Value(type), Value(quality));
    // The encoder writes to the output when given no file; a buffer of our
    // own catches the bytes and is closed again whatever happens.
    if (php_output_start_default() == FAILURE) RETURN_EMPTY_STRING();
    Value status;
    try {
        status = encode(e, image, Value());
    } catch (const qon::Thrown&) {
        php_output_discard();
        throw;
    }
    Value bytes;
    php_output_get_contents(bytes.z());
    php_output_discard();
    record_format(self, status, e.image_type);
    if (!bytes.is_string()) RETURN_EMPTY_STRING();
    std::move(bytes).ret(return_value);
}

QON_METHOD(Qon_Image_Gd, doResize) {
    zend_long width, height;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        QON_PARAM_LONG(width)
        QON_PARAM_LONG(height)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    Value image = load(self);
    const zend_long w = size_prop(self, qon::names::width), h = size_prop(self, qon::names::height);
    Value zero = num(0), W = num(w), H = num(h);
    // Scaling down by less than half (or up) starts from a true-colour copy.
    if (width > w * 0.5 && height > h * 0.5) {
        Value copy = create(self, W, H);
        if (is_true(gd("imagecopyresized", copy, image, zero, zero, zero, zero, W, H, W, H))) {
            replace_image(self, image, copy);
            image = copy;
        }
    }
    Value tw = num(width), th = num(height);
    Value canvas = create(self, tw, th);
    if (is_true(gd("imagecopyresampled", canvas, image, zero, zero, zero, zero, tw, th, W, H))) {
        replace_image(self, image, canvas);
        size_from(self, canvas);
    }
}

QON_METHOD(Qon_Image_Gd, doCrop) {
    zend_long width, height, x, y;
    ZEND_PARSE_PARAMETERS_START(4, 4)
        QON_PARAM_LONG(width)
        QON_PARAM_LONG(height)
        QON_PARAM_LONG(x)
        QON_PARAM_LONG(y)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    Value tw = num(width), th = num(height), zero = num(0);
    Value canvas = create(self, tw, th);
    Value image = load(self);
    if (is_true(gd("imagecopyresampled", canvas, image, zero, zero, num(x), num(y), tw, th, tw, th))) {
        replace_image(self, image, canvas);
        size_from(self, canvas);
    }
}

QON_METHOD(Qon_Image_Gd, doRotate) {
    zend_long degrees;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_LONG(degrees)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    Value image = load(self);
    // gd's turn by 180 degrees damages a palette image (it frees memory it
    // does not own), and every other angle turns one into true colour
    // anyway: the picture is made true colour first, which also leaves room
    // for the transparent colour a full palette has none for.
    if (is_gd_image(image) && !is_true(gd("imageistruecolor", image))) gd("imagepalettetotruecolor", image);
    Value transparent = gd("imagecolorallocatealpha", image, num(0), num(0), num(0), num(127));
    // gd turns anticlockwise, so the picture turns clockwise by `degrees`.
    Value angle = num(360 - degrees);
#if PHP_VERSION_ID < 80300
    Value rotated = gd("imagerotate", image, angle, transparent, num(1));
#else
    Value rotated = gd("imagerotate", image, angle, transparent);
#endif
    gd("imagesavealpha", rotated, Value(true));
    Value w = gd("imagesx", rotated), h = gd("imagesy", rotated);
    replace_image(self, image, rotated);
    qon::set_prop(self, qon::names::width, w);
    qon::set_prop(self, qon::names::height, h);
}

QON_METHOD(Qon_Image_Gd, doFlip) {
    zend_long direction;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_LONG(direction)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    Value image = load(self);
    const zend_long w = size_prop(self, qon::names::width), h = size_prop(self, qon::names::height);
    Value W = num(w), H = num(h), zero = num(0), one = num(1);
    Value canvas = create(self, W, H);
    if (direction == 11) {
        for (zend_long x = 0; x < w; x++) gd("imagecopy", canvas, image, num(x), zero, num(w - x - 1), zero, one, H);
    } else {
        for (zend_long y = 0; y < h; y++) gd("imagecopy", canvas, image, zero, num(y), zero, num(h - y - 1), W, one);
    }
    replace_image(self, image, canvas);
    size_from(self, canvas);
}

QON_METHOD(Qon_Image_Gd, doSharpen) {
    zend_long amount;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_LONG(amount)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    Value image = load(self);
    const zend_long centre = std::labs(static_cast<zend_long>(std::trunc(static_cast<double>(amount) * 0.08 - 18)));
    Value matrix = Value::array(3);
    for (int row = 0; row < 3; row++) {
        Value line = Value::array(3);
        for (int col = 0; col < 3; col++) qon::append(line.arr_for_write(), num(row == 1 && col == 1 ? centre : -1));
        qon::append(matrix.arr_for_write(), line);
    }
    if (is_true(gd("imageconvolution", image, matrix, num(centre - 8), num(0)))) size_from(self, image);
}

QON_METHOD(Qon_Image_Gd, doReflection) {
    zend_long height, opacity;
    bool fade_in;
    ZEND_PARSE_PARAMETERS_START(3, 3)
        QON_PARAM_LONG(height)
        QON_PARAM_LONG(opacity)
        Z_PARAM_BOOL(fade_in)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    // No rows asked for: nothing to add.
    if (height <= 0) return;
    Value image = load(self);
    const zend_long alpha = alpha_of(opacity);
    const double step = static_cast<double>(alpha < 127 ? 127 - alpha : 127) / static_cast<double>(height);
    const zend_long w = size_prop(self, qon::names::width), h = size_prop(self, qon::names::height);
    Value W = num(w), H = num(h), zero = num(0), one = num(1);
    Value reflection = create(self, W, num(h + height));
    gd("imagecopy", reflection, image, zero, zero, zero, zero, W, H);
    Value colorize = constant("IMG_FILTER_COLORIZE");
    // The rows are taken from the bottom of the picture upward, each one
    // more (or, fading in, less) transparent than the last.
    for (zend_long offset = 0; offset < height; offset++) {
        double a =
            fade_in ? alpha + step * static_cast<double>(height - offset) : alpha + step * static_cast<double>(offset);
        Value line = create(self, W, one);
        gd("imagecopy", line, image, zero, zero, zero, num(h - offset - 1), W, one);
        gd("imagefilter", line, colorize, zero, zero, zero, num(static_cast<zend_long>(std::trunc(a))));
        gd("imagecopy", reflection, line, zero, num(h + offset), zero, zero, W, one);
    }
    replace_image(self, image, reflection);
    size_from(self, reflection);
}

QON_METHOD(Qon_Image_Gd, doWatermark) {
    zval* mark;
    zend_long x, y, opacity;
    ZEND_PARSE_PARAMETERS_START(4, 4)
        Z_PARAM_OBJECT_OF_CLASS(mark, qon::ce::Image)
        QON_PARAM_LONG(x)
        QON_PARAM_LONG(y)
        QON_PARAM_LONG(opacity)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    Value image = load(self);
    Value bytes = qon::call(mark, "render");
    Value overlay = gd("imagecreatefromstring", bytes);
    gd("imagesavealpha", overlay, Value(true));
    Value ow = gd("imagesx", overlay), oh = gd("imagesy", overlay);
    Value zero = num(0);
    if (opacity < 100) {
        // A grey painted through gd's overlay effect keeps the colours and
        // scales every pixel's opacity.
        Value grey = num(127);
        Value colour = gd("imagecolorallocatealpha", overlay, grey, grey, grey, num(alpha_of(opacity)));
        gd("imagelayereffect", overlay, constant("IMG_EFFECT_OVERLAY"));
        gd("imagefilledrectangle", overlay, zero, zero, ow, oh, colour);
    }
    gd("imagealphablending", image, Value(true));
    if (is_true(gd("imagecopy", image, overlay, num(x), num(y), zero, zero, ow, oh))) gd("imagedestroy", overlay);
}

QON_METHOD(Qon_Image_Gd, doBackground) {
    zend_long r, g, b, opacity;
    ZEND_PARSE_PARAMETERS_START(4, 4)
        QON_PARAM_LONG(r)
        QON_PARAM_LONG(g)
        QON_PARAM_LONG(b)
        QON_PARAM_LONG(opacity)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    Value image = load(self);
    Value W = qon::prop(self, qon::names::width), H = qon::prop(self, qon::names::height), zero = num(0);
    Value background = create(self, W, H);
    Value colour = gd("imagecolorallocatealpha", background, num(r), num(g), num(b), num(alpha_of(opacity)));
    gd("imagefilledrectangle", background, zero, zero, W, H, colour);
    gd("imagealphablending", background, Value(true));
    if (is_true(gd("imagecopy", background, image, zero, zero, zero, zero, W, H)))
        replace_image(self, image, background);
}

namespace qon {

QON_CLASS(Image_Gd, extends(ce::Image)) {}

}  // namespace qon
