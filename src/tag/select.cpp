// Qon\Tag::select: a select element with its options and option groups,
// the options that match the control's pre-fill value selected.
//
// Every element goes through tagHtml by name.  While the object keeps the
// framework's tagHtml, prepareTag and endTag, an option or group is written
// here directly: the same markup those methods would give for its
// parameter array (it has no "name", so no pre-fill applies).
#include "tag.h"

namespace qon::tag {

namespace {

// State shared by one select call: select builds it, then hands it by reference to group and
// option, which read the pre-fill list and the direct flag to pick and shape their markup. self is
// a plain pointer to the calling object, so an Options must not outlive the call.
struct Options {
    zval* self;
    std::vector<Value> selected;
    bool direct;
    Escaper escaper;
};

// The entry under a named key, else at a position, else null.
Value named_or_at(HashTable* p, zend_string* key, zend_ulong position) {
    // zend_hash_find returns null only for an absent key, so a null value stored under the named
    // key still wins over the entry at the position.
    if (zval* v = zend_hash_find(p, key)) return Value(v);
    if (zval* v = zend_hash_index_find(p, position)) return Value(v);
    return Value();
}

// Integer keys become text, so a list entry at key 3 is compared and written as "3".
Value key_text(const Value& key) { return key.is_string() ? key : text_of(key.z()); }

Value option(Options& o, const Value& key, const Value& text) {
    Value value = key_text(key);
    bool chosen = false;
    for (const Value& s : o.selected) {
        if (loose_equals(value, s)) {
            chosen = true;
            break;
        }
    }
    if (o.direct) {
        Value attr = o.escaper.apply(value.z());
        Value body = text_of(text.z());
        smart_str out = {};
        smart_str_appendl(&out, "<option value=\"", 15);
        smart_str_append(&out, attr.str());
        if (chosen) {
            Value sel = o.escaper.apply(Value(n.selected).z());
            smart_str_appendl(&out, "\" selected=\"", 12);
            smart_str_append(&out, sel.str());
        }
        smart_str_appendl(&out, "\">", 2);
        smart_str_append(&out, body.str());
        smart_str_appendl(&out, "</option>", 9);
        return Value::adopt_str(smart_str_extract(&out));
    }
    Value params = Value::array(3);
    // value goes in before selected, the attribute order of the direct branch. The entry's text is
    // stored unconverted here, while the direct branch turns it into text itself.
    store(params.arr(), qon::sv(n.value), value);
    if (chosen) store(params.arr(), qon::sv(n.selected), Value(n.selected));
    store(params.arr(), qon::sv(n.content), text);
    return tag_html(o.self, n.option, params.arr(), {}, {Value(n.content)}, n.content, true);
}

Value group(Options& o, const Value& label, const Value& entries) {
    // The group body has a line break before, between and after its options: two options A and B
    // give EOL A EOL B EOL, and an empty group gives just two EOLs.
    smart_str content = {};
    smart_str_appendl(&content, PHP_EOL, sizeof(PHP_EOL) - 1);
    bool first = true;
    // option can throw while content is open, and smart_str has no destructor, so the buffer is
    // freed by hand before the exception goes on.
    try {
        each(entries.z(), [&](const Value& key, const Value& text) {
            Value html = option(o, key, text);
            if (!first) smart_str_appendl(&content, PHP_EOL, sizeof(PHP_EOL) - 1);
            first = false;
            append_text(content, html.z());
            return true;
        });
    } catch (...) {
        smart_str_free(&content);
        throw;
    }
    smart_str_appendl(&content, PHP_EOL, sizeof(PHP_EOL) - 1);
    Value body = Value::adopt_str(smart_str_extract(&content));
    if (o.direct) {
        Value attr = o.escaper.apply(label.z());
        smart_str out = {};
        smart_str_appendl(&out, "<optgroup label=\"", 17);
        smart_str_append(&out, attr.str());
        smart_str_appendl(&out, "\">", 2);
        smart_str_append(&out, body.str());
        smart_str_appendl(&out, "</optgroup>", 11);
        return Value::adopt_str(smart_str_extract(&out));
    }
    Value params = Value::array(2);
    store(params.arr(), qon::sv(n.label), label);
    store(params.arr(), qon::sv(n.content), body);
    return tag_html(o.self, n.optgroup, params.arr(), {}, {Value(n.content)}, n.content, true);
}

}  // namespace

}  // namespace qon::tag

using namespace qon::tag;
using qon::Value;

QON_METHOD(Qon_Tag, select) {
    zval* parameters;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ARRAY(parameters)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    HashTable* p = Z_ARRVAL_P(parameters);
    Value name = named_or_at(p, n.name, 0);
    Value options = named_or_at(p, n.options_key, 1);
    Value work(parameters);

    Options o{self, {}, qon::keeps_all(self, {&own_tag_html, &own_prepare_tag, &own_end_tag}), Escaper(self)};
    // An array pre-fill selects several options and also sets the multiple attribute, even when
    // the array is empty. A single value is turned into text first, and a null one leaves nothing
    // selected.
    if (has_value(self, name.z())) {
        Value held = get_value(self, name.z());
        if (held.is_array()) {
            zval* v;
            ZEND_HASH_FOREACH_VAL(held.arr(), v) { o.selected.emplace_back(v); }
            ZEND_HASH_FOREACH_END();
            qon::store(work.arr_for_write(), qon::sv(n.multiple), Value(n.multiple));
        } else if (!held.is_null()) {
            o.selected.push_back(text_of(held.z()));
        }
    }

    // Null or an empty array skips this block, so a content entry passed by the caller is then
    // left as it was.
    if (options.truthy()) {
        // Each entry's markup under its own key, in the order given.
        Value rendered = Value::array();
        qon::each(options.z(), [&](const Value& key, const Value& text) {
            Value html = text.is_array() ? group(o, key, text) : option(o, key, text);
            qon::store(rendered.arr(), key.z(), html);
            return true;
        });
        smart_str joined = {};
        bool first = true;
        zval* html;
        ZEND_HASH_FOREACH_VAL(rendered.arr(), html) {
            if (!first) smart_str_appendl(&joined, PHP_EOL, sizeof(PHP_EOL) - 1);
            first = false;
            append_text(joined, html);
        }
        ZEND_HASH_FOREACH_END();
        smart_str_0(&joined);
        // joined.s stays null when nothing was appended, so the shared empty string stands in for
        // it.
        Value content = joined.s ? Value::adopt_str(smart_str_extract(&joined)) : Value(ZSTR_EMPTY_ALLOC());
        qon::store(work.arr_for_write(), qon::sv(n.content), content);
    }

    // The positions match those read by named_or_at above: id and name both pair with position 0,
    // the options with position 1. Change them together.
    const Spec specs[] = {{Value(n.id), Value(zend_long{0})},
                          {Value(n.name), Value(zend_long{0})},
                          {Value(n.options_key), Value(zend_long{1})}};
    const Value skip[] = {Value(n.content), Value(n.options_key), Value(n.value)};
    tag_html(self, n.select, work.arr(), specs, skip, n.content, true, true).ret(return_value);
}
