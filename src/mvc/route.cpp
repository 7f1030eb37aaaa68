// Qon\Mvc\Route: one route of the pattern router.
//
// The constructor turns the pattern (literal text, "{name}" placeholders and
// nested "[...]" optional parts) into an anchored PCRE expression once, by
// plain text replacement.  matches() is one match against that expression
// through the PCRE extension's own API, so the engine's regex cache keeps
// the compiled form between calls.  uri() goes the other way: it fills the
// placeholders from parameters and drops the optional parts that lack one.
#include <algorithm>
#include <cstring>

// The default expression of a placeholder: one or more characters other
// than "/", ".", ",", ";", "?" and line feed, possessive so it never gives
// back what it matched.
#define QON_ROUTE_PLACEHOLDER "[^/.,;?\n]++"

#include "support/qon.h"
#include "support/accessors.h"
#include "support/own.h"
#include "mvc/route.h"
#include "route_arginfo.h"

extern "C" {
#include "ext/standard/php_array.h"
}

extern "C" {
#include "ext/pcre/php_pcre.h"
}

namespace {

constexpr std::string_view placeholder = QON_ROUTE_PLACEHOLDER;

qon::OwnMethod own_matches, own_check_method;
qon::DeclaredProp prop_regex_map, prop_defaults, prop_regex, prop_method, prop_route_uri;

// Objects start with an empty regex map and the defaults "action" =>
// "index", before any constructor runs.
// The defaults a new route starts with, ["action" => "index"], kept for the
// process (undefined where values cannot be kept).
zval kept_defaults;

// A new route starts with an empty regex map and the default defaults: the
// engine's shared empty array and the kept table, as literal defaults
// would give them (nothing is allocated until the first write, which
// separates a copy of the route's own).
zend_object* create_route(zend_class_entry* ce) {
    zend_object* obj = zend_objects_new(ce);
    qon::init_properties(obj, ce);
    zval* map = OBJ_PROP(obj, prop_regex_map.offset);
    if (Z_TYPE_P(map) == IS_NULL) ZVAL_EMPTY_ARRAY(map);
    zval* defaults = OBJ_PROP(obj, prop_defaults.offset);
    if (Z_TYPE_P(defaults) == IS_NULL) {
        if (Z_TYPE(kept_defaults) == IS_ARRAY) {
            ZVAL_COPY_VALUE(defaults, &kept_defaults);
        } else {
            array_init(defaults);
            add_assoc_stringl(defaults, "action", "index", 5);
        }
    }
    return obj;
}

void forget_kept_defaults() { ZVAL_UNDEF(&kept_defaults); }

// A value's string form as PHP's string conversion gives it (warnings and
// exceptions included).
std::string text_of(const zval* value) {
    if (Z_TYPE_P(value) == IS_STRING) return std::string(Z_STRVAL_P(value), Z_STRLEN_P(value));
    zend_string* s = zval_try_get_string(const_cast<zval*>(value));
    if (!s) throw qon::Thrown{};
    std::string out(ZSTR_VAL(s), ZSTR_LEN(s));
    zend_string_release(s);
    qon::check();
    return out;
}

// ASCII upper case, as strtoupper gives it (the same on every PHP version).
char upper_ascii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

qon::Value upper(zend_string* s) {
    std::string_view view = qon::sv(s);
    if (std::none_of(view.begin(), view.end(), [](char c) { return c >= 'a' && c <= 'z'; })) return qon::Value(s);
    std::string text(ZSTR_VAL(s), ZSTR_LEN(s));
    for (char& c : text) c = upper_ascii(c);
    return qon::Value(std::string_view(text));
}

// The method filter: "*" for an absent or false value, an array's elements
// upper-cased (keys kept), or the upper-cased string form of anything else.
qon::Value method_filter(const zval* method) {
    if (!method || !zend_is_true(const_cast<zval*>(method))) return qon::Value("*");
    if (Z_TYPE_P(method) == IS_ARRAY) {
        qon::Value out = qon::Value::array(zend_hash_num_elements(Z_ARRVAL_P(method)));
        zend_string* skey;
        zend_ulong ikey;
        zval* item;
        ZEND_HASH_FOREACH_KEY_VAL(Z_ARRVAL_P(method), ikey, skey, item) {
            ZVAL_DEREF(item);
            qon::Value up = Z_TYPE_P(item) == IS_STRING ? upper(Z_STR_P(item)) : qon::call_function("strtoupper", qon::Value(item));
            zval copy;
            ZVAL_COPY(&copy, up.z());
            if (skey) {
                zend_hash_update(out.arr_for_write(), skey, &copy);
            } else {
                zend_hash_index_update(out.arr_for_write(), ikey, &copy);
            }
        }
        ZEND_HASH_FOREACH_END();
        return out;
    }
    std::string text = text_of(method);
    for (char& c : text) c = upper_ascii(c);
    return qon::Value(std::string_view(text));
}

void replace_all(std::string& text, std::string_view search, std::string_view replace) {
    if (search.empty()) return;
    std::string out;
    size_t from = 0;
    for (size_t at = text.find(search); at != std::string::npos; at = text.find(search, from)) {
        out.append(text, from, at - from);
        out.append(replace);
        from = at + search.size();
    }
    if (from == 0) return;
    out.append(text, from, std::string::npos);
    text.swap(out);
}

// The route's expression: the pattern with . + * ? ^ $ = ! | escaped,
// optional parts as non-capturing optional groups, placeholders as named
// groups of the default expression, then the regex map's expressions in
// place of the default one, anchored, in UTF-8 mode, "$" only at the end.
std::string build_regex(std::string_view uri, HashTable* map) {
    bool optional = uri.find('[') != std::string_view::npos;
    std::string text;
    text.reserve(uri.size() * 2 + 8);
    text += "#^";
    for (char c : uri) {
        switch (c) {
            case '.': case '+': case '*': case '?': case '^': case '$': case '=': case '!': case '|':
                text += '\\';
                text += c;
                break;
            case '[': text += optional ? "(?:" : "["; break;
            case ']': text += optional ? ")?" : "]"; break;
            case '{': text += "(?P<"; break;
            case '}':
                text += '>';
                text += placeholder;
                text += ')';
                break;
            default: text += c;
        }
    }
    if (map && zend_hash_num_elements(map) > 0) {
        zend_string* skey;
        zend_ulong ikey;
        zval* item;
        ZEND_HASH_FOREACH_KEY_VAL(map, ikey, skey, item) {
            std::string name = skey ? std::string(ZSTR_VAL(skey), ZSTR_LEN(skey)) : std::to_string(ikey);
            std::string search = "<" + name + ">";
            std::string replace = search + text_of(item);
            search += placeholder;
            replace_all(text, search, replace);
        }
        ZEND_HASH_FOREACH_END();
    }
    text += "$#uD";
    return text;
}

bool is_star(const zval* z) { return Z_TYPE_P(z) == IS_STRING && Z_STRLEN_P(z) == 1 && Z_STRVAL_P(z)[0] == '*'; }

// The method filter's answer for a candidate method (already upper case).
bool filter_accepts(const zval* filter, const zval* candidate) {
    if (Z_TYPE_P(filter) == IS_STRING) return qon::loose_equals(candidate, filter);
    if (Z_TYPE_P(filter) == IS_ARRAY) {
        zval* item;
        ZEND_HASH_FOREACH_VAL(Z_ARRVAL_P(filter), item) {
            ZVAL_DEREF(item);
            if (qon::loose_equals(candidate, item)) return true;
        }
        ZEND_HASH_FOREACH_END();
        return false;
    }
    return true;  // no filter (a route made from an empty pattern)
}

// checkMethod: "*" on either side passes; otherwise the upper-cased method
// is compared loosely with the filter.  A HEAD request passes a route that
// allows HEAD and one that allows GET, whose answer it is without a body.
bool check_method(zend_object* self, zend_string* method) {
    zval* filter = prop_method.slot(self);
    zval none;
    ZVAL_NULL(&none);
    if (!filter) filter = &none;
    if (is_star(filter)) return true;
    if (ZSTR_LEN(method) == 1 && ZSTR_VAL(method)[0] == '*') return true;
    qon::Value up = upper(method);
    if (filter_accepts(filter, up.z())) return true;
    if (up.sv() == "HEAD") {
        qon::Value get("GET");
        return filter_accepts(filter, get.z());
    }
    return false;
}

// The names of a compiled expression's groups by group number: a list
// whose element n is the name of group n or null, kept for the process
// under the expression's text.  Null when two groups share a name
// (preg_match's array then holds the last group's text in the first one's
// place; PHP's own matcher builds that) or the table cannot be read.
qon::KeptTable group_names(4096);

qon::Value names_of(zend_string* regex, pcre2_code* re) {
    if (const zval* kept = group_names.find(regex)) return Z_TYPE_P(kept) == IS_ARRAY ? qon::Value(kept) : qon::Value();
    uint32_t groups = 0, count = 0, entry_size = 0;
    PCRE2_SPTR table = nullptr;
    if (pcre2_pattern_info(re, PCRE2_INFO_CAPTURECOUNT, &groups) < 0 ||
        pcre2_pattern_info(re, PCRE2_INFO_NAMECOUNT, &count) < 0 ||
        pcre2_pattern_info(re, PCRE2_INFO_NAMEENTRYSIZE, &entry_size) < 0 ||
        pcre2_pattern_info(re, PCRE2_INFO_NAMETABLE, &table) < 0) {
        return qon::Value();
    }
    qon::Value names = qon::Value::array(groups + 1);
    for (uint32_t i = 0; i <= groups; i++) add_next_index_null(names.z());
    // Each entry of the name table: the group number in two bytes (high
    // first), then the name and a NUL.  A name given to two groups has an
    // entry for each.
    qon::Value seen = qon::Value::array(count);
    bool shared = false;
    for (uint32_t i = 0; i < count && table; i++, table += entry_size) {
        uint32_t group = (uint32_t(table[0]) << 8) | table[1];
        const char* name = reinterpret_cast<const char*>(table + 2);
        size_t length = strlen(name);
        zval* slot = zend_hash_index_find(names.arr(), group);
        if (!slot || zend_hash_str_exists(seen.arr(), name, length)) {
            shared = true;
            break;
        }
        zend_hash_str_add_empty_element(seen.arr(), name, length);
        ZVAL_STRINGL(slot, name, length);
    }
    zval refused;
    ZVAL_FALSE(&refused);
    if (const zval* kept = group_names.keep(regex, shared ? &refused : names.z())) {
        return Z_TYPE_P(kept) == IS_ARRAY ? qon::Value(kept) : qon::Value();
    }
    return shared ? qon::Value() : names;
}

// The text of each named group that the match set, by name, as
// preg_match's array holds it (a group before the last one set that did
// not take part reads as "").
qon::Value named_groups(HashTable* names, pcre2_match_data* match, int rc, zend_string* uri) {
    PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(match);
    qon::Value groups = qon::Value::array();
    for (int i = 1; i < rc; i++) {
        zval* name = zend_hash_index_find(names, i);
        if (!name || Z_TYPE_P(name) != IS_STRING) continue;
        zval text;
        if (ovector[2 * i] == PCRE2_UNSET || ovector[2 * i + 1] < ovector[2 * i]) {
            ZVAL_EMPTY_STRING(&text);
        } else {
            ZVAL_STRINGL_FAST(&text, ZSTR_VAL(uri) + ovector[2 * i], ovector[2 * i + 1] - ovector[2 * i]);
        }
        zend_hash_update(groups.arr(), Z_STR_P(name), &text);
    }
    return groups;
}

// One match of the URI against the expression.  Returns an array whose
// string keys hold the named groups' texts (as preg_match gives them), or
// null when the URI does not match, the expression does not compile (PHP's
// own warning is raised) or the URI is not valid UTF-8.  Any other PCRE
// failure (backtracking or JIT stack limits) leaves it unknown whether the
// route matches; it is reported instead of being taken as no match, which
// would hand the request to a later route.
qon::Value run_regex(zend_object* self, zend_string* regex, zend_string* uri) {
    pcre_cache_entry* pce = pcre_get_compiled_regex_cache(regex);
    qon::check();
    if (!pce) return qon::Value();
    // Most routes of a table miss: a bare match tells so without building
    // the group array.  A match gives its named groups from the same
    // match; any failure goes through PHP's own matcher, which classifies
    // errors as preg_match does.
    pcre2_code* re = php_pcre_pce_re(pce);
    if (pcre2_match_data* probe = php_pcre_create_match_data(0, re)) {
        int rc = pcre2_match(re, reinterpret_cast<PCRE2_SPTR>(ZSTR_VAL(uri)), ZSTR_LEN(uri), 0, 0, probe, php_pcre_mctx());
        if (rc == PCRE2_ERROR_NOMATCH) {
            php_pcre_free_match_data(probe);
            return qon::Value();
        }
        // (a match whose end lies before its start, which \K in a
        // look-ahead makes, is PHP's matcher's to report)
        PCRE2_SIZE* whole = pcre2_get_ovector_pointer(probe);
        if (rc > 0 && whole[0] <= whole[1]) {
            qon::Value names = names_of(regex, re);
            if (names.is_array()) {
                qon::Value groups = named_groups(names.arr(), probe, rc, uri);
                php_pcre_free_match_data(probe);
                return groups;
            }
        }
        php_pcre_free_match_data(probe);
    }
    zval result, groups;
    ZVAL_NULL(&result);
    ZVAL_NULL(&groups);
    php_pcre_pce_incref(pce);
    php_pcre_match_impl(pce, uri, &result, &groups, 0, 0, 0, 0);
    php_pcre_pce_decref(pce);
    qon::Value matched = qon::Value::adopt(&groups);
    qon::check();
    if (Z_TYPE(result) == IS_LONG) return Z_LVAL(result) > 0 ? matched : qon::Value();
    zend_long error = qon::call_function("preg_last_error").to_long();
    if (error == PHP_PCRE_BAD_UTF8_ERROR || error == PHP_PCRE_BAD_UTF8_OFFSET_ERROR) return qon::Value();
    qon::Value message = qon::call_function("preg_last_error_msg");
    qon::fail("Unable to match the URI against the route %s: %s", qon::prop(self, qon::names::routeUri), message);
}

bool name_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The length of the placeholder "{name}" that starts at `at`, or 0.
size_t placeholder_at(std::string_view text, size_t at) {
    if (text[at] != '{') return 0;
    size_t j = at + 1;
    while (j < text.size() && name_char(text[j])) j++;
    if (j == at + 1 || j >= text.size() || text[j] != '}') return 0;
    return j + 1 - at;
}

// uri(): the pattern with its optional parts decided and its placeholders
// filled.  A part stays when every placeholder of its own text has a value
// (its inner parts were decided before and no longer count), and shows only
// when every enclosing part stays too.  Brackets without a partner are
// literal text.  Two linear passes with a stack of their own, so deeply
// nested or huge patterns cost neither quadratic time nor the C stack.
// Returns false and names the first placeholder outside every part that
// has no value.
bool build_uri(std::string_view pattern, HashTable* values, std::string& out, std::string& missing) {
    const size_t n = pattern.size();
    std::vector<size_t> partner(n, std::string::npos);
    std::vector<size_t> open;
    for (size_t i = 0; i < n; i++) {
        if (pattern[i] == '[') {
            open.push_back(i);
        } else if (pattern[i] == ']' && !open.empty()) {
            partner[open.back()] = i;
            partner[i] = open.back();
            open.pop_back();
        }
    }
    // Decide the parts: kept[i] for each paired "[" at i.
    std::vector<char> kept(n, 0);
    std::vector<std::pair<size_t, bool>> parts;  // opening index, every placeholder has a value
    for (size_t i = 0; i < n; i++) {
        if (partner[i] != std::string::npos) {
            if (pattern[i] == '[') {
                parts.push_back({i, true});
            } else {
                kept[parts.back().first] = parts.back().second;
                parts.pop_back();
            }
            continue;
        }
        size_t length = placeholder_at(pattern, i);
        if (!length) continue;
        if (!qon::find(values, pattern.substr(i + 1, length - 2))) {
            if (!parts.empty()) {
                parts.back().second = false;
            } else if (missing.empty()) {
                missing.assign(pattern.substr(i + 1, length - 2));
            }
        }
        i += length - 1;
    }
    if (!missing.empty()) return false;
    // Write what stays, values in place of their placeholders (null gives
    // ""); the text of a value is never read again.
    for (size_t i = 0; i < n; i++) {
        if (partner[i] != std::string::npos) {
            if (pattern[i] == '[' && !kept[i]) i = partner[i];
            continue;
        }
        size_t length = placeholder_at(pattern, i);
        if (!length) {
            out += pattern[i];
            continue;
        }
        zval* v = qon::find(values, pattern.substr(i + 1, length - 2));
        if (v && Z_TYPE_P(v) != IS_NULL) out += text_of(v);
        i += length - 1;
    }
    return true;
}

std::string collapse_slashes(std::string text) {
    while (!text.empty() && text.back() == '/') text.pop_back();
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '/' && !out.empty() && out.back() == '/') continue;
        out += c;
    }
    return out;
}

}  // namespace

namespace qon::route {

const OwnMethod& own_matches() { return ::own_matches; }

Value matches(zval* self, zend_string* uri, zend_string* method) {
    zend_object* obj = Z_OBJ_P(self);
    zval* regex = prop_regex.slot(obj);
    if (!regex || Z_TYPE_P(regex) != IS_STRING) {
        php_error_docref(nullptr, E_WARNING, "The route was made from an empty pattern and matches nothing");
        check();
        return Value();
    }
    Value groups = run_regex(obj, Z_STR_P(regex), uri);
    if (!groups.is_array()) return Value();
    Value method_value(method);
    if (!call_own(self, own_check_method, [&] { return check_method(obj, method); }, method_value).truthy()) return Value(false);
    // The route's defaults, then every named group that captured text.
    zval* defaults = prop_defaults.slot(obj);
    Value params = defaults && Z_TYPE_P(defaults) == IS_ARRAY ? Value(defaults) : Value::array();
    zend_string* key;
    zval* text;
    ZEND_HASH_FOREACH_STR_KEY_VAL(groups.arr(), key, text) {
        if (!key || Z_TYPE_P(text) != IS_STRING || Z_STRLEN_P(text) == 0) continue;
        Z_TRY_ADDREF_P(text);
        zend_symtable_update(params.arr_for_write(), key, text);
    }
    ZEND_HASH_FOREACH_END();
    return params;
}

}  // namespace qon::route

QON_GETTER(Qon_Mvc_Route, getDefaults, defaults)
QON_SETTER(Qon_Mvc_Route, setDefaults, defaults)
QON_GETTER(Qon_Mvc_Route, getMethod, method)
QON_GETTER(Qon_Mvc_Route, getError, error)

namespace qon::route {

namespace {
// The regexes of patterns compiled without a map, by pattern text.
KeptTable plain_regexes(4096);
}  // namespace

void construct(zend_object* self, zend_string* uri, const zval* map, const zval* method) {
    if (!uri || ZSTR_LEN(uri) == 0) return;
    prop_route_uri.set(self, Value(uri).z());
    if (map && zend_hash_num_elements(Z_ARRVAL_P(map)) > 0) prop_regex_map.set(self, map);
    prop_method.set(self, method_filter(method).z());
    zval* regex_map = prop_regex_map.slot(self);
    HashTable* table = regex_map && Z_TYPE_P(regex_map) == IS_ARRAY ? Z_ARRVAL_P(regex_map) : nullptr;
    // A pattern without a map of its own compiles the same in every request:
    // its regex is kept for the process under the pattern's text.
    bool plain = !table || zend_hash_num_elements(table) == 0;
    if (plain) {
        if (const zval* kept = plain_regexes.find(uri)) {
            prop_regex.set(self, kept);
            return;
        }
    }
    Value regex(std::string_view(build_regex(sv(uri), table)));
    const zval* kept = plain ? plain_regexes.keep(uri, regex.z()) : nullptr;
    prop_regex.set(self, kept ? kept : regex.z());
}

}  // namespace qon::route

QON_METHOD(Qon_Mvc_Route, __construct) {
    zend_string* uri = nullptr;
    zval* map = nullptr;
    zval* method = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 3)
        Z_PARAM_OPTIONAL
        Z_PARAM_STR_OR_NULL(uri)
        Z_PARAM_ARRAY_OR_NULL(map)
        Z_PARAM_ZVAL(method)
    ZEND_PARSE_PARAMETERS_END();
    qon::route::construct(Z_OBJ_P(ZEND_THIS), uri, map, method);
}

QON_METHOD(Qon_Mvc_Route, matches) {
    zend_string* uri;
    zend_string* method = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        QON_PARAM_STR(uri)
        Z_PARAM_OPTIONAL
        QON_PARAM_STR(method)
    ZEND_PARSE_PARAMETERS_END();
    qon::route::matches(ZEND_THIS, uri, method ? method : ZSTR_CHAR('*')).ret(return_value);
}

QON_METHOD(Qon_Mvc_Route, checkMethod) {
    zend_string* method;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(method)
    ZEND_PARSE_PARAMETERS_END();
    RETURN_BOOL(check_method(Z_OBJ_P(ZEND_THIS), method));
}

QON_METHOD(Qon_Mvc_Route, uri) {
    HashTable* params = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY_HT_OR_NULL(params)
    ZEND_PARSE_PARAMETERS_END();
    zend_object* self = Z_OBJ_P(ZEND_THIS);
    qon::Value pattern = qon::prop(self, qon::names::routeUri);
    std::string text = text_of(pattern.z());
    // A static route is its own URI, as written.
    if (text.find_first_of("{[") == std::string::npos) {
        std::move(pattern).ret(return_value);
        return;
    }
    // The route's defaults, overlaid as array_merge overlays them.
    qon::Value values = qon::prop(self, qon::names::defaults);
    if (!values.is_array()) values = qon::Value::array();
    if (params && zend_hash_num_elements(params) > 0) {
        qon::Value merged = qon::Value::array();
        php_array_merge(merged.arr_for_write(), values.arr());
        php_array_merge(merged.arr_for_write(), params);
        values = std::move(merged);
    }
    std::string out, missing;
    if (!build_uri(text, values.arr(), out, missing)) {
        qon::set_prop(self, qon::names::error, qon::Value(std::string_view("Required route parameter not passed: " + missing)));
        RETURN_FALSE;
    }
    out = collapse_slashes(std::move(out));
    RETURN_STRINGL(out.data(), out.size());
}

namespace qon {

// Objects get their regex map and defaults in place before any constructor
// runs; the router matches routes that keep the own matches in place.
QON_CLASS(Mvc_Route) {
    prop_regex_map.init(ce::Mvc_Route, names::regexMap);
    prop_defaults.init(ce::Mvc_Route, names::defaults);
    prop_regex.init(ce::Mvc_Route, names::routeRegex);
    prop_method.init(ce::Mvc_Route, names::method);
    prop_route_uri.init(ce::Mvc_Route, names::routeUri);
    ce::Mvc_Route->create_object = create_route;
    {
        Value defaults = Value::array(1);
        add_assoc_stringl(defaults.z(), "action", "index", 5);
        ZVAL_UNDEF(&kept_defaults);
        if (keep_for_process(defaults.z(), &kept_defaults)) on_release(forget_kept_defaults);
    }
    own_matches.init(ce::Mvc_Route, "matches");
    own_check_method.init(ce::Mvc_Route, "checkMethod");
}

}  // namespace qon
