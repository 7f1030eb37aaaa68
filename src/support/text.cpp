#include "support/text.h"

#include "support/array.h"
#include "support/call.h"

namespace qon {

std::string camelize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool upper = true;
    for (char c : text) {
        if (c == '_' || c == '-') { upper = true; continue; }
        out += upper ? zend_toupper_ascii(c) : zend_tolower_ascii(c);
        upper = false;
    }
    return out;
}

std::string uncamelize(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') {
            if (i > 0) out += '_';
            out += static_cast<char>(c - 'A' + 'a');
        } else {
            out += c;
        }
    }
    return out;
}

Value camelize(const zval* text) {
    if (!text || Z_TYPE_P(text) != IS_STRING) {
        zend_error(E_WARNING, "Invalid arguments supplied for camelize()");
        check();
        return Value(std::string_view());
    }
    return Value(camelize(std::string_view(Z_STRVAL_P(text), Z_STRLEN_P(text))));
}

Value uncamelize(const zval* text) {
    if (!text || Z_TYPE_P(text) != IS_STRING) {
        zend_error(E_WARNING, "Invalid arguments supplied for uncamelize()");
        check();
        return Value(std::string_view());
    }
    return Value(uncamelize(std::string_view(Z_STRVAL_P(text), Z_STRLEN_P(text))));
}

Value format_message(const zval* message) {
    if (Z_TYPE_P(message) != IS_ARRAY) return Value(message).to_string();
    HashTable* ht = Z_ARRVAL_P(message);
    bool named = false;
    Value format;
    Value rest = Value::array();
    bool first = true;
    zend_string* skey;
    zend_ulong ikey;
    zval* val;
    ZEND_HASH_FOREACH_KEY_VAL(ht, ikey, skey, val) {
        if (first) {
            format = Value(val);
            first = false;
            continue;
        }
        if (skey) {
            named = true;
            store(rest.arr_for_write(), Value(skey).z(), Value(val));
        } else {
            store(rest.arr_for_write(), Value(static_cast<zend_long>(ikey)).z(), Value(val));
        }
    }
    ZEND_HASH_FOREACH_END();
    if (named) return call_function("strtr", format.to_string(), rest);
    // sprintf over the whole array, element 0 being the format.
    Value list = Value::array();
    ZEND_HASH_FOREACH_VAL(ht, val) { append(list.arr_for_write(), Value(val)); }
    ZEND_HASH_FOREACH_END();
    zval fn;
    ZVAL_STRING(&fn, "sprintf");
    zval rv;
    ZVAL_UNDEF(&rv);
    zend_fcall_info fci;
    zend_fcall_info_cache fcc;
    if (zend_fcall_info_init(&fn, 0, &fci, &fcc, nullptr, nullptr) == FAILURE) {
        zval_ptr_dtor(&fn);
        raise(runtime_exception(), "Call to undefined function sprintf()");
    }
    fci.retval = &rv;
    zend_fcall_info_args(&fci, list.z());
    zend_call_function(&fci, &fcc);
    zend_fcall_info_args_clear(&fci, 1);
    zval_ptr_dtor(&fn);
    Value result = Value::adopt(&rv);
    check();
    return result;
}

bool loose_equals(const zval* a, const zval* b) {
    return zend_compare(const_cast<zval*>(a), const_cast<zval*>(b)) == 0;
}

}  // namespace qon
