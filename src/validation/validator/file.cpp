// Qon\Validation\Validator\File: one uploaded file, as PHP's upload entry
// describes it (name, type, tmp_name, error, size).  In this order: the
// request was not over PHP's size limit, the file arrived through an HTTP
// upload without error, the entry is complete, and, when their options are
// given, the size ("maxSize", such as "2M"), the type read from the file's
// content ("allowedTypes") and the image resolution ("minResolution",
// "maxResolution", such as "640x480").  The first failing check adds its own
// message and ends the call.  "allowEmpty" lets a missing file pass.
#include <cmath>

#include "SAPI.h"
#include "validation/validator.h"
#include "validation/validator/file_arginfo.h"

namespace {

using qon::Value;

// An element of the entry (an array, or an ArrayAccess object); a value of
// any other type has none.
bool element(const Value& entry, std::string_view key, Value* out = nullptr) {
    if (entry.is_array()) {
        zval* found = qon::find(entry.arr(), key);
        if (!found) return false;
        if (out) *out = Value(found);
        return true;
    }
    if (entry.is_object() && instanceof_function(Z_OBJCE_P(entry.z()), zend_ce_arrayaccess)) {
        Value k(key);
        if (!qon::call(entry, "offsetExists", k).truthy()) return false;
        if (out) *out = qon::call(entry, "offsetGet", k);
        return true;
    }
    return false;
}

bool error_is(const Value& entry, zend_long code) {
    Value error;
    return element(entry, "error", &error) && error.is_long() && error.lval() == code;
}

bool empty_value(const Value& v) { return !v.truthy(); }

bool superglobal_empty(const char* name) {
    zend_string* key = zend_string_init(name, strlen(name), 0);
    zend_is_auto_global(key);
    zval* table = zend_hash_find_deref(&EG(symbol_table), key);
    zend_string_release(key);
    return !table || !zend_is_true(table);
}

// A POST whose body PHP discarded because its Content-Length exceeds
// post_max_size: the request's $_POST and $_FILES are then empty.  Only a
// body over that limit counts; a JSON or other body-only POST under it is no
// discarded upload.
bool discarded_post() {
    qon::Superglobal server("_SERVER");
    zval* method = zend_hash_str_find_deref(server.read(), "REQUEST_METHOD", sizeof("REQUEST_METHOD") - 1);
    if (!method || Z_TYPE_P(method) != IS_STRING || !zend_string_equals_literal(Z_STR_P(method), "POST")) return false;
    if (!superglobal_empty("_POST") || !superglobal_empty("_FILES")) return false;
    zval* length = zend_hash_str_find_deref(server.read(), "CONTENT_LENGTH", sizeof("CONTENT_LENGTH") - 1);
    if (!length || SG(post_max_size) <= 0) return false;
    // A length is a number; a text that is none exceeds nothing.
    if (Z_TYPE_P(length) == IS_STRING && !is_numeric_string(Z_STRVAL_P(length), Z_STRLEN_P(length), nullptr, nullptr, 0)) {
        return false;
    }
    if (Z_TYPE_P(length) != IS_STRING && Z_TYPE_P(length) != IS_LONG && Z_TYPE_P(length) != IS_DOUBLE) return false;
    Value limit(static_cast<zend_long>(SG(post_max_size)));
    return qon::validation::compare(Value(length), limit) > 0;
}

// "2M", "1.5K", "100", "2mb": a decimal number and an optional unit (B, K,
// M, G, T, KB, MB, GB, TB, any case) in bytes.  Anything else reads as 0
// bytes, with the notice for the missing number, so every file but an empty
// one is too large.
double size_limit(const Value& option) {
    Value text = option.is_string() ? option : (qon::validation::has_text_form(option) ? option.to_string() : Value());
    std::string_view s = text.is_string() ? text.sv() : std::string_view();
    size_t i = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    bool ok = i > 0;
    size_t number_end = i;
    if (ok && i < s.size() && s[i] == '.') {
        size_t j = i + 1;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
        if (j > i + 1) number_end = i = j;
    }
    int exponent = 0;
    if (ok) {
        std::string unit;
        for (size_t k = number_end; k < s.size(); ++k) unit += static_cast<char>(zend_toupper_ascii(s[k]));
        // The whole rest must be a unit: a trailing newline or blank is not.
        static const std::pair<const char*, int> units[] = {{"", 0},   {"B", 0},   {"K", 10},  {"M", 20},
                                                            {"G", 30}, {"T", 40},  {"KB", 10}, {"MB", 20},
                                                            {"GB", 30}, {"TB", 40}};
        ok = false;
        for (auto& [name, exp] : units) {
            if (unit == name) { ok = true; exponent = exp; break; }
        }
    }
    if (!ok) {
        qon::undefined_index(static_cast<zend_ulong>(1));
        return 0;
    }
    std::string number(s.substr(0, number_end));
    return zend_strtod(number.c_str(), nullptr) * std::ldexp(1.0, exponent);
}

// "640x480" as its width and height parts.  A text without "x" has no
// height (read with the notice); a value that is no text warns and gives
// neither.
void resolution(const Value& option, Value& width, Value& height) {
    width = Value();
    height = Value();
    if (!option.is_string()) {
        zend_error(E_WARNING, "Invalid arguments supplied for explode()");
        qon::check();
        return;
    }
    std::string_view s = option.sv();
    size_t x = s.find('x');
    width = Value(s.substr(0, x));
    if (x == std::string_view::npos) {
        qon::undefined_index(static_cast<zend_ulong>(1));
        return;
    }
    std::string_view rest = s.substr(x + 1);
    height = Value(rest.substr(0, rest.find('x')));
}

bool less(const Value& a, const Value& b) { return qon::validation::compare(a, b) < 0; }

bool check(zval* self, zval* run, zend_string* field) {
    using namespace qon::validation;
    Value v = get_value(run, field);
    Value label = label_of(self, run, field);
    auto failed = [&](zend_string* type, zend_string* option, Pairs extra = {}) {
        return fail_with_label(self, run, field, label, type, std::move(extra), option);
    };

    if (discarded_post() || error_is(v, 1)) return failed(key::fileIniSize, key::messageIniSize);

    if (option_has(self, key::allowEmpty) && (empty_value(v) || error_is(v, 4))) return true;

    Value error, tmp;
    bool arrived = element(v, "error", &error) && element(v, "tmp_name", &tmp) && error.is_long() &&
                   error.lval() == 0 && tmp.is_string() && qon::call_function("is_uploaded_file", tmp).truthy();
    if (!arrived) return failed(key::fileEmpty, key::messageEmpty);

    if (!element(v, "name") || !element(v, "type") || !element(v, "size")) return failed(key::default_, key::messageValid);

    if (option_has(self, key::maxSize)) {
        Value limit = option_get(self, key::maxSize);
        double bytes = size_limit(limit);
        Value size;
        element(v, "size", &size);
        if (zval_get_double(size.z()) > bytes) {
            qon::check();
            return failed(key::fileSize, key::messageSize, {{":max", limit}});
        }
        qon::check();
    }

    if (option_has(self, key::allowedTypes)) {
        Value types = option_get(self, key::allowedTypes);
        if (!types.is_array()) qon::fail("Option 'allowedTypes' must be an array");
        // The type is read from the file's content.  Without the fileinfo
        // extension there is nothing to read it with: the type the client
        // declared is not trusted, so the check fails.
        bool allowed = false;
        if (zend_hash_exists(CG(function_table), key::finfo_open)) {
            Value info = qon::call_function("finfo_open", Value(static_cast<zend_long>(16)));
            Value type = qon::call_function("finfo_file", info, tmp);
            qon::call_function("finfo_close", info);
            allowed = in_list(type, types);
        }
        if (!allowed) return failed(key::fileType, key::messageType, {{":types", join(types)}});
    }

    zend_string* min_key = key::minResolution;
    zend_string* max_key = key::maxResolution;
    bool has_min = option_has(self, min_key);
    bool has_max = option_has(self, max_key);
    if (!has_min && !has_max) return true;
    // A file that is no image has no size: null, below every minimum.
    Value width, height;
    Value info = qon::call_function("getimagesize", tmp);
    if (info.is_array()) {
        width = qon::must_get(info.arr(), "0");
        height = qon::must_get(info.arr(), "1");
    }
    Value min_w(static_cast<zend_long>(1)), min_h(static_cast<zend_long>(1));
    if (has_min) resolution(option_get(self, min_key), min_w, min_h);
    if (less(width, min_w) || less(height, min_h)) {
        return failed(key::fileMinResolution, key::messageMinResolution, {{":min", option_get(self, min_key)}});
    }
    if (has_max) {
        Value max_w, max_h;
        resolution(option_get(self, max_key), max_w, max_h);
        if (less(max_w, width) || less(max_h, height)) {
            return failed(key::fileMaxResolution, key::messageMaxResolution, {{":max", option_get(self, max_key)}});
        }
    }
    return true;
}

}  // namespace

QON_VALIDATOR(File, check)

namespace qon {

QON_CLASS(Validation_Validator_File, extends(ce::Validation_Validator)) {
    validation::register_check(QON_VALIDATE_HANDLER(File), ::check);
}

}  // namespace qon
