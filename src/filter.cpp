// Qon\Filter: sanitises a value through a chain of named sanitisers.
//
// sanitize() splits the chain and hands each name to doSanitize() by name,
// so a subclass can add or change sanitisers.  When doSanitize is this
// class's own and the value is a scalar, the step runs here directly: that
// is what the engine call would do, without its cost.  Custom filters
// (closures or objects answering sanitize()) live in the property
// `filters` and win over the built-in names.
#include "support/qon.h"
#include "support/exception.h"
#include "support/filtered.h"

#include <algorithm>
#include <cstring>
#include <string>

extern "C" {
#include "ext/standard/html.h"
#include "zend_closures.h"
}

#include "filter_arginfo.h"

namespace {

qon::OwnMethod own_do_sanitize;
qon::DeclaredProp p_filters;

enum class Builtin {
    none, cssmin, jsmin, camelize, uncamelize, human, lower, upper, alnum, alpha,
    email, boolean, real, integer, string, repeats, escape, unescape,
};

Builtin builtin(std::string_view n) {
    static const struct { std::string_view name; Builtin kind; } table[] = {
        // The templates' escaping first: it is by far the most used.
        {"e", Builtin::escape},            {"escape", Builtin::escape},
        {"cssmin", Builtin::cssmin},       {"jsmin", Builtin::jsmin},
        {"camelize", Builtin::camelize},   {"uncamelize", Builtin::uncamelize},
        {"human", Builtin::human},         {"lower", Builtin::lower},
        {"upper", Builtin::upper},         {"alnum", Builtin::alnum},
        {"alpha", Builtin::alpha},         {"email", Builtin::email},
        {"bool", Builtin::boolean},        {"boolean", Builtin::boolean},
        {"float", Builtin::real},          {"int", Builtin::integer},
        {"integer", Builtin::integer},     {"string", Builtin::string},
        {"repeats", Builtin::repeats},     {"strip_repeats", Builtin::repeats},
        {"strip_special", Builtin::escape}, {"unescape", Builtin::unescape},
        {"unstrip_special", Builtin::unescape},
    };
    for (const auto& entry : table) {
        if (entry.name == n) return entry.kind;
    }
    return Builtin::none;
}

bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }
bool is_alpha(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_word(unsigned char c) { return is_alpha(c) || is_digit(c) || c == '_'; }

// Keeps the bytes for which keep() is true.
template <class Keep>
qon::Value keep_bytes(std::string_view s, Keep keep) {
    std::string out;
    out.reserve(s.size());
    for (unsigned char c : s) {
        if (keep(c)) out += static_cast<char>(c);
    }
    return qon::Value(std::string_view(out));
}

// The characters that may appear in an e-mail address, as the engine's
// e-mail sanitising filter lists them.
bool email_char(unsigned char c) {
    if (is_alpha(c) || is_digit(c)) return true;
    static constexpr std::string_view extra = "!#$%&'*+-=?^_`{|}~@.[]";
    return extra.find(static_cast<char>(c)) != std::string_view::npos;
}

// The engine's boolean validation: surrounding blanks trimmed, then
// "1", "true", "on" and "yes" in any letter case are true, all else false.
bool boolean_of(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    if (s.size() > 4) return false;
    char low[4];
    for (size_t i = 0; i < s.size(); ++i) low[i] = zend_tolower_ascii(s[i]);
    std::string_view l(low, s.size());
    return l == "1" || l == "true" || l == "on" || l == "yes";
}

// The whole text as an integer: an optional sign, then digits only.  Any
// other text is 0.  Digits beyond the integer range stop at its bounds, as
// PHP's integer cast of such a text does.
zend_long integer_of(const std::string& t) {
    size_t i = (!t.empty() && (t[0] == '+' || t[0] == '-')) ? 1 : 0;
    if (i >= t.size()) return 0;
    for (size_t j = i; j < t.size(); ++j) {
        if (!is_digit(static_cast<unsigned char>(t[j]))) return 0;
    }
    return ZEND_STRTOL(t.c_str(), nullptr, 10);
}

// The whole text as a float: an optional sign, digits with at most one
// decimal point and at least one digit.  Any other text is 0.0.
double real_of(const std::string& t) {
    size_t i = (!t.empty() && (t[0] == '+' || t[0] == '-')) ? 1 : 0;
    size_t digits = 0, points = 0;
    for (size_t j = i; j < t.size(); ++j) {
        unsigned char c = static_cast<unsigned char>(t[j]);
        if (is_digit(c)) {
            ++digits;
        } else if (c == '.') {
            if (++points > 1) return 0.0;
        } else {
            return 0.0;
        }
    }
    if (digits == 0) return 0.0;
    return zend_strtod(t.c_str(), nullptr);
}

// "human": a space before each upper-case letter that follows a word
// character, then lower case, "_" as spaces, trimmed, first byte upper.
qon::Value human(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 8);
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (i > 0 && c >= 'A' && c <= 'Z' && is_word(static_cast<unsigned char>(s[i - 1]))) out += ' ';
        out += static_cast<char>(c);
    }
    for (char& c : out) {
        c = zend_tolower_ascii(c);
        if (c == '_') c = ' ';
    }
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\0' || c == '\v'; };
    size_t start = 0, end = out.size();
    while (start < end && blank(out[start])) ++start;
    while (end > start && blank(out[end - 1])) --end;
    std::string trimmed = out.substr(start, end - start);
    if (!trimmed.empty()) trimmed[0] = zend_toupper_ascii(trimmed[0]);
    return qon::Value(std::string_view(trimmed));
}

// "repeats": runs of two or more spaces become one space, runs of three or
// more line-break characters (CR and LF in any mix) become one empty line,
// and then a byte repeated four or more times is cut to three.  These are
// the results of the three patterns "/[ ]{2,}/", "/((\r\n|\n\r|\n|\r){3,})/"
// and "~(.?)\1{3,}~" applied in turn, computed in one linear pass each so
// that no input is too long for them.
qon::Value repeats(std::string_view s) {
    std::string spaces;
    spaces.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == ' ' && i + 1 < s.size() && s[i + 1] == ' ') {
            while (i + 1 < s.size() && s[i + 1] == ' ') ++i;
        }
        spaces += s[i];
    }
    std::string lines;
    lines.reserve(spaces.size());
    for (size_t i = 0; i < spaces.size();) {
        size_t j = i;
        while (j < spaces.size() && (spaces[j] == '\r' || spaces[j] == '\n')) ++j;
        if (j - i >= 3) {
            lines += PHP_EOL PHP_EOL;
            i = j;
        } else if (j > i) {
            lines.append(spaces, i, j - i);
            i = j;
        } else {
            lines += spaces[i++];
        }
    }
    std::string out;
    out.reserve(lines.size());
    for (size_t i = 0; i < lines.size();) {
        size_t j = i;
        while (j < lines.size() && lines[j] == lines[i]) ++j;
        out.append(lines, i, std::min<size_t>(j - i, 3));
        i = j;
    }
    return qon::Value(std::string_view(out));
}

qon::Value ascii_case(std::string_view s, bool upper) {
    std::string out(s);
    for (char& c : out) c = upper ? zend_toupper_ascii(c) : zend_tolower_ascii(c);
    return qon::Value(std::string_view(out));
}

bool function_exists(std::string_view lcname) {
    return zend_hash_str_exists(EG(function_table), lcname.data(), lcname.size());
}

// Creates a minifier by class name, stores it under `name` among the
// custom filters (so it answers that name from now on) and returns it.
qon::Value minifier(zval* self, zend_class_entry* ce, std::string_view name) {
    qon::Value object;
    if (object_init_ex(object.z(), ce) != SUCCESS) qon::check();
    if (ce->constructor) qon::call(object, "__construct");
    qon::store(qon::prop_array_for_write(Z_OBJ_P(self), qon::names::filters), name, object);
    return object;
}

// htmlspecialchars($text, ENT_QUOTES | ENT_HTML5) and its inverse, through
// the engine's C functions with the same defaults (the default charset,
// double encoding, warnings on an unknown charset).
constexpr int quotes_html5 = ENT_QUOTES | ENT_HTML5;

zend_string* escaped_html(zend_string* text) {
    return php_escape_html_entities_ex(reinterpret_cast<unsigned char*>(ZSTR_VAL(text)), ZSTR_LEN(text), 0,
                                       quotes_html5, nullptr, true, false);
}

qon::Value escape_html(zend_string* text) { return qon::Value::adopt_str(escaped_html(text)); }

qon::Value unescape_html(zend_string* text) {
    return qon::Value::adopt_str(php_unescape_html_entities(text, 0, quotes_html5, nullptr));
}

// One sanitiser applied to the string form of a value.
qon::Value do_sanitize(zval* self, zend_string* text, std::string_view name) {
    qon::Value value(text);
    zval* held = p_filters.slot(Z_OBJ_P(self));
    qon::Value filters = held ? qon::Value(held) : qon::Value();
    if (filters.is_array() && zend_hash_num_elements(filters.arr()) > 0) {
        if (zval* found = qon::find(filters.arr(), name)) {
            qon::Value custom(found);
            if (custom.instance_of(zend_ce_closure)) return qon::call_callable(custom.z(), value);
            return qon::call(custom, "sanitize", value);
        }
    }
    std::string_view s = qon::sv(text);
    switch (builtin(name)) {
        case Builtin::cssmin:
            return qon::call(minifier(self, qon::ce::Filter_Css, "cssmin"), "sanitize", value);
        case Builtin::jsmin:
            return qon::call(minifier(self, qon::ce::Filter_Js, "jsmin"), "sanitize", value);
        case Builtin::camelize:
            return qon::Value(std::string_view(qon::camelize(s)));
        case Builtin::uncamelize:
            return qon::Value(std::string_view(qon::uncamelize(s)));
        case Builtin::human:
            return human(s);
        case Builtin::lower:
            if (function_exists("mb_strtolower")) return qon::call_function("mb_strtolower", value);
            return ascii_case(s, false);
        case Builtin::upper:
            if (function_exists("mb_strtoupper")) return qon::call_function("mb_strtoupper", value);
            return ascii_case(s, true);
        case Builtin::alnum:
            return keep_bytes(s, [](unsigned char c) { return is_alpha(c) || is_digit(c); });
        case Builtin::alpha:
            return keep_bytes(s, is_alpha);
        case Builtin::email:
            return keep_bytes(s, email_char);
        case Builtin::boolean:
            return qon::Value(boolean_of(s));
        case Builtin::real: {
            std::string kept;
            for (unsigned char c : s) {
                if (is_digit(c) || c == '+' || c == '-' || c == '.') kept += static_cast<char>(c);
            }
            return qon::Value(real_of(kept));
        }
        case Builtin::integer: {
            std::string kept;
            for (unsigned char c : s) {
                if (is_digit(c) || c == '+' || c == '-') kept += static_cast<char>(c);
            }
            return qon::Value(integer_of(kept));
        }
        case Builtin::string:
            return qon::call_function("filter_var", value, qon::Value(zend_long{513}));
        case Builtin::repeats:
            return repeats(s);
        case Builtin::escape:
            return escape_html(text);
        case Builtin::unescape:
            return unescape_html(text);
        case Builtin::none:
            break;
    }
    qon::fail_formatted("Filter '%s' is not supported", qon::Value(name));
}

// "e", "escape" or "strip_special": the names of the HTML escaping.
bool escaping_name(const zend_string* name) {
    std::string_view n(ZSTR_VAL(name), ZSTR_LEN(name));
    return n == "e" || n == "escape" || n == "strip_special";
}

// Whether the filter holds no sanitiser of its own (added by add(), which
// would take the name before the built-in ones).
bool no_custom_filters(const zval* self) {
    zval* held = p_filters.slot(Z_OBJ_P(self));
    return !held || Z_TYPE_P(held) != IS_ARRAY || zend_hash_num_elements(Z_ARRVAL_P(held)) == 0;
}

bool scalar_or_null(const zval* z) {
    return Z_TYPE_P(z) <= IS_STRING;  // undef, null, false, true, long, double, string
}

// One step of a chain: doSanitize(value, name) on the object.  The
// method's own body is run directly only for arguments its ?string
// parameters take without errors of their own.
qon::Value step(zval* self, const qon::Value& value_in, const zval* name) {
    // doSanitize declares two strings: null goes to it as "", so an override
    // declared the same way takes it (the engine converts the rest).
    qon::Value value = qon::string_arg(value_in);
    zval empty;
    if (Z_TYPE_P(name) == IS_NULL) {
        ZVAL_EMPTY_STRING(&empty);
        name = &empty;
    }
    if (!scalar_or_null(value.z()) || !scalar_or_null(name)) return qon::call(self, "doSanitize", value, name);
    qon::Value text = value.is_string() ? value : value.to_string();
    qon::Value filter = Z_TYPE_P(name) == IS_STRING ? qon::Value(name) : qon::Value(name).to_string();
    return qon::call_own(self, own_do_sanitize, [&] { return do_sanitize(self, text.str(), filter.sv()); }, text,
                         filter);
}

}  // namespace

QON_METHOD(Qon_Filter, add) {
    zend_string* name;
    zval* body;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        QON_PARAM_STR(name)
        Z_PARAM_ZVAL(body)
    ZEND_PARSE_PARAMETERS_END();
    ZVAL_DEREF(body);
    if (Z_TYPE_P(body) != IS_OBJECT) qon::fail("Filter must be an object");
    qon::store(qon::prop_array_for_write(Z_OBJ_P(ZEND_THIS), qon::names::filters), qon::sv(name), qon::Value(body));
    RETURN_OBJ_COPY(Z_OBJ_P(ZEND_THIS));
}

namespace {

// sanitize(value, filters) for every case but the one below: each name of
// the chain is a step of its own.  Kept out of line, so that the common
// case stays a short path.
[[gnu::noinline]] void sanitize_chain(zval* self, zval* value, zval* filters, zval* return_value) {
    qon::Value current(value);
    if (Z_TYPE_P(filters) == IS_STRING && !std::memchr(Z_STRVAL_P(filters), '|', Z_STRLEN_P(filters))) {
        // One name (the common case, such as a template's "e"): no chain to
        // split.
        current = step(self, current, filters);
    } else if (Z_TYPE_P(filters) == IS_STRING) {
        std::string_view rest(Z_STRVAL_P(filters), Z_STRLEN_P(filters));
        for (;;) {
            size_t bar = rest.find('|');
            qon::Value name(rest.substr(0, bar));
            current = step(self, current, name.z());
            if (bar == std::string_view::npos) break;
            rest.remove_prefix(bar + 1);
        }
    } else if (Z_TYPE_P(filters) == IS_ARRAY) {
        qon::each(filters, [&](const qon::Value&, const qon::Value& name) {
            current = step(self, current, name.z());
            return true;
        });
    }
    std::move(current).ret(return_value);
}

}  // namespace

QON_METHOD(Qon_Filter, sanitize) {
    zval* value;
    zval* filters;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_ZVAL(value)
        Z_PARAM_ZVAL(filters)
    ZEND_PARSE_PARAMETERS_END();
    ZVAL_DEREF(filters);
    zval* self = ZEND_THIS;
    ZVAL_DEREF(value);
    if (EXPECTED(Z_TYPE_P(filters) == IS_STRING && Z_TYPE_P(value) == IS_STRING) &&
        EXPECTED(escaping_name(Z_STR_P(filters)) && no_custom_filters(self) && own_do_sanitize.kept_by(self))) {
        // A template's "|e" on a string: the one step doSanitize(value, "e"),
        // whose body is the escaping, run in that method's frame (a charset
        // warning names it) and written straight into the return value.  A
        // class with its own doSanitize takes the chain, which calls it by
        // name.
        qon::MethodFrame frame(own_do_sanitize.fn, self);
        RETVAL_STR(escaped_html(Z_STR_P(value)));
        return;
    }
    sanitize_chain(self, value, filters, return_value);
}

QON_METHOD(Qon_Filter, doSanitize) {
    zend_string* value;
    zend_string* filter;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_STR_OR_NULL(value)
        Z_PARAM_STR_OR_NULL(filter)
    ZEND_PARSE_PARAMETERS_END();
    do_sanitize(ZEND_THIS, value ? value : ZSTR_EMPTY_ALLOC(), filter ? qon::sv(filter) : std::string_view())
        .ret(return_value);
}

namespace {

qon::OwnMethod own_get_value, own_sanitize;

// What a string parameter accepts in PHP's default typing mode: scalars,
// null, and objects with a string form.
bool has_text_form(const zval* z) {
    if (Z_TYPE_P(z) == IS_REFERENCE) z = Z_REFVAL_P(z);
    if (Z_TYPE_P(z) <= IS_STRING) return true;
    if (Z_TYPE_P(z) != IS_OBJECT) return false;
    return Z_OBJCE_P(z)->__tostring != nullptr || Z_OBJ_HT_P(z)->cast_object != zend_std_cast_object_tostring;
}

}  // namespace

namespace qon {

bool keeps_get_value(const zval* object) { return own_get_value.kept_by(object); }

Value filtered_read(zval* container, const Value& key, const zval* filters, const Value& fallback, bool allow_empty) {
    Value value = call(container, "get", key, fallback);
    if (filters && zend_is_true(const_cast<zval*>(filters))) {
        Value di = call_static(ce::Di, "fetch");
        Value filter = call(di, "get", Value("filter"));
        const zval* names = filters;
        if (Z_TYPE_P(names) == IS_REFERENCE) names = Z_REFVAL_P(names);
        // A non-empty chain (truthy text or array) reaches doSanitize, whose
        // string parameter would refuse the value.
        bool chain = Z_TYPE_P(names) == IS_STRING || Z_TYPE_P(names) == IS_ARRAY;
        if (chain && !has_text_form(value.z()) && filter.instance_of(ce::Filter) &&
            own_sanitize.kept_by(filter.z()) && own_do_sanitize.kept_by(filter.z())) {
            return fallback;
        }
        value = call(filter, "sanitize", value, filters);
    }
    bool empty = value.is_null() || (value.is_string() && value.sv().empty());
    if (empty && !allow_empty) return fallback;
    return value;
}

QON_CLASS(Filter) {
    own_do_sanitize.init(ce::Filter, "doSanitize");
    p_filters.init(ce::Filter, names::filters);
    own_sanitize.init(ce::Filter, "sanitize");
    own_get_value.init(ce::Arr, "getValue");
}

}  // namespace qon
