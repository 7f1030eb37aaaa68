// Qon\Image: the abstract image object.
//
// An image is made from one file on disk; the constructor measures it and
// records its size, type and MIME type.  The public operations normalise
// their arguments against the current size (read from the `width` and
// `height` properties every time, so operations chain) and hand the pixel
// work to the protected do* hooks, which a driver implements and which are
// always called by name so that an application subclass may replace them.
#include <cmath>

#include "support/qon.h"
#include "support/accessors.h"
#include "image_arginfo.h"

extern "C" {
#include "ext/standard/php_filestat.h"
#include "ext/standard/php_image.h"
#include "ext/standard/php_math.h"
}

namespace {

using qon::Value;

constexpr zend_long NONE = 1, WIDTH = 2, HEIGHT = 3, AUTO = 4, INVERSE = 5, PRECISE = 6;
constexpr zend_long HORIZONTAL = 11, VERTICAL = 12;

zend_long size_prop(zval* self, zend_string* name) { return qon::prop(self, name).to_long(); }

// A double cut toward zero, saturated to the integer range (NaN is 0), so
// absurd requested sizes give absurd but defined numbers.
zend_long trunc_long(double d) {
    if (std::isnan(d)) return 0;
    if (d >= 9.2233720368547758e18) return ZEND_LONG_MAX;
    if (d <= -9.2233720368547758e18) return ZEND_LONG_MIN;
    return static_cast<zend_long>(d);
}

// Percentages reaching a hook lie from 1 to 100.
zend_long percent(zend_long value) { return std::min<zend_long>(std::max<zend_long>(value, 1), 100); }

// PHP's `a < b` on two values.
bool less(const zval* a, const zval* b) { return zend_compare(const_cast<zval*>(a), const_cast<zval*>(b)) < 0; }

// The offset of one crop axis: null centres the cut, true puts it against
// the far edge, a negative value counts from the far edge, anything else
// stays as the caller gave it.
Value crop_offset(const zval* given, zend_long room) {
    if (!given || Z_TYPE_P(given) == IS_NULL) return Value(std::round(static_cast<double>(room) * 0.5));
    if (Z_TYPE_P(given) == IS_TRUE) return Value(room);
    Value zero(zend_long{0});
    if (less(given, zero.z())) {
        Value sum;
        Value r(room);
        add_function(sum.z(), r.z(), const_cast<zval*>(given));
        qon::check();
        return Value(sum.is_double() ? trunc_long(Z_DVAL_P(sum.z())) : sum.to_long());
    }
    return Value(given);
}

// The room left beyond an offset, `size - offset` in PHP's arithmetic
// (which converts the offset as a number), cut toward zero.
zend_long room_after(zend_long size, const Value& offset) {
    Value diff;
    Value s(size);
    sub_function(diff.z(), s.z(), const_cast<zval*>(offset.z()));
    qon::check();
    return diff.is_double() ? trunc_long(Z_DVAL_P(diff.z())) : diff.to_long();
}

[[noreturn]] void empty_crop() { qon::fail("The crop area is empty or lies outside the image"); }

bool has_nul(std::string_view s) { return s.find('\0') != std::string_view::npos; }

// realpath(): the absolute path of what `path` names, or false.
Value real_path(std::string_view path) {
    char resolved[MAXPATHLEN];
    std::string copy(path);
    if (has_nul(path) || !VCWD_REALPATH(copy.c_str(), resolved) || php_check_open_basedir(resolved))
        return Value(false);
    return Value(std::string_view(resolved));
}

// is_file(), is_dir(), is_writable().
bool stat_is(const Value& path, int test) {
    if (!path.is_string() || has_nul(path.sv())) return false;
    zval result;
    ZVAL_FALSE(&result);
#if PHP_VERSION_ID >= 80100
    php_stat(path.str(), test, &result);
#else
    php_stat(Z_STRVAL_P(path.z()), Z_STRLEN_P(path.z()), test, &result);
#endif
    bool yes = Z_TYPE(result) == IS_TRUE;
    zval_ptr_dtor(&result);
    return yes;
}

// pathinfo(path, PATHINFO_DIRNAME).
std::string dir_part(std::string_view path) {
    std::string dir(path);
    dir.resize(zend_dirname(dir.data(), dir.size()));
    return dir;
}

Value mime_type(const Value& type) { return Value(php_image_type_to_mime_type(static_cast<int>(type.to_long()))); }

// hexdec(digits).
Value hexdec(std::string_view digits) {
    Value piece(digits);
    Value number;
    _php_math_basetozval(piece.str(), 16, number.z());
    return number;
}

// Measures the file, discarding a Qon\Exception raised on the way (an
// application error handler may turn the warnings into one).
bool measure(const Value& file, Value& resolved, Value& info) {
    try {
        resolved = real_path(file.sv());
        if (resolved.truthy()) info = qon::call_function("getimagesize", resolved);
    } catch (const qon::Thrown&) {
        if (!EG(exception) || !instanceof_function(EG(exception)->ce, qon::ce::Exception)) throw;
        zend_clear_exception();
    }
    return resolved.truthy() && info.truthy();
}

}  // namespace

QON_GETTER(Qon_Image, getFile, file)
QON_GETTER(Qon_Image, getWidth, width)
QON_GETTER(Qon_Image, getHeight, height)
QON_GETTER(Qon_Image, getType, type)
QON_GETTER(Qon_Image, getMime, mime)

QON_METHOD(Qon_Image, factory) {
    zend_string* file;
    zend_string* driver = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        QON_PARAM_STR(file)
        Z_PARAM_OPTIONAL
        Z_PARAM_STR_OR_NULL(driver)
    ZEND_PARSE_PARAMETERS_END();
    Value name = (driver && ZSTR_LEN(driver)) ? Value(driver) : Value("Qon\\Image\\Gd");
    zend_class_entry* ce = zend_lookup_class(name.str());
    if (!ce) {
        qon::check();  // an autoloader that threw
        qon::raise(zend_ce_error, "Class \"%s\" not found", ZSTR_VAL(name.str()));
    }
    Value object;
    if (object_init_ex(object.z(), ce) == FAILURE) return;
    if (ce->constructor) {
        Value arg(file);
        zend_call_known_instance_method_with_1_params(ce->constructor, object.obj(), nullptr, arg.z());
        if (EG(exception)) {
            zend_object_store_ctor_failed(object.obj());  // no destructor for a half-built object
            return;
        }
    }
    if (!object.instance_of(qon::ce::Image)) qon::fail("Driver must be an Image");
    std::move(object).ret(return_value);
}

QON_METHOD(Qon_Image, __construct) {
    zend_string* file;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(file)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    Value resolved, info;
    if (!measure(Value(file), resolved, info) || !info.is_array()) {
        qon::fail("Not an image or invalid image: %s", resolved);
    }
    HashTable* ht = info.arr();
    auto element = [ht](zend_ulong i) { return Value(zend_hash_index_find(ht, i)); };
    qon::set_prop(self, qon::names::file, resolved);
    qon::set_prop(self, qon::names::width, element(0));
    qon::set_prop(self, qon::names::height, element(1));
    Value type = element(2);
    qon::set_prop(self, qon::names::type, type);
    qon::set_prop(self, qon::names::mime, mime_type(type));
}

QON_METHOD(Qon_Image, __toString) {
    ZEND_PARSE_PARAMETERS_NONE();
    try {
        Value bytes = qon::call(ZEND_THIS, "render");
        if (bytes.is_string())
            std::move(bytes).ret(return_value);
        else
            bytes.to_string().ret(return_value);
    } catch (const qon::Thrown&) {
        // A framework error while encoding gives the empty string; any
        // other exception goes on to the caller.
        if (!instanceof_function(EG(exception)->ce, qon::ce::Exception)) throw;
        zend_clear_exception();
        RETURN_EMPTY_STRING();
    }
}

QON_METHOD(Qon_Image, resize) {
    zend_long w = 0, h = 0, m = 0;
    bool w_null = true, h_null = true, m_null = true;
    ZEND_PARSE_PARAMETERS_START(0, 3)
        Z_PARAM_OPTIONAL
        Z_PARAM_LONG_OR_NULL(w, w_null)
        Z_PARAM_LONG_OR_NULL(h, h_null)
        Z_PARAM_LONG_OR_NULL(m, m_null)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    if (w_null) w = 0;
    if (h_null) h = 0;
    if (m_null) m = 0;
    const zend_long iw = size_prop(self, qon::names::width), ih = size_prop(self, qon::names::height);
    const double diw = static_cast<double>(iw), dih = static_cast<double>(ih);

    // One side given with its own master mode: the other follows.
    if (m == WIDTH && w != 0) {
        m = AUTO;
        h = 0;
    } else if (m == HEIGHT && h != 0) {
        m = AUTO;
        w = 0;
    }
    if (w == 0) {
        if (m == NONE)
            w = iw;
        else
            m = HEIGHT;
    }
    if (h == 0) {
        if (m == NONE)
            h = ih;
        else
            m = WIDTH;
    }
    if (m == AUTO || m == INVERSE) {
        bool wider = diw / static_cast<double>(w) > dih / static_cast<double>(h);
        m = (wider == (m == AUTO)) ? WIDTH : HEIGHT;
    }
    auto height_for_width = [&] { h = trunc_long(static_cast<double>(trunc_long(dih * w)) / diw); };
    auto width_for_height = [&] { w = trunc_long(static_cast<double>(trunc_long(diw * h)) / dih); };
    if (m == WIDTH) {
        height_for_width();
    } else if (m == HEIGHT) {
        width_for_height();
    } else if (m == PRECISE) {
        if (static_cast<double>(w) / static_cast<double>(h) > diw / dih)
            height_for_width();
        else
            width_for_height();
    }
    w = std::max<zend_long>(w, 1);
    h = std::max<zend_long>(h, 1);
    qon::call(self, "doResize", Value(w), Value(h));
    qon::return_this(self, return_value);
}

QON_METHOD(Qon_Image, crop) {
    zend_long w, h;
    zval* ox = nullptr;
    zval* oy = nullptr;
    ZEND_PARSE_PARAMETERS_START(2, 4)
        QON_PARAM_LONG(w)
        QON_PARAM_LONG(h)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(ox)
        Z_PARAM_ZVAL(oy)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    const zend_long iw = size_prop(self, qon::names::width), ih = size_prop(self, qon::names::height);
    if (w > iw) w = iw;
    if (h > ih) h = ih;
    // The box only shrinks from here on, so an empty one is refused at once.
    if (w < 1 || h < 1) empty_crop();
    Value x = crop_offset(ox, iw - w);
    Value y = crop_offset(oy, ih - h);
    zend_long room = room_after(iw, x);
    if (room < w) w = room;
    room = room_after(ih, y);
    if (room < h) h = room;
    // A box reaching past the near edge keeps only its part inside the
    // image; a box with nothing inside it is refused rather than handed to
    // the driver as an empty canvas.
    if (x.is_long() && x.lval() < 0) {
        w += x.lval();
        x = Value(zend_long{0});
    }
    if (y.is_long() && y.lval() < 0) {
        h += y.lval();
        y = Value(zend_long{0});
    }
    if (w < 1 || h < 1) empty_crop();
    qon::call(self, "doCrop", Value(w), Value(h), x, y);
    qon::return_this(self, return_value);
}

QON_METHOD(Qon_Image, rotate) {
    zend_long degrees;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_LONG(degrees)
    ZEND_PARSE_PARAMETERS_END();
    // Brought into -180 ... 180 as repeated subtraction or addition of 360
    // would, in one step.
    if (degrees > 180) {
        zend_long m = (degrees - 180) % 360;
        degrees = m == 0 ? 180 : m - 180;
    }
    if (degrees < -180) {
        zend_long m = (-180 - degrees) % 360;
        degrees = m == 0 ? -180 : 180 - m;
    }
    qon::call(ZEND_THIS, "doRotate", Value(degrees));
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Image, flip) {
    zend_long direction;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_LONG(direction)
    ZEND_PARSE_PARAMETERS_END();
    qon::call(ZEND_THIS, "doFlip", Value(direction == HORIZONTAL ? HORIZONTAL : VERTICAL));
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Image, sharpen) {
    zend_long amount;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_LONG(amount)
    ZEND_PARSE_PARAMETERS_END();
    qon::call(ZEND_THIS, "doSharpen", Value(percent(amount)));
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Image, reflection) {
    zend_long height = 0, opacity = 100;
    bool height_null = true, fade_in = false;
    ZEND_PARSE_PARAMETERS_START(0, 3)
        Z_PARAM_OPTIONAL
        Z_PARAM_LONG_OR_NULL(height, height_null)
        QON_PARAM_LONG(opacity)
        Z_PARAM_BOOL(fade_in)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    if (height_null) height = 0;
    const zend_long ih = size_prop(self, qon::names::height);
    if (height > ih) height = ih;
    // A reflection of no rows (or fewer) leaves the image as it is.
    if (height > 0) qon::call(self, "doReflection", Value(height), Value(percent(opacity)), Value(fade_in));
    qon::return_this(self, return_value);
}

QON_METHOD(Qon_Image, watermark) {
    zval* mark;
    zend_long x = 0, y = 0, opacity = 100;
    bool x_null = true, y_null = true;
    ZEND_PARSE_PARAMETERS_START(1, 4)
        Z_PARAM_OBJECT_OF_CLASS(mark, qon::ce::Image)
        Z_PARAM_OPTIONAL
        Z_PARAM_LONG_OR_NULL(x, x_null)
        Z_PARAM_LONG_OR_NULL(y, y_null)
        QON_PARAM_LONG(opacity)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    Value watermark(mark);
    if (x_null) x = 0;
    if (y_null) y = 0;
    // 1 puts the watermark against the far edge, a negative offset counts
    // from it; the room is what the watermark leaves of the image's side.
    auto resolve = [](zend_long offset, zend_long size, const Value& mark_size) -> zend_long {
        double room = static_cast<double>(size) - zval_get_double(const_cast<zval*>(mark_size.z()));
        return trunc_long(offset == 1 ? room : static_cast<double>(offset) + room);
    };
    if (x == 1 || x < 0) x = resolve(x, size_prop(self, qon::names::width), qon::call(watermark, "getWidth"));
    if (y == 1 || y < 0) y = resolve(y, size_prop(self, qon::names::height), qon::call(watermark, "getHeight"));
    qon::call(self, "doWatermark", watermark, Value(x), Value(y), Value(percent(opacity)));
    qon::return_this(self, return_value);
}

QON_METHOD(Qon_Image, background) {
    zend_string* color;
    zend_long opacity = 100;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        QON_PARAM_STR(color)
        Z_PARAM_OPTIONAL
        QON_PARAM_LONG(opacity)
    ZEND_PARSE_PARAMETERS_END();
    std::string_view hex = qon::sv(color);
    if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
    std::string digits(hex);
    if (digits.size() == 3) digits = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
    // Pieces of two digits from the left; a missing channel is reported and
    // reads as 0.
    Value pieces = Value::array();
    for (size_t i = 0; i < digits.size(); i += 2) {
        qon::append(pieces.arr_for_write(), hexdec(std::string_view(digits).substr(i, 2)));
    }
    Value channel[3];
    for (zend_long i = 0; i < 3; i++) {
        Value v = qon::must_get(pieces.arr(), Value(i).z());
        channel[i] = v.is_null() ? Value(zend_long{0}) : v;
    }
    qon::call(ZEND_THIS, "doBackground", channel[0], channel[1], channel[2], Value(percent(opacity)));
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Image, save) {
    zend_string* given = nullptr;
    zend_long quality = 100;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_STR_OR_NULL(given)
        QON_PARAM_LONG(quality)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    // Without a name the image is written back to its own file.
    Value file = (given && ZSTR_LEN(given)) ? Value(given) : qon::prop(self, qon::names::file).to_string();
    if (stat_is(file, FS_IS_FILE)) {
        if (!stat_is(file, FS_IS_W)) qon::fail("File must be writable: %s", file);
    } else {
        Value dir = real_path(dir_part(file.sv()));
        if (!stat_is(dir, FS_IS_DIR) || !stat_is(dir, FS_IS_W)) {
            qon::fail("Directory must be writable: %s", dir);
        }
    }
    qon::call(self, "doSave", file, Value(percent(quality))).ret(return_value);
}

QON_METHOD(Qon_Image, render) {
    zend_string* type = nullptr;
    zend_long quality = 100;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_STR_OR_NULL(type)
        QON_PARAM_LONG(quality)
    ZEND_PARSE_PARAMETERS_END();
    Value name = type ? Value(type) : Value("");
    qon::call(ZEND_THIS, "doRender", name, Value(quality)).ret(return_value);
}

namespace qon {

QON_CLASS(Image) {}

}  // namespace qon
