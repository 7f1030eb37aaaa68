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

// The length argument as an integer: floats and wholly numeric strings cut
// toward zero, true is 1, everything else 0.
zend_long length_of(const zval* length) {
    switch (Z_TYPE_P(length)) {
        case IS_LONG: return Z_LVAL_P(length);
        case IS_DOUBLE: return zend_dval_to_lval(Z_DVAL_P(length));
        case IS_TRUE: return 1;
        case IS_STRING: {
            zend_long l;
            double d;
            switch (is_numeric_string(Z_STRVAL_P(length), Z_STRLEN_P(length), &l, &d, false)) {
                case IS_LONG: return l;
                case IS_DOUBLE: return zend_dval_to_lval(d);
                default: return 0;
            }
        }
        default: return 0;
    }
}

}  // namespace

QON_METHOD(Qon_Text, random) {
    zend_long type = 0;
    zval* length_arg = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_LONG(type)
        Z_PARAM_ZVAL(length_arg)
    ZEND_PARSE_PARAMETERS_END();
    zend_long length = length_arg ? length_of(length_arg) : 8;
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
