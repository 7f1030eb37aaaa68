// The validators' shared steps: how the run reaches a validator's check,
// how a validator reads its options, and the failure steps that add its one
// message to the run.
//
// A validator file defines its check as
//   bool check(zval* self, zval* run, zend_string* field)
// and declares it with QON_VALIDATOR(Alnum, check); its class's start-up step
// calls validation::register_check(QON_VALIDATE_HANDLER(Alnum), check).  The
// run then calls the check directly while an object's class keeps that
// validate method, and by name otherwise.
#pragma once

#include <initializer_list>
#include <new>
#include <optional>
#include <string_view>
#include <vector>

#include "support/qon.h"
#include "validation.h"

// The fixed option names and message keys, interned at start-up.
#define QON_VALIDATION_KEYS(X)                                                                      \
    X(allowEmpty, "allowEmpty") X(allowedTypes, "allowedTypes") X(custom, "custom")                  \
    X(except, "except") X(fields, "fields") X(from, "from") X(insensitive, "insensitive")            \
    X(label, "label") X(labelOther, "labelOther") X(max, "max") X(maxResolution, "maxResolution")    \
    X(maxSize, "maxSize") X(message, "message") X(messageEmpty, "messageEmpty")                      \
    X(messageIniSize, "messageIniSize") X(messageMax, "messageMax")                                  \
    X(messageMaxResolution, "messageMaxResolution") X(messageMin, "messageMin")                      \
    X(messageMinResolution, "messageMinResolution") X(messageSize, "messageSize")                    \
    X(messageType, "messageType") X(messageValid, "messageValid") X(min, "min")                      \
    X(minResolution, "minResolution") X(other, "other") X(pattern, "pattern") X(values, "values")    \
    X(alnum, "alnum") X(alpha, "alpha") X(between, "between") X(digit, "digit")                      \
    X(default_, "default") X(email, "email") X(exists, "exists") X(fileEmpty, "fileEmpty")           \
    X(fileIniSize, "fileIniSize") X(fileMaxResolution, "fileMaxResolution")                          \
    X(fileMinResolution, "fileMinResolution") X(fileSize, "fileSize") X(fileType, "fileType")        \
    X(in, "in") X(lengthMax, "lengthMax") X(lengthMin, "lengthMin") X(notIn, "notIn")                \
    X(regex, "regex") X(required, "required") X(same, "same") X(unique, "unique") X(url, "url")      \
    X(with, "with") X(without, "without") X(i18n, "i18n") X(filter_var, "filter_var")                \
    X(mb_strlen, "mb_strlen") X(mb_internal_encoding, "mb_internal_encoding") X(finfo_open, "finfo_open") X(validate, "validate")

namespace qon::validation {

namespace key {
#define QON_VALIDATION_KEY(id, text) extern zend_string* id;
QON_VALIDATION_KEYS(QON_VALIDATION_KEY)
#undef QON_VALIDATION_KEY
}  // namespace key

// The function of that name (an interned key), called with args; the error
// for an undefined function when there is none.
Value call_php_argv(zend_string* name, uint32_t argc, zval* argv);
template <class... A>
Value call_php(zend_string* name, const A&... args) {
    zval argv[sizeof...(A) + 1];
    qon::detail::fill_args(argv, args...);
    return call_php_argv(name, sizeof...(A), argv);
}

using Check = bool (*)(zval* self, zval* run, zend_string* field);

void register_check(zif_handler handler, Check check);

// The part of the validators' start-up that needs Qon\Arr, registered after
// the validator base; Qon\Validation's start-up step runs it.
void startup_after_containers();

// validate(run, field) on a validator object: its check when its class
// keeps a registered validate method, else the call by name.
Value run_validator(zval* validator, zval* run, zend_string* field);

// While a run validates: whether mbstring's internal encoding is UTF-8,
// asked once per run (0 not asked yet, 1 yes, 2 no, -1 outside a run).
extern int run_utf8;
struct RunScope {
    int saved;
    RunScope() : saved(run_utf8) { run_utf8 = 0; }
    ~RunScope() { run_utf8 = saved; }
};

// Whether a class's constructor is the base class's own, which only stores
// the options; and that store.
bool keeps_base_constructor(zend_class_entry* ce);
void store_options(zend_object* validator, const Value& options);
// Whether ce is a framework validator class that can be instantiated and
// keeps the base's creation step and constructor (so making one runs no
// code of the application's).
bool plain_builtin(zend_class_entry* ce);
// `new ce(options)` for such a class and an options array: the object with
// the options in place, as that constructor leaves it.  Null for any other
// class or options (the caller makes the object the general way).
Value new_builtin(zend_class_entry* ce, const Value& options);
// The same for a class that plain_builtin accepted and an options array.
Value new_plain_builtin(zend_class_entry* ce, const Value& options);

// The validator's has(key) and get(key) (by name when overridden).
bool option_has(zval* self, const Value& key);
Value option_get(zval* self, const Value& key);
bool option_has(zval* self, zend_string* name);
Value option_get(zval* self, zend_string* name);
// Argument n: get(n) when has(n), else get(name).
Value arg(zval* self, zend_long n, zend_string* name);
// getOptions(NUMERIC): the positional options.
Value positional(zval* self);
// The list option of In, NotIn, With and Without: the positional options,
// or get(name) when there are none; throws Qon\Exception `error` when that
// is not an array.
Value list_of(zval* self, zend_string* name, const char* error);
// Whether an element of the list equals the value loosely.
bool in_list(const Value& value, const Value& list);

// PHP's comparison of two values (<0, 0, >0), as its < and <= operators
// make it.
// An integer, or a string of decimal digits short enough to be one: the
// number PHP's comparison reads from it.
inline bool plain_integer(const zval* z, zend_long& out) {
    if (Z_TYPE_P(z) == IS_LONG) {
        out = Z_LVAL_P(z);
        return true;
    }
    if (Z_TYPE_P(z) != IS_STRING || Z_STRLEN_P(z) == 0 || Z_STRLEN_P(z) > 18) return false;
    zend_long n = 0;
    for (const char *c = Z_STRVAL_P(z), *end = c + Z_STRLEN_P(z); c < end; ++c) {
        if (*c < '0' || *c > '9') return false;
        n = n * 10 + (*c - '0');
    }
    out = n;
    return true;
}

inline int compare(const Value& a, const Value& b) {
    // Two integers or digit strings (the bounds of a rule string and most
    // values) compare as the integers, as PHP compares numeric strings.
    zend_long x, y;
    if (plain_integer(a.z(), x) && plain_integer(b.z(), y)) return x < y ? -1 : (x > y ? 1 : 0);
    int order = zend_compare(const_cast<zval*>(a.z()), const_cast<zval*>(b.z()));
    check();
    return order;
}

// Null or a string of length zero.
inline bool is_empty(const Value& v) { return v.is_null() || (v.is_string() && v.sv().empty()); }
// A value that a string parameter accepts: a scalar, null, or an object
// with a string form.
bool has_text_form(const Value& v);
// The string form of such a value (no warning, no deprecation).
Value text_of(const Value& v);

struct Pair {
    std::string_view key;
    Value value;
};

// The few placeholder pairs of one message, kept in place (only the pairs
// pushed are made and released).
class Pairs {
  public:
    Pairs() = default;
    Pairs(std::initializer_list<Pair> pairs) {
        for (const Pair& p : pairs) push(p.key, p.value);
    }
    Pairs(const Pairs& other) {
        for (const Pair& p : other) push(p.key, p.value);
    }
    Pairs& operator=(const Pairs&) = delete;
    ~Pairs() {
        for (size_t i = 0; i < n_; ++i) items()[i].~Pair();
    }
    void push(std::string_view key, Value value) {
        if (n_ < capacity) new (&storage_[n_++]) Pair{key, std::move(value)};
    }
    const Pair* begin() const { return items(); }
    const Pair* end() const { return items() + n_; }
    size_t size() const { return n_; }

  private:
    static constexpr size_t capacity = 6;
    struct alignas(Pair) Slot {
        unsigned char bytes[sizeof(Pair)];
    };
    Pair* items() { return reinterpret_cast<Pair*>(storage_); }
    const Pair* items() const { return reinterpret_cast<const Pair*>(storage_); }
    Slot storage_[capacity];
    size_t n_ = 0;
};

// The label: get("label") when has("label"), else the run's getLabel.
Value label_of(zval* self, zval* run, zend_string* field);
// Whether label_of has no effect anyone can see and gives the same label
// whenever it is taken (the base's option reads, the run's plain label).
bool label_is_quiet(zval* self, zval* run, zend_string* field);
// The message: get(option) when has(option), else the run's default
// message under key.
Value message_of(zval* self, zval* run, zend_string* option, zend_string* key);
// The "i18n" service when the run translates (getTranslate() is exactly
// true and its container has "i18n"); nothing otherwise.
std::optional<Value> translator(zval* run);
// The service's translate(text), with the text as its only argument.
Value translate(const Value& i18n, const Value& text);
// PHP's strtr(message, pairs): one pass, the longest key at each place.
Value fill(const Value& message, const Pairs& pairs);
// The same with `first` before the pairs.
Value fill(const Value& message, const Pair& first, const Pairs& pairs);
// Fills the message, adds it to the run for the field, and returns false.
bool report(zval* run, zend_string* field, const Value& message, const Pairs& pairs);
// The whole failure as most validators make it: label, message (option
// `option`, default key `key`), translation of both, ":field" and `extra`
// filled, added; returns false.
bool fail(zval* self, zval* run, zend_string* field, zend_string* key, const Pairs& extra = {},
          zend_string* option = key::message);
// The same with the label already taken.
bool fail_with_label(zval* self, zval* run, zend_string* field, Value label, zend_string* key, const Pairs& extra = {},
                     zend_string* option = key::message);

// With (together true) and Without: the listed fields that are empty
// (With) or filled (Without) make the value fail, and the message names
// them in ":fields".
bool check_companions(zval* self, zval* run, zend_string* field, bool together);

// The elements of an array in their string forms, joined with ", ".
Value join(const Value& list);

// What PHP's ctype functions answer for a value, under the same C library
// test: a string passes when every byte does (the empty string fails); an
// integer from -128 to 255 is one character code, any other integer its
// decimal digits; every other value fails.  Tested here rather than
// through the functions, which deprecate arguments that are not strings.
template <class Test>
bool ctype_test(const Value& v, Test test) {
    if (v.is_long()) {
        zend_long n = v.lval();
        if (n >= -128 && n <= 255) return test(static_cast<int>(n < 0 ? n + 256 : n));
        char buf[MAX_LENGTH_OF_LONG + 1];
        char* end = buf + sizeof(buf) - 1;
        *end = '\0';
        char* start = zend_print_long_to_buf(end, n);
        for (char* c = start; c < end; ++c) {
            if (!test(static_cast<unsigned char>(*c))) return false;
        }
        return true;
    }
    if (!v.is_string() || v.sv().empty()) return false;
    for (char c : v.sv()) {
        if (!test(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

}  // namespace qon::validation

#define QON_VALIDATE_HANDLER(cls) zim_Qon_Validation_Validator_##cls##_validate

// The validate method of a validator class, over its check.
#define QON_VALIDATOR(cls, check)                                          \
    QON_METHOD(Qon_Validation_Validator_##cls, validate) {                 \
        zval* run;                                                         \
        zend_string* field;                                                \
        ZEND_PARSE_PARAMETERS_START(2, 2)                                  \
            Z_PARAM_OBJECT_OF_CLASS(run, qon::ce::Validation)              \
            QON_PARAM_STR(field)                                            \
        ZEND_PARSE_PARAMETERS_END();                                       \
        RETURN_BOOL(check(ZEND_THIS, run, field));                         \
    }
