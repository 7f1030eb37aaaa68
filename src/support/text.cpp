/*
 * Converts names between cases, formats message arrays, joins text and compares values loosely. A
 * message array goes through split_message, which separates format and arguments, and then
 * format_message, which picks strtr or sprintf by whether an argument had a string key. The zval
 * overloads check the type and leave the work to the others.
 */
#include "support/text.h"

#include "support/array.h"
#include "support/call.h"

#include <vector>

namespace qon {

std::string camelize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool upper = true;
    for (char c : text) {
        // A separator is dropped and only raises the next letter, so "a__b-c" gives "ABC"; other
        // letters are lowered.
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
            // No underscore goes before a leading capital, but each later one gets its own:
            // "HTMLPage" gives "h_t_m_l_page".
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

Message split_message(HashTable* message) {
    Message m;
    m.args = Value::array();
    bool first = true;
    zend_string* skey;
    zval* val;
    ZEND_HASH_FOREACH_STR_KEY_VAL(message, skey, val) {
        // The first element is skipped by position, whatever its key: ["Hi %n%", "%n%" => "Bo"]
        // leaves the one argument "%n%" => "Bo" and sets named.
        if (first) {
            first = false;
            continue;
        }
        if (skey) {
            m.named = true;
            store(m.args.arr_for_write(), Value(skey).z(), Value(val));
        } else {
            append(m.args.arr_for_write(), Value(val));
        }
    }
    ZEND_HASH_FOREACH_END();
    m.format = must_get(message, Value(zend_long{0}).z());
    return m;
}

Value format_message(const Message& m, HashTable* message) {
    if (m.named) {
        // A missing format counts as the empty text.
        Value subject = m.format.is_null() ? Value(std::string_view()) : m.format;
        return call_function("strtr", subject, m.args);
    }
    std::vector<Value> values;
    zval* val;
    ZEND_HASH_FOREACH_VAL(message, val) { values.emplace_back(val); }
    ZEND_HASH_FOREACH_END();
    std::vector<zval> argv(values.size() + 1);
    // The argv entries take no references of their own; values owns them until the call is over.
    // The extra element keeps argv non-empty for an empty message.
    for (size_t i = 0; i < values.size(); ++i) ZVAL_COPY_VALUE(&argv[i], values[i].z());
    return call_function_argv("sprintf", static_cast<uint32_t>(values.size()), argv.data());
}

Value joined(std::initializer_list<std::string_view> parts) {
    // The first pass sums the lengths so that one allocation suffices: "a" and "bc" need 3 bytes,
    // and the NUL lands at index 3.
    size_t length = 0;
    for (std::string_view part : parts) length += part.size();
    zend_string* out = zend_string_alloc(length, 0);
    char* at = ZSTR_VAL(out);
    for (std::string_view part : parts) {
        memcpy(at, part.data(), part.size());
        at += part.size();
    }
    *at = '\0';
    return Value::adopt_str(out);
}

Value format_message(const zval* message) {
    if (Z_TYPE_P(message) != IS_ARRAY) return Value(message).to_string();
    return format_message(split_message(Z_ARRVAL_P(message)), Z_ARRVAL_P(message));
}

bool loose_equals(const zval* a, const zval* b) {
    return zend_compare(const_cast<zval*>(a), const_cast<zval*>(b)) == 0;
}

}  // namespace qon
