// Qon\Text: random strings from fixed character pools.
//
// Random text serves for tokens and passwords, so it is drawn from the
// engine's CSPRNG, not from the seedable Mersenne Twister.
#include "support/qon.h"
#include "text_arginfo.h"

extern "C" {
#if PHP_VERSION_ID >= 80200
#include "ext/random/php_random.h"
#else
#include "ext/standard/php_random.h"
#endif
}

namespace {

std::string_view pool(zend_long type) {
    static constexpr std::string_view alnum = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    switch (type) {
        case 1: return alnum.substr(10);          // ALPHA
        case 2: return "0123456789abcdef";        // HEXDEC
        case 3: return alnum.substr(0, 10);       // NUMERIC
        case 4: return alnum.substr(1, 9);        // NOZERO
        default: return alnum;                    // ALNUM and anything else
    }
}

// A float length cut toward zero; false when it lies beyond the integer
// range, where the engine's conversion would wrap it around.
bool cut(double d, zend_long& length) {
    if (!ZEND_DOUBLE_FITS_LONG(d)) return false;
    length = zend_dval_to_lval(d);
    return true;
}

// The length argument as an integer: floats and wholly numeric strings cut
// toward zero, true is 1, everything else 0.  False for a number beyond the
// integer range.
bool length_of(const zval* length, zend_long& out) {
    switch (Z_TYPE_P(length)) {
        case IS_LONG: out = Z_LVAL_P(length); return true;
        case IS_DOUBLE: return cut(Z_DVAL_P(length), out);
        case IS_TRUE: out = 1; return true;
        case IS_STRING: {
            zend_long l;
            double d;
            switch (is_numeric_string(Z_STRVAL_P(length), Z_STRLEN_P(length), &l, &d, false)) {
                case IS_LONG: out = l; return true;
                case IS_DOUBLE: return cut(d, out);
                default: out = 0; return true;
            }
        }
        default: out = 0; return true;
    }
}

}  // namespace

QON_METHOD(Qon_Text, random) {
    zend_long type = 0;
    zval* length_arg = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        QON_PARAM_LONG(type)
        Z_PARAM_ZVAL(length_arg)
    ZEND_PARSE_PARAMETERS_END();
    zend_long length = 8;
    if (length_arg && !length_of(length_arg, length)) {
        zend_argument_value_error(2, "must be within the integer range");
        return;
    }
    if (length <= 0) RETURN_EMPTY_STRING();

    std::string_view chars = pool(type);
    const unsigned n = static_cast<unsigned>(chars.size());
    // Bytes at or above `limit` would favour the first characters of the
    // pool, so they are drawn again: every index is equally likely.
    const unsigned limit = 256 - (256 % n);
    zend_string* out = zend_string_safe_alloc(1, static_cast<size_t>(length), 0, 0);
    unsigned char buffer[256];
    size_t used = sizeof buffer;
    for (zend_long i = 0; i < length;) {
        if (used == sizeof buffer) {
            if (php_random_bytes_throw(buffer, sizeof buffer) == FAILURE) {
                zend_string_efree(out);
                return;
            }
            used = 0;
        }
        unsigned char b = buffer[used++];
        if (b >= limit) continue;
        ZSTR_VAL(out)[i++] = chars[b % n];
    }
    ZSTR_VAL(out)[length] = '\0';
    RETURN_NEW_STR(out);
}

namespace qon {

QON_CLASS(Text) {}

}  // namespace qon
