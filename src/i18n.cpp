// Qon\I18n: the translator.
//
// Message tables come from PHP files under the "dir" option, one table per
// language tag, loaded once per object into `cache`.  translate() looks a
// text up (get), picks a plural form when given a count (plural, with one
// rule object per ISO code kept in `rules`), then fills placeholders with
// strtr or sprintf.  The methods call one another by name; when the
// object's class keeps the framework's own method, its work is done
// directly, which is what makes translate() cheap.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "support/qon.h"
#include "support/own.h"
#include "support/require.h"
#include "i18n/plural/rules.h"
#include "i18n_arginfo.h"

namespace {

namespace names = qon::names;

qon::OwnMethod own_get, own_plural, own_iso, own_plural_rules, own_translate;
// Interned at start-up: option keys, "other" and the default language.
zend_string *key_lang, *key_source, *key_dir, *key_other, *default_lang;

// The three properties, read on every translation.
qon::DeclaredProp prop_cache, prop_rules, prop_options;

// A property read in place: its slot, or a null value when it is unset.
const zval* slot(zend_object* obj, const qon::DeclaredProp& prop) {
    const zval* z = prop.slot(obj);
    return z ? z : &EG(uninitialized_zval);
}

// An option that must be there: "Undefined index: %s" and null otherwise.
qon::Value option(zend_object* self, std::string_view key) {
    const zval* options = slot(self, prop_options);
    qon::Value value;
    if (Z_TYPE_P(options) == IS_ARRAY) {
        value = qon::must_get(Z_ARRVAL_P(options), key);
    } else {
        qon::undefined_index(key);
    }
    qon::check();  // an error handler may throw on the notice
    return value;
}

// The "lang" option as a string, without a copy when it already is one.
qon::Value current_lang(zend_object* self) {
    const zval* options = slot(self, prop_options);
    if (Z_TYPE_P(options) == IS_ARRAY) {
        zval* found = zend_hash_find_known_hash(Z_ARRVAL_P(options), key_lang);
        if (found) {
            ZVAL_DEREF(found);
            if (Z_TYPE_P(found) == IS_STRING) return qon::Value(Z_STR_P(found));
        }
    }
    qon::Value lang = option(self, "lang").to_string();
    qon::check();
    return lang;
}

qon::Value as_string(const qon::Value& v) {
    if (v.is_string()) return v;
    qon::Value s = v.to_string();
    qon::check();
    return s;
}

// The normal form of a tag: "_" becomes "-", then ASCII lower case.
std::string normal_form(std::string_view tag) {
    std::string out(tag);
    for (char& c : out) c = c == '_' ? '-' : zend_tolower_ascii(c);
    return out;
}

std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// The language code (or, with country, the region) of a tag.
std::string iso_part(std::string_view tag, bool country) {
    auto dash = [](char c) { return c == '-' || c == '_'; };
    size_t start = 0, end = 0;
    while (end < tag.size() && !dash(tag[end])) end++;
    if (country && end < tag.size()) {
        start = ++end;
        while (end < tag.size() && !dash(tag[end])) end++;
    }
    std::string part(end - start, '\0');
    for (size_t i = start; i < end; i++) part[i - start] = zend_tolower_ascii(tag[i]);
    return part;
}

// Only tags made of letters, digits, "_" and "-" name message files, so a
// tag never reaches the file system with a separator, a dot or a NUL byte.
bool names_files(std::string_view tag) {
    for (char c : tag) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// The message table of a tag, from `cache` or from the message files.  A
// null result means that a file could not be opened (nothing is cached);
// a file that fails to parse or throws stops with qon::Thrown.
qon::Value load(zend_object* self, zend_string* tag) {
    const zval* cache = slot(self, prop_cache);
    if (Z_TYPE_P(cache) == IS_ARRAY) {
        if (zval* found = zend_symtable_find(Z_ARRVAL_P(cache), tag)) return qon::Value(found);
    }
    qon::Value table = qon::Value::array();
    std::string_view name = qon::sv(tag);
    if (names_files(name)) {
        // While its files run, the tag has an empty table, so a message file
        // that translates into its own language does not load itself again.
        // (The table is made once `cache` can take it: a typed reference
        // bound to it may refuse an array.)
        HashTable* cached = prop_cache.array_for_write(self);
        zval empty;
        array_init(&empty);
        zend_symtable_update(cached, tag, &empty);
        // Removed again when the search ends, however it ends; a table
        // found is stored below.
        struct Provisional {
            zend_object* self;
            zend_string* tag;
            ~Provisional() {
                const zval* cache = slot(self, prop_cache);
                if (Z_TYPE_P(cache) == IS_ARRAY) zend_symtable_del(Z_ARRVAL_P(cache), tag);
            }
        } provisional{self, tag};
        std::vector<std::string_view> parts = split(name, '-');
        std::string nested;
        for (size_t i = 0; i < parts.size(); i++) {
            if (i) nested += '/';
            nested.append(parts[i]);
        }
        std::vector<std::vector<std::string_view>> groups = {{nested}, {name}, parts};
        qon::Value dir = as_string(option(self, "dir"));
        // A file found by more than one group is included once.
        std::vector<std::pair<std::string, qon::Value>> included;
        for (const auto& group : groups) {
            for (std::string_view candidate : group) {
                std::string path(dir.sv());
                path.append(candidate).append(".php");
                qon::Value file{std::string_view(path)};
                if (!qon::call_function("file_exists", file).truthy()) continue;
                bool reused = false;
                for (const auto& done : included) {
                    if (done.first == path) { table = done.second; reused = true; break; }
                }
                if (!reused) {
                    qon::Value result;
                    if (!qon::require_isolated(file.str(), self, qon::ce::I18n, result)) return qon::Value();
                    qon::check();
                    table = std::move(result);
                    included.emplace_back(path, table);
                }
                break;
            }
        }
    }
    HashTable* cached = prop_cache.array_for_write(self);
    Z_TRY_ADDREF_P(table.z());
    zend_symtable_update(cached, tag, table.z());
    return table;
}

// The form of an entry that is an array of forms: the form asked for, else
// "other", else the first element (false for an empty array).
void pick_form(HashTable* forms, const zval* form, zval* return_value) {
    if (form) ZVAL_DEREF(form);
    zval* hit = nullptr;
    if (!form || Z_TYPE_P(form) == IS_NULL) {
        hit = zend_hash_find(forms, ZSTR_EMPTY_ALLOC());
    } else if (Z_TYPE_P(form) == IS_STRING || Z_TYPE_P(form) == IS_LONG) {
        hit = qon::find(forms, form);
    } else {
        zend_error(E_WARNING, "The key should be either a string or an integer");
        qon::check();
    }
    if (!hit) hit = zend_hash_find_known_hash(forms, key_other);
    if (!hit) {
        ZEND_HASH_FOREACH_VAL(forms, hit) { break; }
        ZEND_HASH_FOREACH_END();
    }
    if (!hit) RETURN_FALSE;
    RETURN_COPY_DEREF(hit);
}

// get(str, form, lang) of Qon\I18n itself; lang may be null.
void do_get(zend_object* self, zend_string* str, const zval* form, zend_string* lang, zval* return_value) {
    qon::Value tag = lang && ZSTR_LEN(lang) ? qon::Value(lang) : current_lang(self);
    qon::Value table = load(self, tag.str());
    zval* entry = nullptr;
    qon::Value held;
    if (table.is_array()) {
        entry = zend_symtable_find(table.arr(), str);
    } else if (table.instance_of(zend_ce_arrayaccess)) {
        qon::Value key(str);
        if (qon::call(table, "offsetExists", key).truthy()) {
            held = qon::call(table, "offsetGet", key);
            entry = held.z();
        }
    }
    if (!entry) RETURN_STR_COPY(str);
    ZVAL_DEREF(entry);
    if (Z_TYPE_P(entry) != IS_ARRAY) RETURN_COPY(entry);
    qon::Value forms(entry);  // held: a warning handler may change the table
    pick_form(forms.arr(), form, return_value);
}

// What do_get answers when the tag's table is loaded and an array, and the
// text found is a string, looked up without taking references; nullptr
// when do_get has to answer (tag not loaded yet, a table, entry or form of
// another kind).  `tag` is the settled, non-empty tag.
zend_string* quick_get(zend_object* self, zend_string* str, const zval* form, zend_string* tag) {
    const zval* cache = slot(self, prop_cache);
    if (Z_TYPE_P(cache) != IS_ARRAY) return nullptr;
    zval* table = zend_symtable_find(Z_ARRVAL_P(cache), tag);
    if (!table) return nullptr;
    ZVAL_DEREF(table);
    if (Z_TYPE_P(table) != IS_ARRAY) return nullptr;
    zval* entry = zend_symtable_find(Z_ARRVAL_P(table), str);
    if (!entry) return str;
    ZVAL_DEREF(entry);
    if (Z_TYPE_P(entry) == IS_STRING) return Z_STR_P(entry);
    if (Z_TYPE_P(entry) != IS_ARRAY) return nullptr;
    if (form) ZVAL_DEREF(form);
    HashTable* forms = Z_ARRVAL_P(entry);
    zval* hit;
    if (!form || Z_TYPE_P(form) == IS_NULL) {
        hit = zend_hash_find(forms, ZSTR_EMPTY_ALLOC());
    } else if (Z_TYPE_P(form) == IS_STRING) {
        hit = zend_symtable_find(forms, Z_STR_P(form));
    } else {
        return nullptr;
    }
    if (!hit) hit = zend_hash_find_known_hash(forms, key_other);
    if (!hit) return nullptr;
    ZVAL_DEREF(hit);
    return Z_TYPE_P(hit) == IS_STRING ? Z_STR_P(hit) : nullptr;
}

// $this->get(str, form, lang); lang may be null (passed as "").
qon::Value get(zend_object* self, zend_string* str, const zval* form, zend_string* lang) {
    zval object;
    ZVAL_OBJ(&object, self);
    qon::Value none;
    return qon::call_own(&object, own_get, [&] {
        if (lang && ZSTR_LEN(lang)) {
            if (zend_string* text = quick_get(self, str, form, lang)) return qon::Value(text);
        }
        qon::Value result;
        do_get(self, str, form, lang, result.z());
        qon::check();
        return result;
    }, qon::Value(str), form ? form : none.z(), lang ? qon::Value(lang) : qon::Value(""));
}

// $this->iso(lang) as plural asks it (lang is a string), as a string.
qon::Value iso_code(zend_object* self, zend_string* lang) {
    zval object;
    ZVAL_OBJ(&object, self);
    qon::Value code = qon::call_own(&object, own_iso, [&] {
        bool use_current = ZSTR_LEN(lang) == 0 || (ZSTR_LEN(lang) == 1 && ZSTR_VAL(lang)[0] == '0');
        qon::Value tag = use_current ? current_lang(self) : qon::Value(lang);
        // A tag that is a lower-case code already is its own code.
        std::string_view t = tag.sv();
        bool plain = std::none_of(t.begin(), t.end(), [](char c) { return c == '-' || c == '_' || (c >= 'A' && c <= 'Z'); });
        return plain ? tag : qon::Value(std::string_view(iso_part(t, false)));
    }, qon::Value(lang));
    return as_string(code);
}

qon::Value do_plural_rules(zend_string* code) {
    zend_class_entry* ce = qon::plural::class_for_code(qon::sv(code));
    if (!ce) {
        std::string message = "Unknown language code: ";
        message.append(ZSTR_VAL(code), ZSTR_LEN(code));
        qon::fail(message);  // a plain message: the whole text is the translation key
    }
    qon::Value rule;
    object_init_ex(rule.z(), ce);
    return rule;
}

// plural(str, count, lang) of Qon\I18n itself.
void do_plural(zend_object* self, zend_string* str, zend_long count, zend_string* lang, zval* return_value) {
    qon::Value code = iso_code(self, lang);
    const zval* rules = slot(self, prop_rules);
    zval* found = Z_TYPE_P(rules) == IS_ARRAY ? zend_symtable_find(Z_ARRVAL_P(rules), code.str()) : nullptr;
    qon::Value rule;
    if (found) {
        rule = qon::Value(found);
    } else {
        zval object;
        ZVAL_OBJ(&object, self);
        rule = qon::call_own(&object, own_plural_rules, [&] { return do_plural_rules(code.str()); }, code);
        HashTable* table = prop_rules.array_for_write(self);
        Z_TRY_ADDREF_P(rule.z());
        zval* stored = zend_symtable_update(table, code.str(), rule.z());
        rule = qon::Value(stored);
    }
    qon::Value category;
    int own = rule.is_object() ? qon::plural::own_rule(Z_OBJCE_P(rule.z())) : -1;
    if (own >= 0) {
        category = qon::Value(qon::plural::category_of(static_cast<qon::plural::Rule>(own), rule.obj(), count));
    } else {
        category = qon::call(rule, "getCategory", qon::Value(count));
    }
    get(self, str, category.z(), lang).ret(return_value);
}

// A numeric context as the count handed to plural: whole numbers as they
// are, fractions truncated toward zero (so no precision notice is raised).
// False for a value beyond the integer range.
bool count_of(const zval* context, zend_long* count) {
    double d;
    if (Z_TYPE_P(context) == IS_LONG) { *count = Z_LVAL_P(context); return true; }
    if (Z_TYPE_P(context) == IS_DOUBLE) {
        d = Z_DVAL_P(context);
    } else {
        zend_uchar type = is_numeric_string(Z_STRVAL_P(context), Z_STRLEN_P(context), count, &d, false);
        if (type == IS_LONG) return true;
    }
    if (!std::isfinite(d) || !ZEND_DOUBLE_FITS_LONG(d)) return false;
    *count = zend_dval_to_lval(d);
    return true;
}

bool is_numeric(const zval* v) {
    switch (Z_TYPE_P(v)) {
        case IS_LONG: case IS_DOUBLE: return true;
        case IS_STRING: return is_numeric_string(Z_STRVAL_P(v), Z_STRLEN_P(v), nullptr, nullptr, false) != 0;
        default: return false;
    }
}

qon::Value plural(zend_object* self, zend_string* str, const zval* context, zend_string* lang) {
    zend_long count = 0;
    bool fits = count_of(context, &count);
    zval object;
    ZVAL_OBJ(&object, self);
    // Whole numbers go as given; a fraction goes truncated.
    bool whole = Z_TYPE_P(context) == IS_LONG ||
                 (fits && static_cast<double>(count) == zval_get_double(const_cast<zval*>(context)));
    qon::Value arg = !fits || whole ? qon::Value(context) : qon::Value(count);
    qon::Value text(str), tag(lang);
    if (!fits) return qon::call(&object, "plural", text, arg, tag);  // the engine's TypeError
    return qon::call_own(&object, own_plural, [&] {
        qon::Value result;
        do_plural(self, str, count, lang, result.z());
        return result;
    }, text, arg, tag);
}

// strtr(text, pairs) done here when there are at most eight pairs and 32
// matches, every key is a non-empty string and every value a string or an
// integer: then
// nothing is converted, and the result is that of PHP's strtr: the longest
// key that matches at each position, left to right, replaced text never
// searched again.  False (nothing done) otherwise; strtr does it then.
bool quick_strtr(zend_string* text, HashTable* pairs, zval* return_value) {
    constexpr uint32_t most = 8;
    uint32_t n = zend_hash_num_elements(pairs);
    if (n > most) return false;
    zend_string* from[most];
    std::string_view to[most];
    char digits[most][MAX_LENGTH_OF_LONG + 1];
    uint32_t k = 0;
    size_t shortest = SIZE_MAX;
    zend_string* key;
    zval* value;
    ZEND_HASH_FOREACH_STR_KEY_VAL(pairs, key, value) {
        ZVAL_DEREF(value);
        if (!key || ZSTR_LEN(key) == 0) return false;
        std::string_view text;
        if (Z_TYPE_P(value) == IS_STRING) {
            text = qon::sv(Z_STR_P(value));
        } else if (Z_TYPE_P(value) == IS_LONG) {
            // As strtr converts an integer: its decimal digits.
            char* end = digits[k] + sizeof digits[k] - 1;
            *end = '\0';
            char* start = zend_print_long_to_buf(end, Z_LVAL_P(value));
            text = std::string_view(start, static_cast<size_t>(end - start));
        } else {
            return false;
        }
        // Longest keys first, so the first key that matches is the longest.
        uint32_t at = k++;
        while (at > 0 && ZSTR_LEN(from[at - 1]) < ZSTR_LEN(key)) {
            from[at] = from[at - 1];
            to[at] = to[at - 1];
            at--;
        }
        from[at] = key;
        to[at] = text;
        shortest = std::min(shortest, ZSTR_LEN(key));
    }
    ZEND_HASH_FOREACH_END();
    const char* in = ZSTR_VAL(text);
    size_t len = ZSTR_LEN(text);
    if (k == 0 || len < shortest) { RETVAL_STR_COPY(text); return true; }
    // Find the matches (up to 32 of them; more go to strtr), then build the
    // result in one allocation.
    struct Hit { size_t at; uint32_t pair; };
    constexpr size_t room = 32;
    Hit hits[room];
    size_t found = 0, size = len;
    auto hit = [&](size_t at, uint32_t i) {
        if (found == room) return false;
        hits[found++] = {at, i};
        size = size - ZSTR_LEN(from[i]) + to[i].size();
        return true;
    };
    if (k == 1) {
        const char* end = in + len;
        for (const char* p = in; (p = zend_memnstr(p, ZSTR_VAL(from[0]), ZSTR_LEN(from[0]), end)); p += ZSTR_LEN(from[0])) {
            if (!hit(p - in, 0)) return false;
        }
    } else {
        bool first[256] = {};
        for (uint32_t i = 0; i < k; i++) first[static_cast<unsigned char>(ZSTR_VAL(from[i])[0])] = true;
        size_t at = 0;
        while (at + shortest <= len) {
            if (!first[static_cast<unsigned char>(in[at])]) { at++; continue; }
            uint32_t i = 0;
            for (; i < k; i++) {
                size_t l = ZSTR_LEN(from[i]);
                if (l <= len - at && std::memcmp(in + at, ZSTR_VAL(from[i]), l) == 0) break;
            }
            if (i == k) { at++; continue; }
            if (!hit(at, i)) return false;
            at += ZSTR_LEN(from[i]);
        }
    }
    if (found == 0) { RETVAL_STR_COPY(text); return true; }
    zend_string* out = zend_string_alloc(size, 0);
    char* w = ZSTR_VAL(out);
    size_t copied = 0;
    for (size_t h = 0; h < found; h++) {
        std::memcpy(w, in + copied, hits[h].at - copied);
        w += hits[h].at - copied;
        std::string_view value = to[hits[h].pair];
        std::memcpy(w, value.data(), value.size());
        w += value.size();
        copied = hits[h].at + ZSTR_LEN(from[hits[h].pair]);
    }
    std::memcpy(w, in + copied, len - copied);
    w[len - copied] = '\0';
    RETVAL_NEW_STR(out);
    return true;
}

bool has_string_key(HashTable* values) {
    if (HT_IS_PACKED(values)) return false;
    zend_string* key;
    ZEND_HASH_FOREACH_STR_KEY(values, key) {
        if (key) return true;
    }
    ZEND_HASH_FOREACH_END();
    return false;
}

// translate(str, values, context, lang) of Qon\I18n itself; values and lang
// may be null, context null or undefined.
void do_translate(zend_object* self, zend_string* str, zval* values, const zval* context, zend_string* lang,
                  zval* return_value) {
    qon::Value tag = lang && ZSTR_LEN(lang) ? qon::Value(lang) : current_lang(self);
    if (context) ZVAL_DEREF(context);
    if (context && Z_TYPE_P(context) == IS_UNDEF) context = nullptr;
    qon::Value text = context && is_numeric(context) ? plural(self, str, context, tag.str())
                                                     : get(self, str, context, tag.str());
    text = as_string(text);
    if (!values || zend_hash_num_elements(Z_ARRVAL_P(values)) == 0) return std::move(text).ret(return_value);
    qon::Value held(values);  // keeps the values while strtr or sprintf converts them
    if (has_string_key(held.arr())) {
        if (quick_strtr(text.str(), held.arr(), return_value)) return;
        return qon::call_function("strtr", text, held).ret(return_value);
    }
    // sprintf(text, ...values), the values in their order.
    std::vector<zval> argv(zend_hash_num_elements(held.arr()) + 1);
    ZVAL_COPY_VALUE(&argv[0], text.z());
    size_t i = 1;
    zval* value;
    ZEND_HASH_FOREACH_VAL(held.arr(), value) {
        ZVAL_DEREF(value);
        ZVAL_COPY_VALUE(&argv[i], value);
        i++;
    }
    ZEND_HASH_FOREACH_END();
    qon::call_function_argv("sprintf", static_cast<uint32_t>(i), argv.data()).ret(return_value);
}

zend_object* create_translator(zend_class_entry* ce) {
    zend_object* obj = zend_objects_new(ce);
    object_properties_init(obj, ce);
    zval* options = prop_options.slot(obj);
    if (options && Z_TYPE_P(options) == IS_NULL) {
        array_init_size(options, 3);
        zval text;
        ZVAL_INTERNED_STR(&text, default_lang);
        zend_hash_add_new(Z_ARRVAL_P(options), key_source, &text);
        zend_hash_add_new(Z_ARRVAL_P(options), key_lang, &text);
        ZVAL_EMPTY_STRING(&text);
        zend_hash_add_new(Z_ARRVAL_P(options), key_dir, &text);
    }
    for (const qon::DeclaredProp* prop : {&prop_rules, &prop_cache}) {
        zval* z = prop->slot(obj);
        if (z && Z_TYPE_P(z) == IS_NULL) array_init(z);
    }
    return obj;
}

}  // namespace

QON_METHOD(Qon_I18n, __construct) {
    zval* options = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY(options)
    ZEND_PARSE_PARAMETERS_END();
    zend_object* self = Z_OBJ_P(ZEND_THIS);
    qon::Value given = options ? qon::Value(options) : qon::Value::array();
    qon::Value merged = qon::call_function("array_merge", qon::Value(slot(self, prop_options)), given);
    qon::set_prop(self, names::options, merged);
    qon::set_static_prop(qon::ce::I18n, names::i18n, qon::Value(self));
}

QON_METHOD(Qon_I18n, fetch) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::static_prop(qon::ce::I18n, names::i18n).ret(return_value);
}

QON_METHOD(Qon_I18n, lang) {
    zend_string* lang = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_STR_OR_NULL(lang)
    ZEND_PARSE_PARAMETERS_END();
    zend_object* self = Z_OBJ_P(ZEND_THIS);
    if (lang && ZSTR_LEN(lang)) {
        std::string norm = normal_form(qon::sv(lang));
        // The table first: a typed reference bound to `options` may refuse
        // it, and the value is made only once there is a place for it.
        HashTable* options = prop_options.array_for_write(self);
        zval value;
        ZVAL_STRINGL_FAST(&value, norm.data(), norm.size());
        zend_hash_update(options, key_lang, &value);
    }
    option(self, "lang").ret(return_value);
}

QON_METHOD(Qon_I18n, iso) {
    zval* lang = nullptr;
    bool country = false;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(lang)
        Z_PARAM_BOOL(country)
    ZEND_PARSE_PARAMETERS_END();
    zend_object* self = Z_OBJ_P(ZEND_THIS);
    qon::Value tag = lang && zend_is_true(lang) ? qon::Value(lang) : option(self, "lang");
    tag = as_string(tag);
    std::string part = iso_part(tag.sv(), country);
    RETURN_STRINGL_FAST(part.data(), part.size());
}

QON_METHOD(Qon_I18n, get) {
    zend_string* str;
    zval* form = nullptr;
    zend_string* lang = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 3)
        QON_PARAM_STR(str)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(form)
        Z_PARAM_STR_OR_NULL(lang)
    ZEND_PARSE_PARAMETERS_END();
    do_get(Z_OBJ_P(ZEND_THIS), str, form, lang, return_value);
}

QON_METHOD(Qon_I18n, load) {
    zend_string* lang;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(lang)
    ZEND_PARSE_PARAMETERS_END();
    load(Z_OBJ_P(ZEND_THIS), lang).ret(return_value);
}

QON_METHOD(Qon_I18n, plural) {
    zend_string* str;
    zend_long count = 0;
    zend_string* lang = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 3)
        QON_PARAM_STR(str)
        Z_PARAM_OPTIONAL
        QON_PARAM_LONG(count)
        Z_PARAM_STR_OR_NULL(lang)
    ZEND_PARSE_PARAMETERS_END();
    do_plural(Z_OBJ_P(ZEND_THIS), str, count, lang ? lang : ZSTR_EMPTY_ALLOC(), return_value);
}

QON_METHOD(Qon_I18n, pluralRules) {
    zend_string* code;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(code)
    ZEND_PARSE_PARAMETERS_END();
    do_plural_rules(code).ret(return_value);
}

namespace {

struct TranslateArgs {
    zend_string* str = nullptr;
    zval* values = nullptr;
    zval* context = nullptr;
    zend_string* lang = nullptr;
};

}  // namespace

#define QON_PARSE_TRANSLATE(a)                  \
    ZEND_PARSE_PARAMETERS_START(1, 4)           \
        QON_PARAM_STR((a).str)                    \
        Z_PARAM_OPTIONAL                        \
        Z_PARAM_ARRAY_OR_NULL((a).values)       \
        Z_PARAM_ZVAL((a).context)               \
        Z_PARAM_STR_OR_NULL((a).lang)           \
    ZEND_PARSE_PARAMETERS_END()

namespace {

// $translator->translate(str, values, context, lang) with the arguments as
// parsed: values an array, context null and lang "" when not given.
qon::Value translate(const zval* translator, const TranslateArgs& a) {
    qon::Value values = a.values ? qon::Value(a.values) : qon::Value::array();
    qon::Value context(a.context);
    return qon::call_own(translator, own_translate, [&] {
        qon::Value result;
        do_translate(Z_OBJ_P(translator), a.str, a.values, a.context, a.lang, result.z());
        qon::check();
        return result;
    }, qon::Value(a.str), values, context, a.lang ? qon::Value(a.lang) : qon::Value(""));
}

}  // namespace

QON_METHOD(Qon_I18n, _) {
    TranslateArgs a;
    QON_PARSE_TRANSLATE(a);
    translate(ZEND_THIS, a).ret(return_value);
}

QON_METHOD(Qon_I18n, translate) {
    TranslateArgs a;
    QON_PARSE_TRANSLATE(a);
    do_translate(Z_OBJ_P(ZEND_THIS), a.str, a.values, a.context, a.lang, return_value);
}

// _t(str, values, context, lang): translate() of the translator constructed
// last, or null before there is one.
ZEND_FUNCTION(_t);
QON_FUNCTION(_t) {
    TranslateArgs a;
    QON_PARSE_TRANSLATE(a);
    qon::Value translator = qon::static_prop(qon::ce::I18n, names::i18n);
    if (!translator.truthy()) return;
    translate(translator.z(), a).ret(return_value);
}

namespace qon {

QON_CLASS(I18n) {
    prop_cache.init(ce::I18n, names::cache);
    prop_rules.init(ce::I18n, names::rules);
    prop_options.init(ce::I18n, names::options);
    ce::I18n->create_object = create_translator;
    key_lang = zend_string_init_interned("lang", 4, 1);
    key_source = zend_string_init_interned("source", 6, 1);
    key_dir = zend_string_init_interned("dir", 3, 1);
    key_other = zend_string_init_interned("other", 5, 1);
    default_lang = zend_string_init_interned("en-gb", 5, 1);
    own_get.init(ce::I18n, "get");
    own_plural.init(ce::I18n, "plural");
    own_iso.init(ce::I18n, "iso");
    own_plural_rules.init(ce::I18n, "pluralRules");
    own_translate.init(ce::I18n, "translate");
}

}  // namespace qon
