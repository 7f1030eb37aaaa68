// Qon\Tag's element renderer: tagHtml, prepareTag, endTag and the form
// value look-ups they use (hasValue, getValue), as C++ bodies.
//
// An element parameter array maps integer keys (positions) and string keys
// (attributes).  tagHtml assigns positions to attributes through the
// element's map of defaults, lets named entries win, and hands the merged
// attributes to prepareTag, which orders them (the fixed order first),
// applies the form pre-fill, escapes the values and closes the tag.
#include "tag.h"

#include <array>

#include "di.h"

extern "C" {
#include "SAPI.h"
}

extern "C" {
#include "ext/standard/html.h"
}

namespace qon::tag {

namespace {

// An array key as PHP makes one from an offset value: kind 's' (string),
// 'i' (integer), or 0 for values that cannot be keys (arrays, objects).
struct Key {
    char kind = 0;
    zend_ulong i = 0;
    zend_string* s = nullptr;
};

Key key_of(const zval* z) {
    Key k;
    ZVAL_DEREF(z);
    switch (Z_TYPE_P(z)) {
        case IS_STRING:
            if (ZEND_HANDLE_NUMERIC_STR(Z_STRVAL_P(z), Z_STRLEN_P(z), k.i)) {
                k.kind = 'i';
            } else {
                k.kind = 's';
                k.s = Z_STR_P(z);
            }
            break;
        case IS_LONG:
            k.kind = 'i';
            k.i = static_cast<zend_ulong>(Z_LVAL_P(z));
            break;
        case IS_DOUBLE:
            k.kind = 'i';
            k.i = static_cast<zend_ulong>(zend_dval_to_lval(Z_DVAL_P(z)));
            break;
        case IS_TRUE:
            k.kind = 'i';
            k.i = 1;
            break;
        case IS_FALSE:
            k.kind = 'i';
            k.i = 0;
            break;
        case IS_NULL:
            k.kind = 's';
            k.s = ZSTR_EMPTY_ALLOC();
            break;
        default: break;
    }
    return k;
}

zval* lookup(HashTable* ht, const Key& k) {
    zval* found = nullptr;
    if (k.kind == 's')
        found = zend_hash_find(ht, k.s);
    else if (k.kind == 'i')
        found = zend_hash_index_find(ht, k.i);
    if (found) ZVAL_DEREF(found);
    return found;
}

bool same_key(const Key& k, zend_ulong h, zend_string* s) {
    if (k.kind == 's') return s && zend_string_equals(s, k.s);
    if (k.kind == 'i') return !s && h == k.i;
    return false;
}

// The parameter keys the defaults consumed: the first eight in place, the
// rest on the heap.
struct Consumed {
    Key first[8];
    std::vector<Key> more;
    size_t count = 0;

    void add(const Key& k) {
        if (count < 8)
            first[count++] = k;
        else
            more.push_back(k);
    }
    bool has(zend_ulong h, zend_string* key) const {
        for (size_t i = 0; i < count; i++)
            if (same_key(first[i], h, key)) return true;
        for (const Key& k : more)
            if (same_key(k, h, key)) return true;
        return false;
    }
};

// A spec that stands for a position: an integer, a float or a numeric string.
bool is_position(const zval* spec) {
    ZVAL_DEREF(spec);
    switch (Z_TYPE_P(spec)) {
        case IS_LONG:
        case IS_DOUBLE: return true;
        case IS_STRING: return is_numeric_string(Z_STRVAL_P(spec), Z_STRLEN_P(spec), nullptr, nullptr, false) != 0;
        default: return false;
    }
}

// Stores an attribute of the defaults map into the merged array; integer
// names are numbered anew, as array_merge numbers them.
void put_attr(HashTable* merged, const zval* attr, const zval* value) {
    zval copy;
    ZVAL_COPY_DEREF(&copy, const_cast<zval*>(value));
    if (Z_TYPE_P(attr) == IS_STRING) {
        zend_symtable_update(merged, Z_STR_P(attr), &copy);
    } else {
        zend_hash_next_index_insert(merged, &copy);
    }
}

// The fixed attribute order: these come first, in this order.
constexpr size_t fixed_count = 11;
std::array<zend_string*, fixed_count> fixed_order() {
    return {n.rel, n.type, n.for_, n.src, n.href, n.action, n.id, n.name, n.value, n.class_, n.style};
}

}  // namespace

Value text_of(const zval* value) {
    ZVAL_DEREF(value);
    if (Z_TYPE_P(value) == IS_STRING) return Value(value);
    zend_string* s = zval_try_get_string(const_cast<zval*>(value));
    if (!s) throw Thrown{};
    Value out = Value::adopt_str(s);
    check();
    return out;
}

void append_text(smart_str& out, const zval* value) {
    ZVAL_DEREF(value);
    if (Z_TYPE_P(value) == IS_STRING) {
        smart_str_append(&out, Z_STR_P(value));
        return;
    }
    Value text = text_of(value);
    smart_str_append(&out, text.str());
}

namespace {

OwnMethod filter_sanitize, filter_do_sanitize;

// True while htmlspecialchars' default character set is UTF-8.
bool default_charset_utf8() {
    const char* cs = PG(internal_encoding) && PG(internal_encoding)[0] ? PG(internal_encoding) : SG(default_charset);
    // The setting's text changes only when the setting does: the answer
    // for the last text seen is kept.
    static const char* seen = nullptr;
    static bool utf8 = false;
    if (cs != seen) {
        seen = cs;
        utf8 = cs && !strcasecmp(cs, "UTF-8");
    }
    return utf8;
}

// The length of the UTF-8 sequence at s (of n bytes), or 0 when it is not
// one that htmlspecialchars accepts: no overlong forms, no surrogates,
// nothing above U+10FFFF.
size_t utf8_length(const unsigned char* s, size_t n) {
    unsigned char c = s[0];
    auto cont = [&](size_t i) { return i < n && (s[i] & 0xC0) == 0x80; };
    if (c < 0xC2) return 0;
    if (c < 0xE0) return cont(1) ? 2 : 0;
    if (c < 0xF0) {
        if (!cont(1) || !cont(2)) return 0;
        if (c == 0xE0 && s[1] < 0xA0) return 0;
        if (c == 0xED && s[1] > 0x9F) return 0;
        return 3;
    }
    if (c < 0xF5) {
        if (!cont(1) || !cont(2) || !cont(3)) return 0;
        if (c == 0xF0 && s[1] < 0x90) return 0;
        if (c == 0xF4 && s[1] > 0x8F) return 0;
        return 4;
    }
    return 0;
}

// htmlspecialchars(text, ENT_QUOTES | ENT_HTML5) for UTF-8: & < > " and '
// become entities; text that is not valid UTF-8 gives "".  Returns the
// text itself when nothing changes.
Value escape_utf8(const Value& text) {
    // Extra bytes each ASCII byte needs; 0xFF marks the start of a longer
    // UTF-8 sequence.
    static const auto extra_of = [] {
        std::array<unsigned char, 256> t{};
        t['&'] = 4;
        t['<'] = t['>'] = 3;
        t['"'] = t['\''] = 5;
        for (int c = 0x80; c < 0x100; c++) t[c] = 0xFF;
        return t;
    }();
    const auto* s = reinterpret_cast<const unsigned char*>(ZSTR_VAL(text.str()));
    size_t n = ZSTR_LEN(text.str());
    size_t extra = 0;
    for (size_t i = 0; i < n;) {
        unsigned char e = extra_of[s[i]];
        if (e != 0xFF) {
            extra += e;
            i++;
            continue;
        }
        size_t len = utf8_length(s + i, n - i);
        if (!len) return Value(ZSTR_EMPTY_ALLOC());
        i += len;
    }
    if (!extra) return text;
    zend_string* out = zend_string_alloc(n + extra, false);
    char* o = ZSTR_VAL(out);
    for (size_t i = 0; i < n; i++) {
        switch (s[i]) {
            case '&':
                memcpy(o, "&amp;", 5);
                o += 5;
                break;
            case '<':
                memcpy(o, "&lt;", 4);
                o += 4;
                break;
            case '>':
                memcpy(o, "&gt;", 4);
                o += 4;
                break;
            case '"':
                memcpy(o, "&quot;", 6);
                o += 6;
                break;
            case '\'':
                memcpy(o, "&apos;", 6);
                o += 6;
                break;
            default: *o++ = static_cast<char>(s[i]);
        }
    }
    *o = '\0';
    return Value::adopt_str(out);
}

}  // namespace

void init_escaper() {
    filter_sanitize.init(ce::Filter, "sanitize");
    filter_do_sanitize.init(ce::Filter, "doSanitize");
}

Value Escaper::escape(const zval* value) {
    Value filter;
    if (cached_) {
        filter = filter_;
    } else {
        zval* held = slot(self_, slots.di);
        Value di(held);
        if (di.is_object() && di_keeps_get(di.z())) {
            di_get(di.z(), n.filter, nullptr, filter_.z());
            check();
            cached_ = true;
            filter = filter_;
            // Qon\Filter's own "escape" is htmlspecialchars; a custom filter
            // of that name, or an overridden sanitize, is called instead.
            if (filter.instance_of(ce::Filter) && keeps_all(filter.z(), {&filter_sanitize, &filter_do_sanitize})) {
                Value custom(slot(filter.z(), slots.filters));
                native_ = !(custom.is_array() && zend_hash_exists(custom.arr(), n.escape));
                utf8_ = default_charset_utf8();
            }
        } else {
            filter = call(di, "get", Value(n.filter));
        }
    }
    ZVAL_DEREF(value);
    // An array has no string form: "Array", with PHP's warning.
    Value subject = Z_TYPE_P(value) == IS_ARRAY ? text_of(value) : Value(value);
    if (cached_ && native_) {
        Value text = text_of(subject.z());
        if (utf8_) return escape_utf8(text);
        zend_string* escaped =
            php_escape_html_entities_ex(reinterpret_cast<unsigned char*>(ZSTR_VAL(text.str())), ZSTR_LEN(text.str()), 0,
                                        ENT_QUOTES | ENT_HTML5, nullptr, true, false);
        return Value::adopt_str(escaped);
    }
    Value result = call(filter, "sanitize", subject, Value(n.escape));
    return text_of(result.z());
}

Value Escaper::apply(const zval* value) {
    zval* on = slot(self_, slots.escape);
    if (on && zend_is_true(on)) return escape(value);
    return text_of(value);
}

Specs specs_of(HashTable* defaults) {
    Specs specs;
    specs.reserve(zend_hash_num_elements(defaults));
    zend_string* key;
    zend_ulong h;
    zval* spec;
    ZEND_HASH_FOREACH_KEY_VAL(defaults, h, key, spec) {
        specs.push_back({key ? Value(key) : Value(static_cast<zend_long>(h)), Value(spec)});
    }
    ZEND_HASH_FOREACH_END();
    return specs;
}

Skip skip_of(HashTable* skip) {
    Skip out;
    out.reserve(zend_hash_num_elements(skip));
    zval* v;
    ZEND_HASH_FOREACH_VAL(skip, v) { out.emplace_back(v); }
    ZEND_HASH_FOREACH_END();
    return out;
}

namespace {

Value specs_array(SpecList specs) {
    Value arr = Value::array(static_cast<uint32_t>(specs.size()));
    for (const Spec& s : specs) {
        if (s.attr.is_string())
            store(arr.arr(), s.attr.z(), s.spec);
        else
            append(arr.arr(), s.spec);
    }
    return arr;
}

Value skip_array(SkipList skip) {
    Value arr = Value::array(static_cast<uint32_t>(skip.size()));
    for (const Value& v : skip) append(arr.arr(), v);
    return arr;
}

bool skipped(zend_string* key, SkipList skip) {
    if (skip.empty()) return false;
    zval k;
    ZVAL_STR(&k, key);
    for (const Value& v : skip) {
        if (zend_compare(&k, const_cast<zval*>(v.z())) == 0) return true;
    }
    return false;
}

Value as_array(HashTable* ht) {
    return Value::borrow_arr(ht);
}

}  // namespace

Value tag_html(zval* self, zend_string* name, HashTable* parameters, SpecList defaults, SkipList skip,
               zend_string* content, bool close, bool eol, bool single) {
    if (own_tag_html.kept_by(self)) {
        return own_tag_html_body(self, name, parameters, defaults, skip, content, close, eol, single);
    }
    return call(self, "tagHtml", Value(name), as_array(parameters), specs_array(defaults), skip_array(skip),
                content ? Value(content) : Value(), Value(close), Value(eol), Value(single));
}

Value tag_html_arrays(zval* self, zend_string* name, HashTable* parameters, HashTable* defaults, HashTable* skip,
                      zend_string* content, bool close, bool eol, bool single) {
    if (own_tag_html.kept_by(self)) {
        return own_tag_html_body(self, name, parameters, specs_of(defaults), skip_of(skip), content, close, eol,
                                 single);
    }
    return call(self, "tagHtml", Value(name), as_array(parameters), as_array(defaults), as_array(skip),
                content ? Value(content) : Value(), Value(close), Value(eol), Value(single));
}

Value prepare_tag(zval* self, zend_string* name, HashTable* attributes, SkipList skip, bool single) {
    if (own_prepare_tag.kept_by(self)) return own_prepare_tag_body(self, name, attributes, skip, single);
    return call(self, "prepareTag", Value(name), as_array(attributes), skip_array(skip), Value(single));
}

Value end_tag(zval* self, zend_string* name, bool eol) {
    return call_own(
        self, own_end_tag,
        [&] {
            smart_str out = {};
            smart_str_appendl(&out, "</", 2);
            smart_str_append(&out, name);
            smart_str_appendc(&out, '>');
            if (eol) smart_str_appendl(&out, PHP_EOL, sizeof(PHP_EOL) - 1);
            return Value::adopt_str(smart_str_extract(&out));
        },
        Value(name), Value(eol));
}

namespace {

// The name argument of hasValue/getValue: null stands for "", other
// scalars are taken by their string form (as the string parameter takes
// them); anything else goes to the method by name.
bool plain_name(const zval* name, Value& text) {
    ZVAL_DEREF(name);
    if (Z_TYPE_P(name) == IS_NULL) {
        text = Value(ZSTR_EMPTY_ALLOC());
        return true;
    }
    if (Z_TYPE_P(name) > IS_STRING) return false;
    text = Z_TYPE_P(name) == IS_STRING ? Value(name) : text_of(name);
    return true;
}

zval* post_entry(zend_string* name) {
    zval* post = zend_hash_find_ind(&EG(symbol_table), n.post_global);
    if (!post) return nullptr;
    ZVAL_DEREF(post);
    if (Z_TYPE_P(post) != IS_ARRAY) return nullptr;
    zval* found = zend_symtable_find_ind(Z_ARRVAL_P(post), name);
    return found;
}

}  // namespace

bool own_has_value_body(zval* self, zend_string* name) {
    if (post_entry(name)) return true;
    zval* values = slot(self, slots.values);
    if (!values) return false;
    if (Z_TYPE_P(values) == IS_ARRAY) return zend_symtable_find_ind(Z_ARRVAL_P(values), name) != nullptr;
    if (Z_TYPE_P(values) == IS_OBJECT && instanceof_function(Z_OBJCE_P(values), zend_ce_arrayaccess)) {
        Value object(values);
        return call(object, "offsetExists", Value(name)).truthy();
    }
    return false;
}

Value own_get_value_body(zval* self, zend_string* name) {
    if (zval* found = post_entry(name)) return Value(found);
    zval* values = slot(self, slots.values);
    if (!values) return Value();
    if (Z_TYPE_P(values) == IS_ARRAY) {
        zval* found = zend_symtable_find_ind(Z_ARRVAL_P(values), name);
        return found ? Value(found) : Value();
    }
    if (Z_TYPE_P(values) == IS_OBJECT && instanceof_function(Z_OBJCE_P(values), zend_ce_arrayaccess)) {
        Value object(values);
        if (!call(object, "offsetExists", Value(name)).truthy()) return Value();
        return call(object, "offsetGet", Value(name));
    }
    return Value();
}

bool has_value(zval* self, const zval* name) {
    Value text;
    bool plain = plain_name(name, text);
    if (plain && own_has_value.kept_by(self)) return own_has_value_body(self, text.str());
    return call(self, "hasValue", plain ? text : Value(name)).truthy();
}

Value get_value(zval* self, const zval* name) {
    Value text;
    bool plain = plain_name(name, text);
    if (plain && own_get_value.kept_by(self)) return own_get_value_body(self, text.str());
    return call(self, "getValue", plain ? text : Value(name));
}

namespace {

// The position of a name in the fixed attribute order, or -1.  Names from
// PHP code are mostly the interned strings of start-up: the pointer test
// finds them, the content test the others.
int fixed_index(zend_string* key) {
    const char* k = ZSTR_VAL(key);
    auto is = [&](const char* name, int i) { return memcmp(k, name, ZSTR_LEN(key)) == 0 ? i : -1; };
    switch (ZSTR_LEN(key)) {
        case 2: return is("id", 6);
        case 3: return k[0] == 'r' ? is("rel", 0) : k[0] == 'f' ? is("for", 2) : is("src", 3);
        case 4: return k[0] == 't' ? is("type", 1) : k[0] == 'h' ? is("href", 4) : is("name", 7);
        case 5: return k[0] == 'v' ? is("value", 8) : k[0] == 'c' ? is("class", 9) : is("style", 10);
        case 6: return is("action", 5);
        default: return -1;
    }
}

// The attributes in writing order: the fixed names first, then the others
// in their own order.  Values are borrowed from the table (held by the
// caller) or from the pre-fill values kept here.
class AttrList {
  public:
    struct Entry {
        zend_string* key;
        const zval* value;
    };

    AttrList() = default;
    explicit AttrList(HashTable* attributes) {
        zend_string* key;
        zval* val;
        ZEND_HASH_FOREACH_STR_KEY_VAL(attributes, key, val) {
            if (!key) continue;  // positions are never written
            ZVAL_DEREF(val);
            int i = fixed_index(key);
            if (i >= 0)
                fixed_[i] = val;
            else
                others_.push_back({key, val});
        }
        ZEND_HASH_FOREACH_END();
    }

    const zval* fixed(size_t i) const { return fixed_[i]; }
    const zval* find(zend_string* key) const {
        int i = fixed_index(key);
        if (i >= 0 && fixed_[i]) return fixed_[i];
        for (const Entry& e : others_) {
            if (zend_string_equals(e.key, key)) return e.value;
        }
        return nullptr;
    }
    // An entry of array_merge order: a fixed name goes to its place, any
    // other replaces its earlier value in place or comes last.
    void put(zend_string* key, const zval* value) {
        ZVAL_DEREF(value);
        int i = fixed_index(key);
        if (i >= 0) {
            fixed_[i] = value;
            return;
        }
        for (Entry& e : others_) {
            if (zend_string_equals(e.key, key)) {
                e.value = value;
                return;
            }
        }
        others_.push_back({key, value});
    }
    // Replaces the entry in place, or appends it after all others.
    void set(zend_string* key, const zval* value) {
        int i = fixed_index(key);
        if (i >= 0 && fixed_[i]) {
            fixed_[i] = value;
            return;
        }
        for (Entry& e : others_) {
            if (zend_string_equals(e.key, key)) {
                e.value = value;
                return;
            }
        }
        others_.push_back({key, value});
    }

    template <class F>
    void each(F&& f) const {
        const auto order = fixed_order();
        for (size_t i = 0; i < fixed_count; i++) {
            if (fixed_[i]) f(order[i], fixed_[i]);
        }
        for (const Entry& e : others_) f(e.key, e.value);
    }

  private:
    const zval* fixed_[fixed_count] = {};
    std::vector<Entry> others_;
};

// The "type" entry as the pre-fill compares it: null as "", false as "0",
// true as "1"; numbers and arrays never match a type word.
std::string_view type_word(const zval* t) {
    if (!t) return {};
    switch (Z_TYPE_P(t)) {
        case IS_STRING: return {Z_STRVAL_P(t), Z_STRLEN_P(t)};
        case IS_NULL: return "";
        case IS_FALSE: return "0";
        case IS_TRUE: return "1";
        default: return "\x01";  // matches nothing
    }
}

}  // namespace

Value open_tag(zval* self, zend_string* name, AttrList& list, SkipList skip, bool single);

namespace {

// The element tagHtml writes: the opening tag, a line end when eol, the
// content (the escaped pre-fill of the field when prefill is given, else
// the text when given) and, when close, a line end and the closing tag.
Value element(zval* self, zend_string* name, const Value& open, bool eol, const Value* prefill, const Value* text,
              bool close) {
    smart_str out = {};
    try {
        append_text(out, open.z());
        if (eol) smart_str_appendl(&out, PHP_EOL, sizeof(PHP_EOL) - 1);
        if (prefill) {
            Value value = get_value(self, prefill->z());
            Escaper escaper(self);
            Value escaped = escaper.apply(value.z());
            smart_str_append(&out, escaped.str());
        } else if (text) {
            append_text(out, text->z());
        }
        if (close) {
            if (eol) smart_str_appendl(&out, PHP_EOL, sizeof(PHP_EOL) - 1);
            Value end = end_tag(self, name, eol);
            append_text(out, end.z());
        }
    } catch (...) {
        smart_str_free(&out);
        throw;
    }
    smart_str_0(&out);
    return out.s ? Value::adopt_str(smart_str_extract(&out)) : Value(ZSTR_EMPTY_ALLOC());
}

// tagHtml with the framework's own prepareTag: the same element, the
// attributes merged straight into their writing order.
Value tag_html_direct(zval* self, zend_string* name, HashTable* parameters, SpecList defaults, SkipList skip,
                      zend_string* content, bool close, bool eol, bool single) {
    AttrList list;
    Consumed removed;
    for (const Spec& s : defaults) {
        const zval* attr = s.attr.z();
        if (is_position(s.spec.z())) {
            zval* found = lookup(parameters, key_of(s.spec.z()));
            if (found && Z_TYPE_P(attr) == IS_STRING) list.put(Z_STR_P(attr), found);
        } else if (Z_TYPE_P(attr) == IS_STRING) {
            list.put(Z_STR_P(attr), s.spec.z());
        }
        removed.add(key_of(s.spec.z()));
    }
    zend_string* key;
    zend_ulong h;
    zval* val;
    ZEND_HASH_FOREACH_KEY_VAL(parameters, h, key, val) {
        if (!key) continue;  // positions are never written
        if (!removed.has(h, key)) list.put(key, val);
    }
    ZEND_HASH_FOREACH_END();
    // The entries the content needs, before the pre-fill runs PHP code.
    Value field, body;
    if (content && ZSTR_LEN(content) > 0) {
        if (const zval* f = list.find(n.name)) field = Value(f);
        if (const zval* b = list.find(content)) body = Value(b);
    }
    bool has_field = content && ZSTR_LEN(content) > 0 && list.find(n.name);
    bool has_body = content && ZSTR_LEN(content) > 0 && list.find(content);

    Value open = open_tag(self, name, list, skip, single);
    const Value* prefill = nullptr;
    const Value* text = nullptr;
    if (content && ZSTR_LEN(content) > 0) {
        if (zend_string_equals_literal(name, "textarea") && has_field && has_value(self, field.z()))
            prefill = &field;
        else if (has_body)
            text = &body;
    }
    return element(self, name, open, eol, prefill, text, close);
}

}  // namespace

Value own_tag_html_body(zval* self, zend_string* name, HashTable* parameters, SpecList defaults, SkipList skip,
                        zend_string* content, bool close, bool eol, bool single) {
    // While prepareTag is the framework's own and the content key names no
    // position, the merged attributes are built as the list prepareTag
    // would make of them, without the array in between.
    zend_ulong numeric;
    if (own_prepare_tag.kept_by(self) &&
        (!content || !ZEND_HANDLE_NUMERIC_STR(ZSTR_VAL(content), ZSTR_LEN(content), numeric))) {
        return tag_html_direct(self, name, parameters, defaults, skip, content, close, eol, single);
    }
    // The attributes from the defaults, then the parameters that no spec
    // consumed: array_merge(attributes, rest), named entries winning.
    Value merged = Value::array(static_cast<uint32_t>(defaults.size() + zend_hash_num_elements(parameters)));
    HashTable* m = merged.arr();
    Consumed removed;
    for (const Spec& s : defaults) {
        if (is_position(s.spec.z())) {
            if (zval* found = lookup(parameters, key_of(s.spec.z()))) put_attr(m, s.attr.z(), found);
        } else {
            put_attr(m, s.attr.z(), s.spec.z());
        }
        removed.add(key_of(s.spec.z()));
    }
    zend_string* key;
    zend_ulong h;
    zval* val;
    ZEND_HASH_FOREACH_KEY_VAL(parameters, h, key, val) {
        if (removed.has(h, key)) continue;
        zval copy;
        ZVAL_COPY_DEREF(&copy, val);
        if (key)
            zend_hash_update(m, key, &copy);
        else
            zend_hash_next_index_insert(m, &copy);
    }
    ZEND_HASH_FOREACH_END();

    Value open = prepare_tag(self, name, m, skip, single);
    Value field, body;  // held: the table may change under the calls
    const Value* prefill = nullptr;
    const Value* text = nullptr;
    if (content && ZSTR_LEN(content) > 0) {
        zval* found = nullptr;
        if (zend_string_equals_literal(name, "textarea") && (found = zend_hash_find(m, n.name)) &&
            has_value(self, found)) {
            field = Value(found);
            prefill = &field;
        } else if (zval* entry = zend_symtable_find(m, content)) {
            body = Value(entry);
            text = &body;
        }
    }
    return element(self, name, open, eol, prefill, text, close);
}

Value own_prepare_tag_body(zval* self, zend_string* name, HashTable* attributes, SkipList skip, bool single) {
    // Hold the table: pre-fill look-ups may run PHP code.
    Value held = as_array(attributes);
    AttrList list(attributes);
    return open_tag(self, name, list, skip, single);
}

// The opening tag of the attributes in writing order: the pre-fill
// applied, the values escaped, the tag closed by the doctype.
Value open_tag(zval* self, zend_string* name, AttrList& list, SkipList skip, bool single) {
    Value field_name, prefill, checked;
    if (const zval* field = list.find(n.name)) {
        field_name = Value(field);
        if (has_value(self, field_name.z())) {
            std::string_view type = type_word(list.find(n.type));
            if (type == "password") {
                // A submitted or stored password is never written back.
            } else if (type == "radio" || type == "checkbox") {
                if (const zval* own = list.find(n.value)) {
                    Value mine(own);
                    prefill = get_value(self, field_name.z());
                    if (loose_equals(mine, prefill)) {
                        checked = Value(n.checked);
                        list.set(n.checked, checked.z());
                    }
                }
            } else {
                prefill = get_value(self, field_name.z());
                list.set(n.value, prefill.z());
            }
        }
    }

    smart_str out = {};
    try {
        smart_str_alloc(&out, 64, false);
        smart_str_appendc(&out, '<');
        smart_str_append(&out, name);
        Escaper escaper(self);
        list.each([&](zend_string* key, const zval* value) {
            int t = Z_TYPE_P(value);
            if (t == IS_NULL || t == IS_FALSE || skipped(key, skip)) return;
            Value text = escaper.apply(value);
            smart_str_appendc(&out, ' ');
            smart_str_append(&out, key);
            smart_str_appendl(&out, "=\"", 2);
            smart_str_append(&out, text.str());
            smart_str_appendc(&out, '"');
        });
        bool xhtml = false;
        if (single) {
            zval* doc = slot(self, slots.docType);
            zval five;
            ZVAL_LONG(&five, 5);
            xhtml = doc && zend_compare(doc, &five) > 0;
        }
        if (xhtml)
            smart_str_appendl(&out, " />", 3);
        else
            smart_str_appendc(&out, '>');
    } catch (...) {
        smart_str_free(&out);
        throw;
    }
    return Value::adopt_str(smart_str_extract(&out));
}

}  // namespace qon::tag
