// Qon\Dump: any PHP value as readable text, plain or as HTML with inline
// styles, and numbered excerpts of source files.
//
// output() renders one value and descends into arrays and objects by
// calling output() again by name, with the style of every template taken
// from getStyle() by name, so a subclass overriding either changes every
// part of a dump.  While neither is overridden the whole tree is rendered
// here in one pass into one buffer; the text is the same.
//
// The lists `objects` (hashes of objects whose properties were listed) and
// `methods` (classes whose method lists were written) grow for the life of
// the dumper.  The first ends cycles through objects; an array that
// contains itself through a reference is marked "[recursion]" where it
// comes back, so no value makes a dump loop forever.
#include "support/qon.h"
#include "support/accessors.h"
#include "support/own.h"

extern "C" {
#include "ext/spl/php_spl.h"
#include "ext/standard/html.h"
#include "ext/standard/php_array.h"
#include "main/php_streams.h"
}

#include <pthread.h>

#include <algorithm>
#include <cstdio>

#include "dump_arginfo.h"

namespace {

qon::OwnMethod own_output;
qon::OwnMethod own_get_style;

// Slots of the arrays the creation step fills, found at start-up.
uint32_t slot_skip, slot_methods, slot_objects, slot_styles;

// A property of the dumper as it stands (null when a subclass unset it).
const zval* field(zend_object* obj, zend_string* name) {
    const zval* z = qon::prop_slot(obj, name);
    return z ? z : &EG(uninitialized_zval);
}
bool flag(zend_object* obj, zend_string* name) { return zend_is_true(const_cast<zval*>(field(obj, name))); }

// getStyle() of the dumper itself: the entry of the style table (a null
// entry counts as present), or the fallback.
qon::Value own_style(zend_object* obj, std::string_view key) {
    const zval* styles = field(obj, qon::names::styles);
    if (Z_TYPE_P(styles) == IS_ARRAY) {
        if (zval* found = qon::find(Z_ARRVAL_P(styles), key)) return qon::Value(found);
    }
    return qon::Value(std::string_view("color:gray"));
}

qon::Value style_of(zval* self, const char* key) {
    return qon::call_own(self, own_get_style, [&] { return own_style(Z_OBJ_P(self), key); }, qon::Value(key));
}

constexpr const char* default_styles[][2] = {
    {"pre", "background-color:#f9f9f9; font-size:11px; padding:10px; border:1px solid #ccc; text-align:left; color:#333"},
    {"arr", "color:red"},
    {"bool", "color:green"},
    {"float", "color:fuchsia"},
    {"int", "color:blue"},
    {"null", "color:black"},
    {"num", "color:navy"},
    {"obj", "color:purple"},
    {"other", "color:maroon"},
    {"res", "color:lime"},
    {"str", "color:teal"},
    {"line", "highlight-block"},
    {"lines", ""},
};

constexpr zend_long max_inline_indent = zend_long{1} << 24;

// The output buffer: engine memory, so a fatal error on a huge dump frees
// it with the request.
struct Out {
    smart_str s{};
    Out() = default;
    Out(const Out&) = delete;
    Out& operator=(const Out&) = delete;
    ~Out() { smart_str_free(&s); }
    void add(std::string_view t) { smart_str_appendl(&s, t.data(), t.size()); }
    void add(zend_string* t) { smart_str_append(&s, t); }
    void add(zend_long n) { smart_str_append_long(&s, n); }
    void eol() { add(std::string_view(PHP_EOL)); }
    // Text of any value, converted as string conversion converts it.
    void add_text(const zval* z) {
        if (Z_TYPE_P(z) == IS_STRING) { add(Z_STR_P(z)); return; }
        zend_string* t = zval_get_string(const_cast<zval*>(z));
        qon::check();
        add(t);
        zend_string_release(t);
    }
    zend_string* take() {
        smart_str_0(&s);
        zend_string* r = s.s ? s.s : ZSTR_EMPTY_ALLOC();
        s.s = nullptr;
        s.a = 0;
        return r;
    }
};

// One placeholder of a template: fixed text, or a value converted to text
// at each place where it is put (as strtr() converts it).
struct Arg {
    std::string_view key;
    std::string_view text;
    const zval* value = nullptr;
};

// strtr(template, pairs) into the buffer: one pass from left to right, the
// longest placeholder matching at each place, replaced text never scanned
// again.
void fill(Out& out, std::string_view tpl, std::initializer_list<Arg> args) {
    size_t from = 0;
    for (size_t i = 0; i < tpl.size(); ++i) {
        if (tpl[i] != ':') continue;
        const Arg* best = nullptr;
        for (const Arg& a : args) {
            if (tpl.compare(i, a.key.size(), a.key) == 0 && (!best || a.key.size() > best->key.size())) best = &a;
        }
        if (!best) continue;
        out.add(tpl.substr(from, i - from));
        if (best->value) out.add_text(best->value);
        else out.add(best->text);
        i += best->key.size() - 1;
        from = i + 1;
    }
    out.add(tpl.substr(from));
}

// htmlentities(text, ENT_IGNORE, "utf-8"): quotes stay, invalid UTF-8 is
// dropped, HTML 4.01 entity names.
zend_string* entities(std::string_view text) {
    return php_escape_html_entities(reinterpret_cast<unsigned char*>(const_cast<char*>(text.data())), text.size(), 1,
                                    ENT_IGNORE, const_cast<char*>("utf-8"));
}

// nl2br(): "<br />" before every line break ("\r\n" and "\n\r" count once).
void add_nl2br(Out& out, std::string_view text) {
    size_t from = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '\n' && c != '\r') continue;
        out.add(text.substr(from, i - from));
        out.add("<br />");
        if (i + 1 < text.size() && (text[i + 1] == '\n' || text[i + 1] == '\r') && text[i + 1] != c) {
            out.add(text.substr(i, 2));
            ++i;
        } else {
            out.add(text.substr(i, 1));
        }
        from = i + 1;
    }
    out.add(text.substr(from));
}

// PHP's in_array() with loose comparison; a list that is no array holds
// nothing.
bool in_list(const zval* list, zend_string* needle) {
    if (!list || Z_TYPE_P(list) != IS_ARRAY) return false;
    zval n;
    ZVAL_STR(&n, needle);
    zval* item;
    ZEND_HASH_FOREACH_VAL(Z_ARRVAL_P(list), item) {
        ZVAL_DEREF(item);
        if (Z_TYPE_P(item) == IS_STRING ? zend_fast_equal_strings(Z_STR_P(item), needle) : qon::loose_equals(item, &n)) {
            return true;
        }
    }
    ZEND_HASH_FOREACH_END();
    return false;
}

zend_string* object_hash(zend_object* obj) {
#if PHP_VERSION_ID >= 80100
    return php_spl_object_hash(obj);
#else
    zval z;
    ZVAL_OBJ(&z, obj);
    return php_spl_object_hash(&z);
#endif
}

// A level moved by delta, or nothing when PHP would have left the integer
// range (the level then stops being an integer and no indentation of it
// can be written).
bool shifted(zend_long tab, zend_long delta, zend_long& out) { return !__builtin_add_overflow(tab, delta, &out); }

// True when the C stack is close to its end.  Very deep values (tens of
// thousands of levels) would otherwise overflow it; they are cut off with a
// marker instead.  Without thread safety requests run on one thread, whose
// stack bound is kept in a plain static (a thread_local here makes
// LeakSanitizer's tracer fault at exit); a thread-safe build looks the
// bound up on each call.
bool stack_nearly_full() {
#ifdef __GLIBC__
#ifdef ZTS
    const char* low = nullptr;
#else
    static const char* low = nullptr;
#endif
    if (!low) {
        pthread_attr_t attr;
        void* base = nullptr;
        size_t size = 0;
        if (pthread_getattr_np(pthread_self(), &attr) != 0) return false;
        pthread_attr_getstack(&attr, &base, &size);
        pthread_attr_destroy(&attr);
        size_t margin = std::max<size_t>(size / 8, 256 * 1024);
        low = static_cast<const char*>(base) + std::min(margin, size / 2);
    }
    char probe;
    return &probe < low;
#else
    return false;
#endif
}

// Keeps an array marked as being rendered while its elements are.
struct ArrayOnPath {
    HashTable* ht = nullptr;
    explicit ArrayOnPath(HashTable* h) {
        if (!(GC_FLAGS(h) & GC_IMMUTABLE)) {
            ht = h;
            GC_PROTECT_RECURSION(ht);
        }
    }
    ArrayOnPath(const ArrayOnPath&) = delete;
    ArrayOnPath& operator=(const ArrayOnPath&) = delete;
    ~ArrayOnPath() {
        if (ht) GC_UNPROTECT_RECURSION(ht);
    }
};

class Renderer {
public:
    // A whole render stands for many calls of output() and getStyle(): each
    // is taken by name, unless the dumper's class keeps the framework's own.
    explicit Renderer(zval* self)
        : self_(self),
          obj_(Z_OBJ_P(self)),
          own_output_(qon::keeps_all(self, {&own_output})),
          own_style_(qon::keeps_all(self, {&own_get_style})) {}

    void render(Out& out, const zval* value, const zval* name, zend_long tab) {
        ZVAL_DEREF(value);
        if (name && zend_is_true(const_cast<zval*>(name))) {
            out.add_text(name);
            out.add(" ");
        }
        if ((Z_TYPE_P(value) == IS_ARRAY || Z_TYPE_P(value) == IS_OBJECT) && stack_nearly_full()) {
            out.add("[nesting too deep]");
            return;
        }
        switch (Z_TYPE_P(value)) {
            case IS_ARRAY: render_array(out, value, tab); return;
            case IS_OBJECT: render_object(out, value, tab); return;
            case IS_LONG: {
                qon::Value style = get_style("int");
                char digits[MAX_LENGTH_OF_LONG + 1];
                int n = snprintf(digits, sizeof digits, ZEND_LONG_FMT, Z_LVAL_P(value));
                fill(out, plain() ? "integer (:var)" : "<b style=':style'>integer</b> (<span style=':style'>:var</span>)",
                     {{":style", {}, style.z()}, {":var", std::string_view(digits, n)}});
                return;
            }
            case IS_DOUBLE: {
                qon::Value style = get_style("float");
                fill(out, plain() ? "float (:var)" : "<b style=':style'>float</b> (<span style=':style'>:var</span>)",
                     {{":style", {}, style.z()}, {":var", {}, value}});
                return;
            }
            case IS_STRING: render_string(out, Z_STR_P(value)); return;
            case IS_NULL: {
                qon::Value style = get_style("null");
                fill(out, plain() ? "null" : "<b style=':style'>null</b>", {{":style", {}, style.z()}});
                return;
            }
            case IS_TRUE:
            case IS_FALSE: {
                qon::Value style = get_style("bool");
                fill(out, plain() ? "boolean (:var)" : "<b style=':style'>boolean</b> (<span style=':style'>:var</span>)",
                     {{":style", {}, style.z()}, {":var", Z_TYPE_P(value) == IS_TRUE ? "true" : "false"}});
                return;
            }
            default: {
                qon::Value style = get_style("other");
                fill(out, plain() ? "(:var)" : "(<span style=':style'>:var</span>)", {{":style", {}, style.z()}, {":var", {}, value}});
                return;
            }
        }
    }

private:
    zval* self_;
    zend_object* obj_;
    bool own_output_;
    bool own_style_;

    bool plain() const { return flag(obj_, qon::names::plain); }

    // getStyle(key) of the dumper.  Its own reads the style table; in plain
    // mode no template has a place for the style, so it is not looked up.
    qon::Value get_style(std::string_view key) {
        if (own_style_) return plain() ? qon::Value() : own_style(obj_, key);
        return qon::call(self_, "getStyle", qon::Value(key));
    }

    // The indentation unit "  " repeated count times.  Counts str_repeat()
    // refuses, or that are too large to write inline, go to str_repeat()
    // itself, which raises its error or its out-of-memory failure.
    void indent(Out& out, zend_long count) {
        if (count >= 0 && count <= max_inline_indent) {
            size_t n = static_cast<size_t>(count) * 2;
            smart_str_alloc(&out.s, n, false);
            memset(ZSTR_VAL(out.s.s) + ZSTR_LEN(out.s.s), ' ', n);
            ZSTR_LEN(out.s.s) += n;
            return;
        }
        qon::Value spaces = qon::call_function("str_repeat", qon::Value("  "), qon::Value(count));
        out.add_text(spaces.z());
    }
    void indent(Out& out, zend_long tab, zend_long delta) {
        zend_long count;
        if (shifted(tab, delta, count)) { indent(out, count); return; }
        qon::Value spaces = qon::call_function("str_repeat", qon::Value("  "), qon::Value(static_cast<double>(tab) + delta));
        out.add_text(spaces.z());
    }

    // The render of a nested value: output(value, "", tab + 1), by name
    // unless the dumper's own output() is in place.
    void nested(Out& out, const zval* value, zend_long tab) {
        zend_long next;
        bool in_range = shifted(tab, 1, next);
        if (own_output_ && in_range) {
            render(out, value, nullptr, next);
            return;
        }
        qon::Value level = in_range ? qon::Value(next) : qon::Value(static_cast<double>(tab) + 1);
        qon::Value text = qon::call(self_, "output", qon::Value(value), qon::Value(std::string_view()), level);
        out.add_text(text.z());
    }

    void render_string(Out& out, zend_string* s) {
        std::string_view text = qon::sv(s);
        char length[MAX_LENGTH_OF_LONG + 1];
        int n = snprintf(length, sizeof length, "%zu", ZSTR_LEN(s));
        std::string_view len(length, n);
        if (is_numeric_string(ZSTR_VAL(s), ZSTR_LEN(s), nullptr, nullptr, false)) {
            qon::Value style = get_style("num");
            fill(out,
                 plain() ? "numeric string (:length) \":var\""
                         : "<b style=':style'>numeric string</b> (<span style=':style'>:length</span>) \"<span style=':style'>:var</span>\"",
                 {{":style", {}, style.z()}, {":length", len}, {":var", text}});
            return;
        }
        qon::Value style = get_style("str");
        zend_string* converted = entities(text);
        Out shown;
        add_nl2br(shown, qon::sv(converted));
        zend_string_release(converted);
        zend_string* shown_text = shown.take();
        qon::Value hold = qon::Value::adopt_str(shown_text);
        fill(out,
             plain() ? "string (:length) \":var\""
                     : "<b style=':style'>string</b> (<span style=':style'>:length</span>) \"<span style=':style'>:var</span>\"",
             {{":style", {}, style.z()}, {":length", len}, {":var", hold.sv()}});
    }

    void render_array(Out& out, const zval* array, zend_long tab) {
        // Held for the whole render, so that code run meanwhile (an
        // overridden output()) separates the array instead of changing it
        // under the loop.
        qon::Value hold(array);
        HashTable* ht = hold.arr();
        {
            qon::Value style = get_style("arr");
            char count[MAX_LENGTH_OF_LONG + 1];
            int n = snprintf(count, sizeof count, "%u", zend_hash_num_elements(ht));
            fill(out,
                 plain() ? "array (:count) (" : "<b style =':style'>array</b> (<span style =':style'>:count</span>) (",
                 {{":style", {}, style.z()}, {":count", std::string_view(count, n)}});
            out.eol();
        }
        if (GC_IS_RECURSIVE(ht)) {
            indent(out, tab);
            out.add("[recursion]");
            out.eol();
        } else {
            ArrayOnPath on_path(ht);
            zend_string* skey;
            zend_ulong ikey;
            zval* val;
            ZEND_HASH_FOREACH_KEY_VAL_IND(ht, ikey, skey, val) {
                indent(out, tab);
                qon::Value style = get_style("arr");
                if (skey) {
                    qon::Value key = qon::Value::adopt_str(entities(qon::sv(skey)));
                    fill(out, plain() ? "[:key] => " : "[<span style=':style'>:key</span>] => ",
                         {{":style", {}, style.z()}, {":key", key.sv()}});
                } else {
                    char digits[MAX_LENGTH_OF_LONG + 1];
                    int n = snprintf(digits, sizeof digits, ZEND_LONG_FMT, static_cast<zend_long>(ikey));
                    fill(out, plain() ? "[:key] => " : "[<span style=':style'>:key</span>] => ",
                         {{":style", {}, style.z()}, {":key", std::string_view(digits, n)}});
                }
                nested(out, val, tab);
                out.eol();
            }
            ZEND_HASH_FOREACH_END();
        }
        indent(out, tab, -1);
        out.add(")");
    }

    void write_property(Out& out, const zval* object, const qon::Value& key, std::string_view label, const zval* value,
                        zend_long tab) {
        qon::Value hash = qon::Value::adopt_str(object_hash(Z_OBJ_P(object)));
        qon::append(qon::prop_array_for_write(obj_, qon::names::objects), hash);
        indent(out, tab);
        qon::Value style = get_style("obj");
        qon::Value name = key.is_string() ? qon::Value::adopt_str(entities(key.sv())) : key.to_string();
        fill(out, plain() ? "->:key (:type) = " : "-><span style=':style'>:key</span> (<span style=':style'>:type</span>) = ",
             {{":style", {}, style.z()}, {":key", name.sv()}, {":type", label}});
        nested(out, value, tab);
        out.eol();
    }

    void list_properties(Out& out, const zval* object, zend_long tab) {
        qon::Value vars = qon::call_function("get_object_vars", qon::Value(object));
        if (!vars.is_array()) return;
        qon::each(vars.z(), [&](const qon::Value& key, const qon::Value& value) {
            write_property(out, object, key, "public", value.z(), tab);
            return true;
        });
    }

    void list_properties_detailed(Out& out, const zval* object, zend_long tab) {
        bool std_object = instanceof_function(Z_OBJCE_P(object), zend_standard_class_def);
        qon::Value reflector;
        if (object_init_ex(reflector.z(), std_object ? reflection_object_ptr : reflection_class_ptr) != SUCCESS) qon::check();
        qon::call(reflector, "__construct", qon::Value(object));
        qon::Value properties = qon::call(reflector, "getProperties");
        if (!properties.is_array()) return;
        qon::each(properties.z(), [&](const qon::Value&, const qon::Value& property) {
            qon::Value name = qon::call(property, "getName");
            std::string label = "public";
            if (qon::call(property, "isProtected").truthy()) {
                qon::call(property, "setAccessible", qon::Value(true));
                label = "protected";
            }
            if (qon::call(property, "isPrivate").truthy()) {
                qon::call(property, "setAccessible", qon::Value(true));
                label = "private";
            }
            if (qon::call(property, "isStatic").truthy()) label += " static";
            qon::Value value = qon::call(property, "getValue", qon::Value(object));
            write_property(out, object, name.is_string() ? name : name.to_string(), label, value.z(), tab);
            return true;
        });
    }

    void render_object(Out& out, const zval* object, zend_long tab) {
        // Held for the whole render: a property's value may be the only
        // other reference.
        qon::Value hold(object);
        zend_class_entry* ce = Z_OBJCE_P(object);
        zend_string* cls = ce->name;
        {
            qon::Value style = get_style("obj");
            fill(out, plain() ? "object :class" : "<b style=':style'>object</b> :class",
                 {{":style", {}, style.z()}, {":class", qon::sv(cls)}});
        }
        if (ce->parent) {
            qon::Value style = get_style("obj");
            fill(out, plain() ? " extends :parent" : " <b style=':style'>extends</b> :parent",
                 {{":style", {}, style.z()}, {":parent", qon::sv(ce->parent->name)}});
        }
        out.add(" (");
        out.eol();

        qon::Value hash = qon::Value::adopt_str(object_hash(Z_OBJ_P(object)));
        if (in_list(field(obj_, qon::names::skip), cls)) {
            indent(out, tab);
            out.add("[skipped]");
            out.eol();
        } else if (in_list(field(obj_, qon::names::objects), hash.str())) {
            indent(out, tab);
            out.add("[already listed]");
            out.eol();
        } else if (!flag(obj_, qon::names::detailed)) {
            list_properties(out, object, tab);
        } else {
            list_properties_detailed(out, object, tab);
        }

        qon::Value names = qon::call_function("get_class_methods", qon::Value(object));
        uint32_t count = names.is_array() ? zend_hash_num_elements(names.arr()) : 0;
        indent(out, tab);
        {
            qon::Value style = get_style("obj");
            char digits[MAX_LENGTH_OF_LONG + 1];
            int n = snprintf(digits, sizeof digits, "%u", count);
            fill(out,
                 plain() ? ":class methods: (:count) (" : ":class <b style=':style'>methods</b>: (<span style=':style'>:count</span>) (",
                 {{":style", {}, style.z()}, {":class", qon::sv(cls)}, {":count", std::string_view(digits, n)}});
            out.eol();
        }
        if (in_list(field(obj_, qon::names::methods), cls)) {
            indent(out, tab);
            out.add("[already listed]");
            out.eol();
        } else if (count > 0) {
            qon::append(qon::prop_array_for_write(obj_, qon::names::methods), qon::Value(cls));
            zval* method;
            ZEND_HASH_FOREACH_VAL(names.arr(), method) {
                indent(out, tab, 1);
                qon::Value style = get_style("obj");
                bool ctor = Z_TYPE_P(method) == IS_STRING && zend_string_equals_literal(Z_STR_P(method), "__construct");
                if (ctor) {
                    fill(out, plain() ? "->:method(); [constructor]" : "-><span style=':style'>:method</span>(); [<b style=':style'>constructor</b>]",
                         {{":style", {}, style.z()}, {":method", {}, method}});
                } else {
                    fill(out, plain() ? "->:method();" : "-><span style=':style'>:method</span>();",
                         {{":style", {}, style.z()}, {":method", {}, method}});
                }
                out.eol();
            }
            ZEND_HASH_FOREACH_END();
            indent(out, tab);
            out.add(")");
            out.eol();
        } else {
            indent(out, tab);
            out.add(")");
            out.eol();
        }
        indent(out, tab, -1);
        out.add(")");
    }
};

qon::Value default_table() {
    qon::Value table = qon::Value::array(16);
    HashTable* ht = table.arr_for_write();
    for (const auto& entry : default_styles) qon::store(ht, entry[0], qon::Value(entry[1]));
    return table;
}

zend_object* create_dump(zend_class_entry* ce) {
    zend_object* obj = zend_objects_new(ce);
    object_properties_init(obj, ce);
    for (uint32_t offset : {slot_styles, slot_objects, slot_methods}) {
        zval* z = OBJ_PROP(obj, offset);
        if (Z_TYPE_P(z) == IS_NULL) array_init(z);
    }
    zval* skip = OBJ_PROP(obj, slot_skip);
    if (Z_TYPE_P(skip) == IS_NULL) {
        array_init(skip);
        add_next_index_stringl(skip, "Qon\\Di", sizeof("Qon\\Di") - 1);
    }
    return obj;
}

// sprintf("% <width>d", number): right-aligned with blanks.
std::string line_key(zend_long number, int width) {
    char buf[64];
    int n = snprintf(buf, sizeof buf, "%*" ZEND_LONG_FMT_SPEC, width, number);
    return std::string(buf, n);
}

int decimal_width(__int128 n) {
    int width = n < 0 ? 1 : 0;
    unsigned __int128 m = n < 0 ? static_cast<unsigned __int128>(-n) : static_cast<unsigned __int128>(n);
    do {
        ++width;
        m /= 10;
    } while (m);
    return width;
}

}  // namespace

QON_GETTER(Qon_Dump, getDetailed, detailed)
QON_SETTER(Qon_Dump, setDetailed, detailed)
QON_GETTER(Qon_Dump, getPlain, plain)
QON_SETTER(Qon_Dump, setPlain, plain)
QON_GETTER(Qon_Dump, getSkip, skip)
QON_SETTER(Qon_Dump, setSkip, skip)

QON_METHOD(Qon_Dump, __construct) {
    bool detailed = false;
    zval* styles = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_BOOL(detailed)
        Z_PARAM_ZVAL(styles)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    qon::Value given = styles ? qon::Value(styles) : qon::Value::array();
    if (given.is_array()) {
        qon::call(self, "setStyles", given);
    } else if (given.is_bool()) {
        qon::set_prop(self, qon::names::plain, given);
    }
    qon::set_prop(self, qon::names::detailed, qon::Value(detailed));
}

QON_METHOD(Qon_Dump, all) {
    uint32_t argc = ZEND_NUM_ARGS();
    zval* argv = argc ? ZEND_CALL_ARG(execute_data, 1) : nullptr;
    qon::call_method_argv(ZEND_THIS, "vars", argc, argv).ret(return_value);
}

QON_METHOD(Qon_Dump, getStyle) {
    zend_string* type;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(type)
    ZEND_PARSE_PARAMETERS_END();
    own_style(Z_OBJ_P(ZEND_THIS), qon::sv(type)).ret(return_value);
}

QON_METHOD(Qon_Dump, setStyles) {
    zval* styles = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY(styles)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value table = default_table();
    if (styles) php_array_merge(table.arr_for_write(), Z_ARRVAL_P(styles));
    qon::set_prop(ZEND_THIS, qon::names::styles, table);
    std::move(table).ret(return_value);
}

QON_METHOD(Qon_Dump, one) {
    zval* variable;
    zend_string* name = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        Z_PARAM_ZVAL(variable)
        Z_PARAM_OPTIONAL
        Z_PARAM_STR_OR_NULL(name)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value n = name ? qon::Value(name) : qon::Value(std::string_view());
    qon::call(ZEND_THIS, "variable", qon::Value(variable), n).ret(return_value);
}

QON_METHOD(Qon_Dump, output) {
    zval* variable;
    zval* name = nullptr;
    zval* tab = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 3)
        Z_PARAM_ZVAL(variable)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(name)
        Z_PARAM_ZVAL(tab)
    ZEND_PARSE_PARAMETERS_END();
    zend_long level = tab ? zval_get_long(tab) : 1;
    Out out;
    Renderer(ZEND_THIS).render(out, variable, name, level);
    RETURN_STR(out.take());
}

QON_METHOD(Qon_Dump, variable) {
    zval* variable;
    zend_string* name = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        Z_PARAM_ZVAL(variable)
        Z_PARAM_OPTIONAL
        Z_PARAM_STR_OR_NULL(name)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    qon::Value n = name ? qon::Value(name) : qon::Value(std::string_view());
    bool plain = flag(Z_OBJ_P(self), qon::names::plain);
    qon::Value style = style_of(self, "pre");
    qon::Value text = qon::call(self, "output", qon::Value(variable), n);
    Out out;
    fill(out, plain ? ":output" : "<pre style=':style'>:output</pre>", {{":style", {}, style.z()}, {":output", {}, text.z()}});
    RETURN_STR(out.take());
}

QON_METHOD(Qon_Dump, vars) {
    uint32_t argc = ZEND_NUM_ARGS();
    zval* self = ZEND_THIS;
    Out out;
    for (uint32_t i = 0; i < argc; ++i) {
        std::string name = "var " + std::to_string(i);
        qon::Value part = qon::call(self, "one", qon::Value(ZEND_CALL_ARG(execute_data, i + 1)), qon::Value(std::string_view(name)));
        out.add_text(part.z());
    }
    RETURN_STR(out.take());
}

// The lines of a text file around one line, escaped, numbered and, in HTML
// mode, wrapped in a div whose class marks the requested line.  Only
// regular files are read: a directory, a device or a FIFO has no lines to
// show (and a FIFO would block the request), so they give false like a
// missing file.  The last line counts even without a line break after it.
QON_METHOD(Qon_Dump, source) {
    zend_string* filename;
    zend_long line;
    zend_long padding = 5;
    ZEND_PARSE_PARAMETERS_START(2, 3)
        QON_PARAM_STR(filename)
        QON_PARAM_LONG(line)
        Z_PARAM_OPTIONAL
        QON_PARAM_LONG(padding)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    if (ZSTR_LEN(filename) == 0 || zend_string_equals_literal(filename, "0")) RETURN_FALSE;
    qon::Value path(filename);
    if (!qon::call_function("is_readable", path).truthy()) RETURN_FALSE;
    if (!qon::call_function("is_file", path).truthy()) RETURN_FALSE;
    php_stream* stream = php_stream_open_wrapper(ZSTR_VAL(filename), "r", REPORT_ERRORS, nullptr);
    if (!stream) RETURN_FALSE;

    __int128 start = static_cast<__int128>(line) - padding;
    __int128 end = static_cast<__int128>(padding) + line;
    int width = decimal_width(end);
    bool own_style = qon::keeps_all(self, {&own_get_style});
    qon::Value result = qon::Value::array();
    try {
        zend_long number = 0;
        while (number < end) {
            size_t length = 0;
            char* text = php_stream_get_line(stream, nullptr, 0, &length);
            if (!text) break;
            ++number;
            if (number < start) {
                efree(text);
                continue;
            }
            qon::Value escaped = qon::Value::adopt_str(
                php_escape_html_entities(reinterpret_cast<unsigned char*>(text), length, 0, 0, const_cast<char*>("utf-8")));
            efree(text);
            const char* key = number == line ? "line" : "lines";
            bool plain = flag(Z_OBJ_P(self), qon::names::plain);
            Out rendered;
            if (plain && own_style) {
                rendered.add(escaped.sv());
            } else {
                qon::Value cls = style_of(self, key);
                fill(rendered, plain ? ":var" : "<div class=':class'>:var</div>", {{":class", {}, cls.z()}, {":var", escaped.sv()}});
            }
            std::string k = line_key(number, width);
            zval entry;
            ZVAL_STR(&entry, rendered.take());
            zend_symtable_str_update(result.arr_for_write(), k.data(), k.size(), &entry);
        }
    } catch (const qon::Thrown&) {
        php_stream_close(stream);
        throw;
    }
    php_stream_close(stream);
    std::move(result).ret(return_value);
}

namespace qon {

namespace {
uint32_t offset_of(const char* name) {
    auto* info = static_cast<zend_property_info*>(zend_hash_str_find_ptr(&ce::Dump->properties_info, name, strlen(name)));
    return info->offset;
}
}  // namespace

QON_CLASS(Dump) {
    slot_skip = offset_of("skip");
    slot_methods = offset_of("methods");
    slot_objects = offset_of("objects");
    slot_styles = offset_of("styles");
    ce::Dump->create_object = create_dump;
    own_output.init(ce::Dump, "output");
    own_get_style.init(ce::Dump, "getStyle");
}

}  // namespace qon
