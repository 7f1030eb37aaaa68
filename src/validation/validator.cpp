// Qon\Validation\Validator: the abstract base of every validator, with its
// options store (positional options under integer keys, named ones under
// string keys), and the shared steps of the concrete validators (see
// validator.h).
#include <algorithm>
#include <cstring>

#include "support/qon.h"
#include "support/own.h"
#include "di.h"
#include "validation/validator.h"
#include "validation/validator_arginfo.h"

namespace {

using qon::Value;

qon::DeclaredProp p_options, arr_data;
qon::OwnMethod own_has, own_get, own_get_options, arr_has;

struct Registered {
    zif_handler handler;
    qon::validation::Check check;
};
std::vector<Registered>& checks() {
    static std::vector<Registered> list;
    return list;
}

// What the run needs to know of a validator's class, worked out once per
// class and request: the check behind its validate method (null when
// overridden), whether it keeps the base's has, get and getOptions, and
// whether its `options` is the base's untyped property (so that storing
// the constructor's array into a fresh object needs no type check).
struct ClassInfo {
    const zend_class_entry* ce = nullptr;
    qon::validation::Check check = nullptr;
    bool own_options = false;
    bool plain_options = false;
};
// Open addressing over the class pointer: a run meets a few dozen classes
// at most, and a miss costs method look-ups, so slots are probed in turn
// rather than overwritten.
constexpr size_t class_slots = 128;
ClassInfo class_cache[class_slots];
// Whether the request filled any slot: a request that validated nothing
// has nothing to forget.
bool class_cache_filled = false;
// The class asked last: a run asks for one validator's class several times
// in a row.
const ClassInfo* last_info = nullptr;

void forget_classes() {
    if (!class_cache_filled) return;
    for (ClassInfo& c : class_cache) c = ClassInfo{};
    class_cache_filled = false;
    last_info = nullptr;
}

ClassInfo info_for(zend_class_entry* ce) {
    ClassInfo info;
    info.ce = ce;
    auto* fn = static_cast<zend_function*>(zend_hash_find_ptr(&ce->function_table, qon::validation::key::validate));
    if (fn && fn->type == ZEND_INTERNAL_FUNCTION) {
        for (const Registered& r : checks()) {
            if (r.handler == fn->internal_function.handler) info.check = r.check;
        }
    }
    info.own_options = own_has.kept_by(ce) && own_get.kept_by(ce) && own_get_options.kept_by(ce);
    auto* prop = static_cast<zend_property_info*>(zend_hash_find_ptr(&ce->properties_info, qon::names::options));
    info.plain_options =
        prop && !(prop->flags & ZEND_ACC_STATIC) && !ZEND_TYPE_IS_SET(prop->type) && prop->offset == p_options.offset;
#ifdef ZEND_ACC_READONLY
    if (prop && (prop->flags & ZEND_ACC_READONLY)) info.plain_options = false;
#endif
    return info;
}

const ClassInfo& info_in_cache(zend_class_entry* ce);

inline const ClassInfo& info_of(zend_class_entry* ce) {
    if (last_info && last_info->ce == ce) return *last_info;
    return info_in_cache(ce);
}

const ClassInfo& info_in_cache(zend_class_entry* ce) {
    size_t at = (reinterpret_cast<uintptr_t>(ce) * UINT64_C(0x9E3779B97F4A7C15)) >> 57;
    for (size_t probe = 0; probe < 8; ++probe) {
        ClassInfo& slot = class_cache[(at + probe) & (class_slots - 1)];
        if (slot.ce == ce) {
            last_info = &slot;
            return slot;
        }
        if (!slot.ce) {
            slot = info_for(ce);
            class_cache_filled = true;
            last_info = &slot;
            return slot;
        }
    }
    // A full neighbourhood: the home slot takes the new class.
    ClassInfo& slot = class_cache[at & (class_slots - 1)];
    slot = info_for(ce);
    class_cache_filled = true;
    last_info = &slot;
    return slot;
}

const ClassInfo& info_of(const zval* object) { return info_of(Z_OBJCE_P(object)); }

HashTable* options_of(zval* self) {
    zval* slot = p_options.slot(Z_OBJ_P(self));
    return slot && Z_TYPE_P(slot) == IS_ARRAY ? Z_ARRVAL_P(slot) : nullptr;
}

zend_object* create_validator(zend_class_entry* ce) {
    zend_object* obj = zend_objects_new(ce);
    object_properties_init(obj, ce);
    zval* slot = OBJ_PROP(obj, p_options.offset);
    if (Z_TYPE_P(slot) == IS_NULL) ZVAL_EMPTY_ARRAY(slot);
    return obj;
}

// getOptions(keys, options): the given array with the object's options
// copied over it, all of them or only the integer (NUMERIC) or string
// (STRINGS) keys; the mode compares loosely, as it always did.
Value get_options_body(zval* self, const Value& keys, const Value& given) {
    int mode = 0;
    if (qon::loose_equals(keys, Value(1))) {
        mode = 1;
    } else if (qon::loose_equals(keys, Value(2))) {
        mode = 2;
    }
    Value result = given.is_array() ? given : Value::array();
    zval* options = p_options.slot(Z_OBJ_P(self));
    Value held(options);
    qon::each(held.z(), [&](const Value& key, const Value& value) {
        if (mode == 1 && !key.is_long()) return true;
        if (mode == 2 && !key.is_string()) return true;
        qon::store(result.arr_for_write(), key.z(), value);
        return true;
    });
    return result;
}

}  // namespace

namespace qon::validation {

namespace key {
#define QON_VALIDATION_KEY(id, text) zend_string* id = nullptr;
QON_VALIDATION_KEYS(QON_VALIDATION_KEY)
#undef QON_VALIDATION_KEY
}  // namespace key

Value call_php_argv(zend_string* name, uint32_t argc, zval* argv) {
    auto* fn = static_cast<zend_function*>(zend_hash_find_ptr(CG(function_table), name));
    if (!fn) return call_function_argv(sv(name), argc, argv);
    zval rv;
    ZVAL_UNDEF(&rv);
    zend_call_known_function(fn, nullptr, nullptr, &rv, argc, argv, nullptr);
    Value result = Value::adopt(&rv);
    check();
    return result;
}

int run_utf8 = -1;

void register_check(zif_handler handler, Check check) { checks().push_back({handler, check}); }

void startup_after_containers() {
    arr_has.init(ce::Arr, "has");
    arr_data.init(ce::Arr, names::data);
}

Value run_validator(zval* validator, zval* run, zend_string* field) {
    if (Z_TYPE_P(validator) == IS_OBJECT) {
        if (Check c = info_of(validator).check) return Value(c(validator, run, field));
    }
    zval self;
    ZVAL_OBJ(&self, Z_OBJ_P(run));
    return call(validator, "validate", &self, Value(field));
}

bool keeps_base_constructor(zend_class_entry* ce) {
    return ce->constructor && ce->constructor->type == ZEND_INTERNAL_FUNCTION &&
           ce->constructor->internal_function.handler == zim_Qon_Validation_Validator___construct;
}

void store_options(zend_object* validator, const Value& options) {
    if (info_of(validator->ce).plain_options) {
        // A fresh object whose `options` is the base's untyped slot: the
        // store is the constructor's own, without the name look-up.  The
        // old value goes after the new one is in place.
        zval* slot = OBJ_PROP(validator, p_options.offset);
        if (!Z_ISREF_P(slot)) {
            zval old;
            ZVAL_COPY_VALUE(&old, slot);
            ZVAL_COPY_DEREF(slot, const_cast<zval*>(options.z()));
            zval_ptr_dtor(&old);
            return;
        }
    }
    set_prop(validator, names::options, options);
}

bool plain_builtin(zend_class_entry* ce) {
    constexpr uint32_t not_instantiable = ZEND_ACC_INTERFACE | ZEND_ACC_TRAIT | ZEND_ACC_IMPLICIT_ABSTRACT_CLASS |
                                          ZEND_ACC_EXPLICIT_ABSTRACT_CLASS | ZEND_ACC_ENUM;
    return ce->type == ZEND_INTERNAL_CLASS && ce->create_object == create_validator &&
           !(ce->ce_flags & not_instantiable) && keeps_base_constructor(ce) && info_of(ce).plain_options;
}

Value new_builtin(zend_class_entry* ce, const Value& options) {
    if (!options.is_array() || !plain_builtin(ce)) return Value();
    return new_plain_builtin(ce, options);
}

Value new_plain_builtin(zend_class_entry* ce, const Value& options) {
    // The object as the creation step makes it, with the constructor's
    // array in the slot where the step would put the empty one.
    zend_object* obj = zend_objects_new(ce);
    object_properties_init(obj, ce);
    zval* slot = OBJ_PROP(obj, p_options.offset);
    zval old;
    ZVAL_COPY_VALUE(&old, slot);
    ZVAL_COPY(slot, options.z());
    zval_ptr_dtor(&old);
    Value made;
    ZVAL_OBJ(made.z(), obj);
    return made;
}

bool option_has(zval* self, const Value& key) {
    if (info_of(self).own_options) {
        HashTable* ht = options_of(self);
        return ht && find(ht, key.z()) != nullptr;
    }
    return call(self, "has", key).truthy();
}

Value option_get(zval* self, const Value& key) {
    if (info_of(self).own_options) {
        HashTable* ht = options_of(self);
        zval* found = ht ? find(ht, key.z()) : nullptr;
        return found ? Value(found) : Value();
    }
    return call(self, "get", key);
}

// Named options: the interned names are no numeric strings, so the lookup
// is one probe with the name's own hash.
bool option_has(zval* self, zend_string* name) {
    if (info_of(self).own_options) {
        HashTable* ht = options_of(self);
        return ht && zend_hash_num_elements(ht) && !HT_IS_PACKED(ht) && zend_hash_find(ht, name) != nullptr;
    }
    return call(self, "has", Value(name)).truthy();
}

Value option_get(zval* self, zend_string* name) {
    if (info_of(self).own_options) {
        HashTable* ht = options_of(self);
        zval* found = ht && zend_hash_num_elements(ht) && !HT_IS_PACKED(ht) ? zend_hash_find(ht, name) : nullptr;
        return found ? Value(found) : Value();
    }
    return call(self, "get", Value(name));
}

Value arg(zval* self, zend_long n, zend_string* name) {
    if (info_of(self).own_options) {
        HashTable* ht = options_of(self);
        if (!ht) return Value();
        zval* found = zend_hash_index_find(ht, static_cast<zend_ulong>(n));
        if (!found) found = zend_hash_find(ht, name);
        return found ? Value(found) : Value();
    }
    Value position(n);
    if (option_has(self, position)) return option_get(self, position);
    return option_get(self, name);
}

Value positional(zval* self) {
    Value mode(static_cast<zend_long>(1));
    if (info_of(self).own_options) {
        // Options under integer keys only (as a rule string gives them),
        // none a reference, are their own positional part: the array
        // itself, shared.
        if (HashTable* ht = options_of(self)) {
            bool all_positional = true;
            zend_string* key;
            zval* value;
            ZEND_HASH_FOREACH_STR_KEY_VAL(ht, key, value) {
                if (key || Z_ISREF_P(value)) {
                    all_positional = false;
                    break;
                }
            }
            ZEND_HASH_FOREACH_END();
            if (all_positional) return Value(p_options.slot(Z_OBJ_P(self)));
        }
        return get_options_body(self, mode, Value::array());
    }
    return call(self, "getOptions", mode);
}

Value list_of(zval* self, zend_string* name, const char* error) {
    Value list = positional(self);
    if (!list.truthy()) list = option_get(self, name);
    if (!list.is_array()) qon::fail(error);
    return list;
}

bool in_list(const Value& value, const Value& list) {
    zval* item;
    const zval* v = value.z();
    ZEND_HASH_FOREACH_VAL(list.arr(), item) {
        // Two strings, one starting above '9', cannot both be numeric: PHP's
        // == then compares their bytes, as it does here.
        const zval* e = item;
        if (Z_TYPE_P(e) == IS_REFERENCE) e = Z_REFVAL_P(e);
        if (Z_TYPE_P(v) == IS_STRING && Z_TYPE_P(e) == IS_STRING &&
            (Z_STR_P(v) == Z_STR_P(e) || Z_STRVAL_P(v)[0] > '9' || Z_STRVAL_P(e)[0] > '9')) {
            if (zend_string_equals(Z_STR_P(v), Z_STR_P(e))) return true;
            continue;
        }
        bool equal = loose_equals(value.z(), item);
        check();
        if (equal) return true;
    }
    ZEND_HASH_FOREACH_END();
    return false;
}

bool has_text_form(const Value& v) {
    if (v.type() <= IS_STRING) return true;
    if (!v.is_object()) return false;
    zend_object* obj = v.obj();
    return obj->ce->__tostring != nullptr;
}

Value text_of(const Value& v) {
    if (v.is_string()) return v;
    if (v.is_null()) return Value(std::string_view());
    return v.to_string();
}

Value label_of(zval* self, zval* run, zend_string* field) {
    if (option_has(self, key::label)) return option_get(self, key::label);
    return get_label(run, field);
}

bool label_is_quiet(zval* self, zval* run, zend_string* field) {
    return info_of(self).own_options && label_is_plain(run, field);
}

Value message_of(zval* self, zval* run, zend_string* option, zend_string* type) {
    if (option_has(self, option)) return option_get(self, option);
    return get_default_message(run, type);
}

std::optional<Value> translator(zval* run) {
    if (no_translator(run)) return std::nullopt;
    if (get_translate(run).type() != IS_TRUE) return std::nullopt;
    Value di = get_di(run);
    Value service(key::i18n);
    bool has;
    if (di.is_object() && arr_has.kept_by(di.z())) {
        // The container keeps Qon\Arr's own has: its entry is the answer.
        zval* table = arr_data.slot(di.obj());
        has = table && Z_TYPE_P(table) == IS_ARRAY && zend_hash_find(Z_ARRVAL_P(table), key::i18n);
    } else {
        has = call(di, "has", service).truthy();
    }
    if (!has) return std::nullopt;
    di = get_di(run);
    if (di_keeps_get(di.z())) {
        Value result;
        di_get(di.z(), key::i18n, nullptr, result.z());
        check();
        return result;
    }
    return call(di, "get", service);
}

Value translate(const Value& i18n, const Value& text) {
    // A null text is the empty string, as the string parameter takes it,
    // without the deprecation that passing null raises.
    return call(i18n, "translate", text.is_null() ? Value(std::string_view()) : text);
}

namespace {

// One key of a fill and its value's string form.
struct FillEntry {
    const char* key;
    size_t key_len;
    const char* value;
    size_t value_len;
};

// The keys of one fill with their values' string forms; a value that is no
// string is converted once and held here.
struct FillMap {
    static constexpr size_t capacity = 8;
    FillEntry entries[capacity];
    size_t count = 0;
    zval held[capacity];
    size_t n_held = 0;

    FillMap() = default;
    FillMap(const FillMap&) = delete;
    FillMap& operator=(const FillMap&) = delete;
    ~FillMap() {
        for (size_t i = 0; i < n_held; ++i) zval_ptr_dtor(&held[i]);
    }

    void add(const Pair& p) {
        if (p.key.empty() || count == capacity) return;
        zend_string* str;
        if (p.value.is_string()) {
            str = Z_STR_P(p.value.z());
        } else {
            Value v = p.value.to_string();
            check();
            ZVAL_COPY(&held[n_held], v.z());
            str = Z_STR(held[n_held++]);
        }
        entries[count++] = FillEntry{p.key.data(), p.key.size(), ZSTR_VAL(str), ZSTR_LEN(str)};
    }
};

// Whether n bytes at a and b are the same: keys are short, so they are
// compared in place, four bytes at a time.
inline bool same_bytes(const char* a, const char* b, size_t n) {
    for (; n >= 4; a += 4, b += 4, n -= 4) {
        uint32_t x, y;
        memcpy(&x, a, 4);
        memcpy(&y, b, 4);
        if (x != y) return false;
    }
    for (; n > 0; ++a, ++b, --n) {
        if (*a != *b) return false;
    }
    return true;
}

// The longest key at position i of s, if any.
inline const FillEntry* longest_key(const char* s, size_t len, size_t i, const FillEntry* map, size_t count) {
    const FillEntry* best = nullptr;
    const size_t left = len - i;
    const char c = s[i];
    for (size_t k = 0; k < count; ++k) {
        const FillEntry& m = map[k];
        if (m.key[0] != c || m.key_len > left || (best && m.key_len <= best->key_len)) continue;
        if (same_bytes(s + i + 1, m.key + 1, m.key_len - 1)) best = &m;
    }
    return best;
}

// The fill of a text with many placeholders, position by position.
Value fill_long(const Value& text, const FillEntry* map, size_t count) {
    const char* s = Z_STRVAL_P(text.z());
    size_t len = Z_STRLEN_P(text.z());
    smart_str out = {};
    size_t copied = 0;
    for (size_t i = 0; i < len;) {
        const FillEntry* m = longest_key(s, len, i, map, count);
        if (!m) {
            ++i;
            continue;
        }
        smart_str_appendl(&out, s + copied, i - copied);
        smart_str_appendl(&out, m->value, m->value_len);
        i += m->key_len;
        copied = i;
    }
    smart_str_appendl(&out, s + copied, len - copied);
    smart_str_0(&out);
    return Value::adopt_str(out.s);
}

// Where the keys of a fill meet a text: the places, in order, and the key
// at each (an index into the fill's keys).
struct FillHits {
    static constexpr size_t capacity = 16;
    struct Hit {
        uint32_t at;
        uint32_t entry;
    };
    Hit hits[capacity];
    size_t count = 0;
};

// Finds the hits of the keys in s in one pass; false when there are more
// than FillHits holds (or the text is too long to place them).
bool scan(const char* s, size_t len, const FillMap& fm, FillHits& out) {
    const FillEntry* map = fm.entries;
    const size_t count = fm.count;
    if (len > UINT32_MAX) return false;
    bool one_start = true;
    for (size_t k = 1; k < count; ++k) one_start = one_start && map[k].key[0] == map[0].key[0];
    const char first = map[0].key[0];
    out.count = 0;
    for (size_t i = 0; i < len;) {
        if (one_start) {
            const void* at = memchr(s + i, first, len - i);
            if (!at) break;
            i = static_cast<size_t>(static_cast<const char*>(at) - s);
        }
        const FillEntry* m = longest_key(s, len, i, map, count);
        if (!m) {
            ++i;
            continue;
        }
        if (out.count == FillHits::capacity) return false;
        out.hits[out.count++] = FillHits::Hit{static_cast<uint32_t>(i), static_cast<uint32_t>(m - map)};
        i += m->key_len;
    }
    return true;
}

#ifndef ZTS
// The hits of the keys in the default messages, found once for the
// process: those texts live as long as the module and never change, so
// their address names them.  A plan holds for the same keys in the same
// order; it keeps copies of them (short ones only) to compare with.
struct FillPlan {
    static constexpr size_t key_room = 16;
    const zend_string* text = nullptr;
    size_t n_keys = 0;
    size_t key_lens[FillMap::capacity];
    char keys[FillMap::capacity][key_room];
    FillHits hits;

    static bool can_keep(const FillMap& fm) {
        for (size_t k = 0; k < fm.count; ++k) {
            if (fm.entries[k].key_len > key_room) return false;
        }
        return true;
    }
    void keep(const zend_string* t, const FillMap& fm, const FillHits& found) {
        text = t;
        n_keys = fm.count;
        for (size_t k = 0; k < fm.count; ++k) {
            key_lens[k] = fm.entries[k].key_len;
            memcpy(keys[k], fm.entries[k].key, fm.entries[k].key_len);
        }
        hits = found;
    }
    bool fits(const zend_string* t, const FillMap& fm) const {
        if (text != t || n_keys != fm.count) return false;
        for (size_t k = 0; k < n_keys; ++k) {
            const FillEntry& e = fm.entries[k];
            if (key_lens[k] != e.key_len || !same_bytes(keys[k], e.key, e.key_len)) return false;
        }
        return true;
    }
};
// Open addressing over the text and its last key, four slots probed in
// turn: a few dozen plans at most, and two that share a home slot keep
// theirs.
constexpr size_t plan_slots = 128;
FillPlan plans[plan_slots];

// The plan for this text and these keys, or null with `free` the slot a
// new plan takes.
const FillPlan* find_plan(const zend_string* text, const FillMap& fm, FillPlan*& free) {
    uintptr_t h = reinterpret_cast<uintptr_t>(text) ^ (reinterpret_cast<uintptr_t>(fm.entries[fm.count - 1].key) << 3);
    size_t at = (h * UINT64_C(0x9E3779B97F4A7C15)) >> 57;
    free = nullptr;
    for (size_t probe = 0; probe < 4; ++probe) {
        FillPlan& slot = plans[(at + probe) & (plan_slots - 1)];
        if (slot.fits(text, fm)) return &slot;
        if (!free && !slot.text) free = &slot;
    }
    if (!free) free = &plans[at & (plan_slots - 1)];
    return nullptr;
}
#endif

Value fill_text(Value&& text, const FillMap& fm) {
    const FillEntry* map = fm.entries;
    if (fm.count == 0) return std::move(text);
    zend_string* str = Z_STR_P(text.z());
    const char* s = ZSTR_VAL(str);
    const size_t len = ZSTR_LEN(str);
    FillHits found;
    const FillHits* hits = &found;
#ifndef ZTS
    FillPlan* plan = nullptr;
    if (ZSTR_IS_INTERNED(str) && (GC_FLAGS(str) & IS_STR_PERMANENT)) {
        if (const FillPlan* known = find_plan(str, fm, plan)) {
            hits = &known->hits;
            plan = nullptr;
        } else if (!FillPlan::can_keep(fm) || !is_default_message(str)) {
            plan = nullptr;
        }
    }
    if (hits == &found) {
        if (!scan(s, len, fm, found)) return fill_long(text, map, fm.count);
        if (plan) plan->keep(str, fm, found);
    }
#else
    if (!scan(s, len, fm, found)) return fill_long(text, map, fm.count);
#endif
    if (hits->count == 0) return std::move(text);
    size_t out_len = len;
    for (size_t h = 0; h < hits->count; ++h) {
        const FillEntry& m = map[hits->hits[h].entry];
        out_len = out_len - m.key_len + m.value_len;
    }
    zend_string* out = zend_string_alloc(out_len, 0);
    char* to = ZSTR_VAL(out);
    size_t copied = 0;
    for (size_t h = 0; h < hits->count; ++h) {
        const FillHits::Hit& hit = hits->hits[h];
        const FillEntry& m = map[hit.entry];
        memcpy(to, s + copied, hit.at - copied);
        to += hit.at - copied;
        memcpy(to, m.value, m.value_len);
        to += m.value_len;
        copied = hit.at + m.key_len;
    }
    memcpy(to, s + copied, len - copied);
    to += len - copied;
    *to = '\0';
    return Value::adopt_str(out);
}

}  // namespace

Value fill(const Value& message, const Pairs& pairs) {
    Value text = text_of(message);
    check();
    FillMap map;
    for (const Pair& p : pairs) map.add(p);
    return fill_text(std::move(text), map);
}

Value fill(const Value& message, const Pair& first, const Pairs& pairs) {
    Value text = text_of(message);
    check();
    FillMap map;
    map.add(first);
    for (const Pair& p : pairs) map.add(p);
    return fill_text(std::move(text), map);
}

bool report(zval* run, zend_string* field, const Value& message, const Pairs& pairs) {
    add_message(run, field, fill(message, pairs));
    return false;
}

bool fail_with_label(zval* self, zval* run, zend_string* field, Value label, zend_string* type, const Pairs& extra,
                     zend_string* option) {
    Value message = message_of(self, run, option, type);
    if (auto i18n = translator(run)) {
        label = translate(*i18n, label);
        message = translate(*i18n, message);
    }
    add_message(run, field, fill(message, Pair{":field", std::move(label)}, extra));
    return false;
}

bool fail(zval* self, zval* run, zend_string* field, zend_string* type, const Pairs& extra, zend_string* option) {
    return fail_with_label(self, run, field, label_of(self, run, field), type, extra, option);
}

bool check_companions(zval* self, zval* run, zend_string* field, bool together) {
    if (is_empty(get_value(run, field))) return true;
    Value fields = list_of(self, key::fields, "Fields must be an array");
    std::vector<Value> named;
    each(fields.z(), [&](const Value&, const Value& name) {
        if (is_empty(get_value(run, name)) == together) named.push_back(name);
        return true;
    });
    if (named.empty()) return true;
    Value label = label_of(self, run, field);
    Value message = message_of(self, run, key::message, together ? key::with : key::without);
    if (auto i18n = translator(run)) {
        label = translate(*i18n, label);
        message = translate(*i18n, message);
        for (Value& name : named) name = translate(*i18n, name);
    }
    Value list = Value::array(named.size());
    for (const Value& name : named) append(list.arr_for_write(), name);
    return report(run, field, message, {{":field", label}, {":fields", join(list)}});
}

Value join(const Value& list) {
    smart_str out = {};
    // Released when a string form throws.
    struct Release {
        smart_str& s;
        ~Release() { smart_str_free(&s); }
    } release{out};
    bool first = true;
    auto add = [&](const zval* item) {
        if (!first) smart_str_appendl(&out, ", ", 2);
        first = false;
        if (Z_TYPE_P(item) == IS_STRING) {
            smart_str_appendl(&out, Z_STRVAL_P(item), Z_STRLEN_P(item));
            return;
        }
        Value s = Value(item).to_string();
        check();
        smart_str_appendl(&out, Z_STRVAL_P(s.z()), Z_STRLEN_P(s.z()));
    };
    if (list.is_array()) {
        // Held: a string form may run code (__toString) that changes the
        // array the list came from.
        Value held = list;
        zval* item;
        ZEND_HASH_FOREACH_VAL(held.arr(), item) {
            ZVAL_DEREF(item);
            if (Z_TYPE_P(item) == IS_STRING) {
                add(item);
            } else {
                Value copy(item);
                add(copy.z());
            }
        }
        ZEND_HASH_FOREACH_END();
    } else {
        each(list.z(), [&](const Value&, const Value& item) {
            add(item.z());
            return true;
        });
    }
    if (!out.s) return Value(std::string_view());
    smart_str_0(&out);
    zend_string* joined = out.s;
    out.s = nullptr;
    return Value::adopt_str(joined);
}

}  // namespace qon::validation

QON_METHOD(Qon_Validation_Validator, __construct) {
    zval* options = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY(options)
    ZEND_PARSE_PARAMETERS_END();
    qon::set_prop(Z_OBJ_P(ZEND_THIS), qon::names::options, options ? Value(options) : Value::array());
}

QON_METHOD(Qon_Validation_Validator, has) {
    zval* key;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(key)
    ZEND_PARSE_PARAMETERS_END();
    HashTable* ht = options_of(ZEND_THIS);
    RETURN_BOOL(ht && qon::find(ht, key) != nullptr);
}

QON_METHOD(Qon_Validation_Validator, get) {
    zval* key;
    zval* default_value = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        Z_PARAM_ZVAL(key)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(default_value)
    ZEND_PARSE_PARAMETERS_END();
    HashTable* ht = options_of(ZEND_THIS);
    if (zval* found = ht ? qon::find(ht, key) : nullptr) RETURN_COPY_DEREF(found);
    if (default_value) RETURN_COPY(default_value);
}

QON_METHOD(Qon_Validation_Validator, set) {
    zval* key;
    zval* value;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_ZVAL(key)
        Z_PARAM_ZVAL(value)
    ZEND_PARSE_PARAMETERS_END();
    Value held(value);
    qon::store(p_options.array_for_write(Z_OBJ_P(ZEND_THIS)), key, held);
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Validation_Validator, getOptions) {
    zval* keys = nullptr;
    zval* options = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(keys)
        Z_PARAM_ARRAY(options)
    ZEND_PARSE_PARAMETERS_END();
    get_options_body(ZEND_THIS, keys ? Value(keys) : Value(static_cast<zend_long>(0)),
                    options ? Value(options) : Value::array())
        .ret(return_value);
}

namespace qon {

QON_CLASS(Validation_Validator) {
    zend_class_entry* c = ce::Validation_Validator;
    p_options.init(c, names::options);
    own_has.init(c, "has");
    own_get.init(c, "get");
    own_get_options.init(c, "getOptions");
#define QON_VALIDATION_KEY(id, text) validation::key::id = zend_new_interned_string(zend_string_init(text, sizeof(text) - 1, 1));
    QON_VALIDATION_KEYS(QON_VALIDATION_KEY)
#undef QON_VALIDATION_KEY
    c->create_object = create_validator;
    on_request_end(forget_classes);
}

}  // namespace qon
