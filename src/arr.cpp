// Qon\Arr: the key/value container over the protected array `data`.
//
// has/get/set/remove/getData/setData/clear/__construct work on `data`
// directly; every other method reaches the container's methods by name, so
// that a subclass overriding one of them (Session, Config\Env, Di, ...)
// changes every operation built on it.
#include "support/qon.h"
#include "support/filtered.h"
#include "support/own.h"
#include "support/pending.h"
#include "support/services.h"
#include "arr_arginfo.h"

namespace {

uint32_t data_offset = 0;

// The container's own has/get/set, for the array and property syntax that
// reaches them by name.
qon::OwnMethod own_has, own_get, own_set, own_to_array;

// A ?string key parameter as an array key: null stands for "".
zend_string* key_str(zend_string* key) { return key ? key : ZSTR_EMPTY_ALLOC(); }

// The entry under a string key, with PHP's numeric-string rule (the
// key-exists test: an entry holding null counts).  Keys passed in by the
// engine carry their hash, so this is one probe.
zval* entry(HashTable* ht, zend_string* key) {
    zval* found = zend_symtable_find(ht, key);
    if (found && Z_TYPE_P(found) == IS_INDIRECT) found = Z_INDIRECT_P(found);
    if (found && Z_TYPE_P(found) == IS_UNDEF) return nullptr;
    return found;
}

// The `data` slot of a container (null when unset).
zval* data_slot(zval* self) {
    zval* slot = OBJ_PROP(Z_OBJ_P(self), data_offset);
    if (Z_TYPE_P(slot) == IS_UNDEF) ZVAL_NULL(slot);
    ZVAL_DEREF(slot);
    return slot;
}

HashTable* data_read(zval* self) {
    zval* slot = data_slot(self);
    return Z_TYPE_P(slot) == IS_ARRAY ? Z_ARRVAL_P(slot) : nullptr;
}

// Stores a new value into `data` itself.  An application may have bound
// `data` by reference to a typed property, whose type then holds.
void data_replace(zval* self, const zval* value) {
    zval* slot = OBJ_PROP(Z_OBJ_P(self), data_offset);
    if (Z_TYPE_P(slot) == IS_UNDEF) ZVAL_NULL(slot);
    qon::assign_to(slot, value);
}

// `data` separated for writing; a non-array is replaced by an empty array.
HashTable* data_write(zval* self) {
    zval* slot = data_slot(self);
    if (Z_TYPE_P(slot) != IS_ARRAY) {
        qon::Value empty = qon::Value::array();
        data_replace(self, empty.z());
        slot = data_slot(self);
    }
    SEPARATE_ARRAY(slot);
    return Z_ARRVAL_P(slot);
}

// A ?string key parameter: null stands for the empty string.
qon::Value key_value(zend_string* key) {
    return key ? qon::Value(key) : qon::Value(std::string_view());
}

}  // namespace

QON_METHOD(Qon_Arr, getData) {
    ZEND_PARSE_PARAMETERS_NONE();
    RETURN_COPY(data_slot(ZEND_THIS));
}

QON_METHOD(Qon_Arr, __construct) {
    zval* data = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY(data)
    ZEND_PARSE_PARAMETERS_END();
    if (data) {
        data_replace(ZEND_THIS, data);
    } else {
        // Held by a Value: a typed reference that refuses it throws past here.
        qon::Value empty = qon::Value::array();
        data_replace(ZEND_THIS, empty.z());
    }
}

QON_METHOD(Qon_Arr, has) {
    zend_string* key;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_STR_OR_NULL(key)
    ZEND_PARSE_PARAMETERS_END();
    HashTable* data = data_read(ZEND_THIS);
    RETURN_BOOL(data && entry(data, key_str(key)));
}

QON_METHOD(Qon_Arr, get) {
    zend_string* key;
    zval* default_value = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        Z_PARAM_STR_OR_NULL(key)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(default_value)
    ZEND_PARSE_PARAMETERS_END();
    HashTable* data = data_read(ZEND_THIS);
    zval* found = data ? entry(data, key_str(key)) : nullptr;
    if (found) RETURN_COPY_DEREF(found);
    if (default_value) RETURN_COPY(default_value);
}

QON_METHOD(Qon_Arr, set) {
    zend_string* key;
    zval* value;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_STR_OR_NULL(key)
        Z_PARAM_ZVAL(value)
    ZEND_PARSE_PARAMETERS_END();
    HashTable* data = data_write(ZEND_THIS);
    zval copy;
    ZVAL_COPY_DEREF(&copy, value);
    zend_symtable_update(data, key_str(key), &copy);
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Arr, merge) {
    zval* data;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ARRAY(data)
    ZEND_PARSE_PARAMETERS_END();
    qon::each(data, [&](const qon::Value& key, const qon::Value& value) {
        qon::call(ZEND_THIS, "set", key, value);
        return true;
    });
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Arr, replace) {
    zval* data;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ARRAY(data)
    ZEND_PARSE_PARAMETERS_END();
    qon::call(ZEND_THIS, "merge", data).ret(return_value);
}

QON_METHOD(Qon_Arr, all) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::call(ZEND_THIS, "getData").ret(return_value);
}

QON_METHOD(Qon_Arr, only) {
    zval* keys;
    bool strict = true;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        Z_PARAM_ARRAY(keys)
        Z_PARAM_OPTIONAL
        Z_PARAM_BOOL(strict)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value result = qon::Value::array();
    qon::each(keys, [&](const qon::Value&, const qon::Value& key) {
        if (strict && !qon::call(ZEND_THIS, "has", key).truthy()) return true;
        qon::store(result.arr_for_write(), key.z(), qon::call(ZEND_THIS, "get", key));
        return true;
    });
    std::move(result).ret(return_value);
}

QON_METHOD(Qon_Arr, getValue) {
    zend_string* key;
    zval* filters = nullptr;
    zval* default_value = nullptr;
    bool allow_empty = false;
    ZEND_PARSE_PARAMETERS_START(1, 4)
        Z_PARAM_STR_OR_NULL(key)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(filters)
        Z_PARAM_ZVAL(default_value)
        Z_PARAM_BOOL(allow_empty)
    ZEND_PARSE_PARAMETERS_END();
    qon::filtered_read(ZEND_THIS, key_value(key), filters, qon::Value(default_value), allow_empty).ret(return_value);
}

QON_METHOD(Qon_Arr, setData) {
    zval* data = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY(data)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value value = data ? qon::Value(data) : qon::Value::array();
    data_replace(ZEND_THIS, value.z());
}

QON_METHOD(Qon_Arr, keys) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::Value data = qon::call(ZEND_THIS, "getData");
    if (!data.is_array()) return;
    array_init_size(return_value, zend_hash_num_elements(data.arr()));
    zend_string* skey;
    zend_ulong ikey;
    ZEND_HASH_FOREACH_KEY(data.arr(), ikey, skey) {
        if (skey) {
            add_next_index_str(return_value, zend_string_copy(skey));
        } else {
            add_next_index_long(return_value, static_cast<zend_long>(ikey));
        }
    }
    ZEND_HASH_FOREACH_END();
}

QON_METHOD(Qon_Arr, remove) {
    zend_string* key;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_STR_OR_NULL(key)
    ZEND_PARSE_PARAMETERS_END();
    if (data_read(ZEND_THIS)) {
        zend_symtable_del(data_write(ZEND_THIS), key ? key : ZSTR_EMPTY_ALLOC());
    }
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Arr, clear) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::Value empty = qon::Value::array();
    data_replace(ZEND_THIS, empty.z());
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Arr, count) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::Value data = qon::call(ZEND_THIS, "getData");
    RETURN_LONG(data.is_array() ? zend_hash_num_elements(data.arr()) : 0);
}

QON_METHOD(Qon_Arr, getIterator) {
    ZEND_PARSE_PARAMETERS_NONE();
    zend_class_entry* iterator = qon::find_class_lc("arrayiterator");
    if (!iterator) {
        zend_error(E_ERROR, "Class '%s' not found", "arrayiterator");
        return;
    }
    qon::Value data = qon::call(ZEND_THIS, "getData");
    object_init_ex(return_value, iterator);
    qon::call(return_value, "__construct", data);
}

namespace {

// One step of a path walk: the segment as a key, with strings of digits
// read as the integer they spell.  Digits beyond the integer range spell no
// integer and stay the string key, as in any PHP array (saturating them
// would read the entry under the largest integer instead).
qon::Value segment_key(const zval* segment) {
    if (Z_TYPE_P(segment) == IS_STRING && Z_STRLEN_P(segment) > 0) {
        const char* s = Z_STRVAL_P(segment);
        size_t n = Z_STRLEN_P(segment);
        bool digits = true;
        for (size_t i = 0; i < n && digits; ++i) digits = s[i] >= '0' && s[i] <= '9';
        if (digits) {
            size_t first = 0;
            while (first + 1 < n && s[first] == '0') ++first;
            std::string_view significant(s + first, n - first);
            constexpr std::string_view max = ZEND_LONG_MAX == INT64_MAX ? "9223372036854775807" : "2147483647";
            if (significant.size() < max.size() || (significant.size() == max.size() && significant <= max)) {
                return qon::Value(static_cast<zend_long>(ZEND_STRTOL(s, nullptr, 10)));
            }
        }
    }
    return qon::Value(segment);
}

// Follows the segments from `index` on through `data` (getPath steps 6 to
// 10).  Returns true when the walk ends, with its value in `result`; false
// at a wildcard, with `data` the level it spans and `index` past it.
bool follow(qon::Value& data, size_t& index, const std::vector<qon::Value>& segments, const qon::Value& fallback,
            qon::Value& result) {
    for (;;) {
        qon::Value key = index < segments.size() ? segment_key(segments[index].z()) : qon::Value();
        ++index;
        zval* entry = data.is_array() ? qon::find(data.arr(), key.z()) : nullptr;
        if (entry) {
            if (index >= segments.size()) {
                result = qon::Value(entry);
                return true;
            }
            ZVAL_DEREF(entry);
            if (Z_TYPE_P(entry) != IS_ARRAY) {
                result = fallback;
                return true;
            }
            data = qon::Value(entry);
            continue;
        }
        if (!key.is_string() || key.sv() != "*") {
            result = fallback;
            return true;
        }
        return false;
    }
}

// One wildcard being expanded: the array values of its level, each walked
// with the segments after it, the truthy results collected in `list`.
struct Wildcard {
    qon::Value level;
    HashPosition pos;
    size_t index;
    qon::Value list;
    qon::Value fallback;  // the caller's default at the outermost wildcard, null within
};

Wildcard open_wildcard(qon::Value level, size_t index, const qon::Value& fallback) {
    if (!level.is_array()) {
        // Only the container's own data can be something else: its values,
        // walked as foreach would (an Iterator, or the error of a value that
        // cannot be walked).
        qon::Value values = qon::Value::array();
        qon::each(level.z(), [&](const qon::Value&, const qon::Value& value) {
            qon::append(values.arr_for_write(), value);
            return true;
        });
        level = std::move(values);
    }
    Wildcard w{std::move(level), 0, index, qon::Value::array(), fallback};
    zend_hash_internal_pointer_reset_ex(w.level.arr(), &w.pos);
    return w;
}

// getPath steps 6 to 12 for `data`.  A wildcard walks every array value of
// its level with the segments after it, as getPath of a plain Qon\Arr over
// that value would; wildcards within wildcards are kept on a stack of their
// own and the segments are never copied, so long paths take linear time and
// no C stack.
qon::Value walk(qon::Value data, const std::vector<qon::Value>& segments, const qon::Value& fallback) {
    size_t index = 0;
    qon::Value result;
    if (follow(data, index, segments, fallback, result)) return result;
    std::vector<Wildcard> stack;
    stack.push_back(open_wildcard(std::move(data), index, fallback));
    for (;;) {
        Wildcard& top = stack.back();
        zval* element = zend_hash_get_current_data_ex(top.level.arr(), &top.pos);
        if (element) {
            zend_hash_move_forward_ex(top.level.arr(), &top.pos);
            ZVAL_DEREF(element);
            if (Z_TYPE_P(element) != IS_ARRAY) continue;
            qon::Value inner(element);
            size_t at = top.index;
            qon::Value found;
            if (!follow(inner, at, segments, qon::Value(), found)) {
                // `top` is not used after this: push_back may move it.
                stack.push_back(open_wildcard(std::move(inner), at, qon::Value()));
                continue;
            }
            if (found.truthy()) qon::append(top.list.arr_for_write(), found);
            continue;
        }
        qon::Value done = zend_hash_num_elements(top.list.arr()) > 0 ? std::move(top.list) : std::move(top.fallback);
        stack.pop_back();
        if (stack.empty()) return done;
        if (done.truthy()) qon::append(stack.back().list.arr_for_write(), done);
    }
}

}  // namespace

QON_METHOD(Qon_Arr, getPath) {
    zval* path;
    zval* default_value = nullptr;
    zend_string* delimiter = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 3)
        Z_PARAM_ZVAL(path)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(default_value)
        Z_PARAM_STR(delimiter)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value fallback(default_value);
    qon::Value data = qon::call(ZEND_THIS, "getData");
    std::vector<qon::Value> segments;
    ZVAL_DEREF(path);
    if (Z_TYPE_P(path) == IS_ARRAY) {
        zval* segment;
        ZEND_HASH_FOREACH_VAL(Z_ARRVAL_P(path), segment) { segments.emplace_back(segment); }
        ZEND_HASH_FOREACH_END();
    } else {
        // The whole path as one key first, untrimmed.
        if (Z_TYPE_P(path) == IS_DOUBLE || Z_TYPE_P(path) == IS_TRUE || Z_TYPE_P(path) == IS_FALSE) {
            zend_error(E_WARNING, "The key should be either a string or an integer");
            qon::check();
        } else if (data.is_array() && (Z_TYPE_P(path) == IS_STRING || Z_TYPE_P(path) == IS_LONG || Z_TYPE_P(path) == IS_NULL)) {
            if (zval* whole = qon::find(data.arr(), path)) RETURN_COPY_DEREF(whole);
        }
        std::string_view delim = delimiter ? qon::sv(delimiter) : std::string_view(".");
        std::string left = "{" + std::string(delim) + "} ";
        std::string right = "{" + std::string(delim) + "} *";
        qon::Value text = qon::Value(path).to_string();
        qon::check();
        text = qon::call_function("ltrim", text, qon::Value(left));
        text = qon::call_function("rtrim", text, qon::Value(right));
        std::string_view rest = text.sv();
        if (delim.empty()) {
            segments.emplace_back(rest);
        } else {
            for (;;) {
                size_t at = rest.find(delim);
                if (at == std::string_view::npos) { segments.emplace_back(rest); break; }
                segments.emplace_back(rest.substr(0, at));
                rest.remove_prefix(at + delim.size());
            }
        }
    }
    walk(std::move(data), segments, fallback).ret(return_value);
}

namespace {

// One container of a toArray walk: the entries of its getData(), read in
// order, and the array built from them.
struct Level {
    qon::Value object;     // the container, pending while it is converted
    qon::Value data;       // an array, or an Iterator walked by its methods
    HashPosition pos = 0;  // the next entry of an array
    bool started = false;  // an Iterator has been rewound
    qon::Value out;
    qon::Value key;        // where `out` goes in the level below
};

// The next entry of a level; false when its entries are done.
bool next_entry(Level& level, qon::Value& key, qon::Value& value) {
    if (level.data.is_array()) {
        HashTable* ht = level.data.arr();
        zval* found = zend_hash_get_current_data_ex(ht, &level.pos);
        if (!found) return false;
        zend_hash_get_current_key_zval_ex(ht, key.z(), &level.pos);
        value = qon::Value(found);
        zend_hash_move_forward_ex(ht, &level.pos);
        return true;
    }
    // rewind, then valid/current/key and next after each entry, as foreach
    // walks an Iterator.
    qon::call(level.data, level.started ? "next" : "rewind");
    level.started = true;
    if (!qon::call(level.data, "valid").truthy()) return false;
    value = qon::call(level.data, "current");
    key = qon::call(level.data, "key");
    return true;
}

// A level for a container: its getData(), which must be iterable.
Level open_level(const qon::Value& object, qon::Value key) {
    Level level;
    level.object = object;
    level.data = qon::call(object, "getData");
    if (!level.data.is_array() && !level.data.instance_of(zend_ce_iterator)) qon::raise_not_iterable();
    if (level.data.is_array()) zend_hash_internal_pointer_reset_ex(level.data.arr(), &level.pos);
    level.out = qon::Value::array();
    level.key = std::move(key);
    return level;
}

}  // namespace

// Entries that are objects with a toArray method are converted by it.
// Containers that keep this toArray are walked here, on a stack of levels
// rather than the C stack, so deep trees convert.  A container whose
// conversion is under way (the object itself, an enclosing container, or
// one an application's toArray is converting) is left in place as the
// object, so a container that holds itself ends.
QON_METHOD(Qon_Arr, toArray) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::Pending& pending = qon::pending_arrays();
    std::vector<Level> stack;
    // Each level on the stack is pending; those still open when an
    // exception leaves stop being so.
    struct Unwind {
        std::vector<Level>& stack;
        qon::Pending& pending;
        ~Unwind() {
            for (auto it = stack.rbegin(); it != stack.rend(); ++it) pending.remove(it->object.obj());
        }
    } unwind{stack, pending};
    stack.push_back(open_level(qon::Value(ZEND_THIS), qon::Value()));
    pending.add(Z_OBJ_P(ZEND_THIS));
    for (;;) {
        qon::Value key, value;
        if (!next_entry(stack.back(), key, value)) {
            Level done = std::move(stack.back());
            stack.pop_back();
            pending.remove(done.object.obj());
            if (stack.empty()) {
                std::move(done.out).ret(return_value);
                return;
            }
            qon::store(stack.back().out.arr_for_write(), done.key.z(), done.out);
            continue;
        }
        if (value.is_object() && qon::has_method(value.z(), "toArray") && !pending.has(value.obj())) {
            if (own_to_array.kept_by(value.z())) {
                stack.push_back(open_level(value, std::move(key)));
                pending.add(value.obj());
                continue;
            }
            qon::PendingScope converting(pending, value.obj());
            value = qon::call(value, "toArray");
        }
        qon::store(stack.back().out.arr_for_write(), key.z(), value);
    }
}

namespace {
// Offsets and magic-property names go to the string-keyed methods; null
// stands for the empty-string key (so $arr[] = $v stores under "").
qon::Value offset_key(zval* offset) {
    ZVAL_DEREF(offset);
    return Z_TYPE_P(offset) == IS_NULL ? qon::Value(std::string_view()) : qon::Value(offset);
}

// Array and property syntax reach has/get/set by name.  When the class keeps
// Qon\Arr's own method (or Qon\Di's own get/set), the call is skipped and
// the method's work is done here.  Only offsets that the method's string
// parameter takes without a conversion of its own take this path: strings,
// null (as ""), and integers as their decimal text; every other type still
// meets the method's parameter parsing (and its errors).  The result holds
// no string for those.
qon::Value plain_key(zval* offset) {
    ZVAL_DEREF(offset);
    switch (Z_TYPE_P(offset)) {
        case IS_STRING: return qon::Value(Z_STR_P(offset));
        case IS_NULL: return qon::Value(ZSTR_EMPTY_ALLOC());
        case IS_LONG: return qon::Value::adopt_str(zend_long_to_str(Z_LVAL_P(offset)));
        default: return qon::Value();
    }
}

bool arr_has(zval* self, zend_string* key) {
    HashTable* data = data_read(self);
    return data && entry(data, key);
}

void arr_get(zval* self, zend_string* key, zval* return_value) {
    HashTable* data = data_read(self);
    zval* found = data ? entry(data, key) : nullptr;
    if (found) RETURN_COPY_DEREF(found);
}

void arr_set(zval* self, zend_string* key, zval* value) {
    HashTable* data = data_write(self);
    zval copy;
    ZVAL_COPY_DEREF(&copy, value);
    zend_symtable_update(data, key, &copy);
}

// has(key) as a call by name would give it.
bool route_has(zval* self, zend_string* key) {
    if (own_has.kept_by(self)) return arr_has(self, key);
    return qon::call(self, "has", qon::Value(key)).truthy();
}

// get(key), with one argument, as a call by name would give it.
void route_get(zval* self, zend_string* key, zval* return_value) {
    if (Z_OBJCE_P(self) == qon::ce::Di) return qon::di_get(self, key, nullptr, return_value);
    if (own_get.kept_by(self)) return arr_get(self, key, return_value);
    if (qon::di_keeps_get(self)) return qon::di_get(self, key, nullptr, return_value);
    qon::call(self, "get", qon::Value(key)).ret(return_value);
}

// set(key, value) as a call by name would do it; the result is dropped.
void route_set(zval* self, zend_string* key, zval* value) {
    bool di = Z_OBJCE_P(self) == qon::ce::Di;
    if (!di && own_set.kept_by(self)) return arr_set(self, key, value);
    if (di || qon::di_keeps_set(self)) {
        zval result;
        ZVAL_NULL(&result);
        struct Drop { zval* z; ~Drop() { zval_ptr_dtor(z); } } drop{&result};
        return qon::di_set(self, key, value, &result);
    }
    qon::call(self, "set", qon::Value(key), value);
}

// The object's own property `name`: declared by its class or an ancestor
// (any visibility, not static), or dynamic.  Returns false when it has
// none; otherwise *slot is its value, or nullptr while a declared
// property is unset.
bool own_prop(zend_object* obj, zend_string* name, zval** slot) {
    auto* info = static_cast<zend_property_info*>(zend_hash_find_ptr(&obj->ce->properties_info, name));
    if (info && !(info->flags & ZEND_ACC_STATIC)) {
        zval* z = OBJ_PROP(obj, info->offset);
        *slot = Z_TYPE_P(z) == IS_UNDEF ? nullptr : z;
        return true;
    }
    if (!obj->properties) return false;
    zval* z = zend_hash_find(obj->properties, name);
    if (z && Z_TYPE_P(z) == IS_INDIRECT) z = Z_INDIRECT_P(z);
    if (!z || Z_TYPE_P(z) == IS_UNDEF) return false;
    *slot = z;
    return true;
}
}  // namespace

QON_METHOD(Qon_Arr, offsetExists) {
    zval* offset;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(offset)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value key = plain_key(offset);
    if (key.is_string()) RETURN_BOOL(route_has(ZEND_THIS, key.str()));
    RETURN_BOOL(qon::call(ZEND_THIS, "has", offset_key(offset)).truthy());
}

QON_METHOD(Qon_Arr, offsetGet) {
    zval* offset;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(offset)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value key = plain_key(offset);
    if (key.is_string()) return route_get(ZEND_THIS, key.str(), return_value);
    qon::call(ZEND_THIS, "get", offset_key(offset)).ret(return_value);
}

QON_METHOD(Qon_Arr, offsetSet) {
    zval* offset;
    zval* value;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_ZVAL(offset)
        Z_PARAM_ZVAL(value)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value key = plain_key(offset);
    if (key.is_string()) return route_set(ZEND_THIS, key.str(), value);
    qon::call(ZEND_THIS, "set", offset_key(offset), value);
}

QON_METHOD(Qon_Arr, offsetUnset) {
    zval* offset;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(offset)
    ZEND_PARSE_PARAMETERS_END();
    qon::call(ZEND_THIS, "remove", offset_key(offset));
}

QON_METHOD(Qon_Arr, __isset) {
    zend_string* key;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_STR_OR_NULL(key)
    ZEND_PARSE_PARAMETERS_END();
    RETURN_BOOL(route_has(ZEND_THIS, key_str(key)));
}

QON_METHOD(Qon_Arr, __get) {
    zval* key;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(key)
    ZEND_PARSE_PARAMETERS_END();
    ZVAL_DEREF(key);
    zval* slot = nullptr;
    if (Z_TYPE_P(key) == IS_STRING && own_prop(Z_OBJ_P(ZEND_THIS), Z_STR_P(key), &slot)) {
        if (slot) RETURN_COPY_DEREF(slot);
        return;
    }
    qon::Value name = plain_key(key);
    if (name.is_string()) return route_get(ZEND_THIS, name.str(), return_value);
    qon::call(ZEND_THIS, "get", offset_key(key)).ret(return_value);
}

QON_METHOD(Qon_Arr, __set) {
    zend_string* key;
    zval* value;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_STR_OR_NULL(key)
        Z_PARAM_ZVAL(value)
    ZEND_PARSE_PARAMETERS_END();
    zval* slot = nullptr;
    if (key && own_prop(Z_OBJ_P(ZEND_THIS), key, &slot)) {
        qon::set_prop(Z_OBJ_P(ZEND_THIS), qon::sv(key), value);
        return;
    }
    route_set(ZEND_THIS, key_str(key), value);
}

QON_METHOD(Qon_Arr, __unset) {
    zval* key;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(key)
    ZEND_PARSE_PARAMETERS_END();
    qon::call(ZEND_THIS, "remove", offset_key(key));
}

namespace qon {

zend_class_entry* ce::Arr = nullptr;

bool register_Arr() {
    zend_class_entry* aggregate = find_class_lc("iteratoraggregate");
    if (!aggregate) {
        zend_error(E_CORE_ERROR, "Class '%s' not found", "iteratoraggregate");
        return false;
    }
    ce::Arr = register_class_Qon_Arr(zend_ce_arrayaccess, zend_ce_countable, aggregate);
    if (!registered(ce::Arr, "Qon\\Arr")) return false;
    auto* info = static_cast<zend_property_info*>(zend_hash_str_find_ptr(&ce::Arr->properties_info, "data", 4));
    data_offset = info->offset;
    own_has.init(ce::Arr, "has");
    own_get.init(ce::Arr, "get");
    own_set.init(ce::Arr, "set");
    own_to_array.init(ce::Arr, "toarray");
    array_initialiser(ce::Arr, {"data"});
    return true;
}

}  // namespace qon
