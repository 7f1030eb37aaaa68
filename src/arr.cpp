// Qon\Arr: the key/value container over the protected array `data`.
//
// has/get/set/remove/getData (qon::kv over `data`) and setData/clear/
// __construct work on `data` directly; every other method reaches the container's methods by name, so
// that a subclass overriding one of them (Session, Config\Env, Di, ...)
// changes every operation built on it.
#include <vector>

#include "support/qon.h"
#include "support/filtered.h"
#include "support/pending.h"
#include "di.h"
#include "arr_arginfo.h"

namespace {

// The container's entries.
qon::DeclaredProp data;

// The container's own has/get/set/toArray, for the operations that reach
// them by name.
qon::OwnMethod own_has, own_get, own_set, own_to_array;

qon::PropTable entries(zval* self) { return qon::PropTable(self, data); }

// __construct(array $data = []) and setData(array $data = []): `data` becomes
// the array given.
void replace_entries(INTERNAL_FUNCTION_PARAMETERS) {
    zval* given = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY(given)
    ZEND_PARSE_PARAMETERS_END();
    // No array given: the engine's shared empty array, as a literal []
    // gives it; the first write separates a table of the object's own.
    zval empty;
    ZVAL_EMPTY_ARRAY(&empty);
    data.set(Z_OBJ_P(ZEND_THIS), given ? given : &empty);
}

}  // namespace

QON_STORE_METHODS(Qon_Arr, 2, entries(ZEND_THIS))

QON_METHOD(Qon_Arr, __construct) { replace_entries(INTERNAL_FUNCTION_PARAM_PASSTHRU); }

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
        qon::Value k = qon::string_arg(key);
        if (strict && !qon::call(ZEND_THIS, "has", k).truthy()) return true;
        qon::store(result.arr_for_write(), k.z(), qon::call(ZEND_THIS, "get", k));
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
    qon::filtered_read(ZEND_THIS, qon::Value(qon::key_or_empty(key)), filters, qon::Value(default_value), allow_empty).ret(return_value);
}

QON_METHOD(Qon_Arr, setData) { replace_entries(INTERNAL_FUNCTION_PARAM_PASSTHRU); }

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

QON_METHOD(Qon_Arr, clear) {
    ZEND_PARSE_PARAMETERS_NONE();
    data.set(Z_OBJ_P(ZEND_THIS), qon::Value::array().z());
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Arr, count) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::Value data = qon::call(ZEND_THIS, "getData");
    RETURN_LONG(data.is_array() ? zend_hash_num_elements(data.arr()) : 0);
}

QON_METHOD(Qon_Arr, getIterator) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::Value entries = qon::call(ZEND_THIS, "getData");
    object_init_ex(return_value, spl_ce_ArrayIterator);
    qon::call(return_value, "__construct", entries);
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
        QON_PARAM_STR(delimiter)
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

// has(key), get(key) and set(key, value) as the calls by name give them.
bool has_of(zval* self, zend_string* key) {
    return qon::call_own(self, own_has, [&] { return qon::kv::has(entries(self), key); }, qon::Value(key)).truthy();
}

void get_of(zval* self, zend_string* key, zval* return_value) {
    if (qon::di_keeps_get(self)) return qon::di_get(self, key, nullptr, return_value);
    qon::call_own(
        self, own_get,
        [&] {
            qon::Value found;
            qon::kv::get(entries(self), key, nullptr, found.z());
            return found;
        },
        qon::Value(key))
        .ret(return_value);
}

// The result is dropped.
void set_of(zval* self, zend_string* key, zval* value) {
    if (qon::di_keeps_set(self)) {
        qon::Value result;
        return qon::di_set(self, key, value, result.z());
    }
    qon::call_own(
        self, own_set,
        [&] {
            qon::PropTable table = entries(self);
            qon::kv::set(table, key, value);
        },
        qon::Value(key), value);
}
}  // namespace

QON_METHOD(Qon_Arr, offsetExists) {
    zval* offset;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(offset)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value key = plain_key(offset);
    if (key.is_string()) RETURN_BOOL(has_of(ZEND_THIS, key.str()));
    RETURN_BOOL(qon::call(ZEND_THIS, "has", offset_key(offset)).truthy());
}

QON_METHOD(Qon_Arr, offsetGet) {
    zval* offset;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(offset)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value key = plain_key(offset);
    if (key.is_string()) return get_of(ZEND_THIS, key.str(), return_value);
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
    if (key.is_string()) return set_of(ZEND_THIS, key.str(), value);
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
    RETURN_BOOL(has_of(ZEND_THIS, qon::key_or_empty(key)));
}

QON_METHOD(Qon_Arr, __get) {
    zval* key;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(key)
    ZEND_PARSE_PARAMETERS_END();
    ZVAL_DEREF(key);
    // A property the object has (one the caller may not read) is read as
    // it is.
    if (Z_TYPE_P(key) == IS_STRING && qon::has_prop(Z_OBJ_P(ZEND_THIS), Z_STR_P(key))) {
        if (zval* slot = qon::prop_slot(Z_OBJ_P(ZEND_THIS), Z_STR_P(key))) RETURN_COPY(slot);
        return;
    }
    qon::Value name = plain_key(key);
    if (name.is_string()) return get_of(ZEND_THIS, name.str(), return_value);
    qon::call(ZEND_THIS, "get", offset_key(key)).ret(return_value);
}

QON_METHOD(Qon_Arr, __set) {
    zend_string* key;
    zval* value;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_STR_OR_NULL(key)
        Z_PARAM_ZVAL(value)
    ZEND_PARSE_PARAMETERS_END();
    if (key && qon::has_prop(Z_OBJ_P(ZEND_THIS), key)) {
        qon::set_prop(Z_OBJ_P(ZEND_THIS), key, value);
        return;
    }
    set_of(ZEND_THIS, qon::key_or_empty(key), value);
}

QON_METHOD(Qon_Arr, __unset) {
    zval* key;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(key)
    ZEND_PARSE_PARAMETERS_END();
    qon::call(ZEND_THIS, "remove", offset_key(key));
}

namespace {

// Array and property syntax on a container.  The engine reaches
// offsetGet/offsetSet/offsetExists and __get/__set through its generic call
// path; where the object's class keeps the container's own method, these
// handlers do that method's work directly (the same bodies the methods run),
// and leave everything else to the engine's handlers, which then call the
// methods by name as before.
zend_object_handlers arr_handlers;

qon::OwnMethod own_offset_get, own_offset_set, own_offset_exists, own_magic_get, own_magic_set;

// The engine's recursion guards of __get and __set, kept here as they are
// set by its own handlers, so that a property read while the container's
// __get runs for that name does not come back to it.
#ifdef ZEND_GUARD_PROPERTY_GET
constexpr uint32_t in_get = ZEND_GUARD_PROPERTY_GET, in_set = ZEND_GUARD_PROPERTY_SET;
#else
constexpr uint32_t in_get = 1u << 0, in_set = 1u << 1;
#endif

// The engine keeps the object alive for the calls it makes; so do these.
struct Held {
    zend_object* obj;
    explicit Held(zend_object* o) : obj(o) { GC_ADDREF(obj); }
    ~Held() { OBJ_RELEASE(obj); }
};

zval* read_dimension(zend_object* obj, zval* offset, int type, zval* rv) {
    if (offset && (type == BP_VAR_R || type == BP_VAR_IS) && own_offset_get.kept_by(obj->ce) &&
        (type == BP_VAR_R || own_offset_exists.kept_by(obj->ce))) {
        qon::Value key = plain_key(offset);
        if (key.is_string()) {
            zval self;
            ZVAL_OBJ(&self, obj);
            ZVAL_NULL(rv);
            Held held(obj);
            bool done = qon::at_boundary([&] {
                if (type == BP_VAR_IS && !has_of(&self, key.str())) return;
                get_of(&self, key.str(), rv);
            });
            if (!done) {
                zval_ptr_dtor(rv);
                ZVAL_UNDEF(rv);
                return nullptr;
            }
            return rv;
        }
    }
    return zend_std_read_dimension(obj, offset, type, rv);
}

void write_dimension(zend_object* obj, zval* offset, zval* value) {
    if (own_offset_set.kept_by(obj->ce)) {
        zval null_offset;
        ZVAL_NULL(&null_offset);
        qon::Value key = plain_key(offset ? offset : &null_offset);
        if (key.is_string()) {
            zval self;
            ZVAL_OBJ(&self, obj);
            Held held(obj);
            qon::at_boundary([&] { set_of(&self, key.str(), value); });
            return;
        }
    }
    zend_std_write_dimension(obj, offset, value);
}

int has_dimension(zend_object* obj, zval* offset, int check_empty) {
    if (own_offset_exists.kept_by(obj->ce) && (!check_empty || own_offset_get.kept_by(obj->ce))) {
        qon::Value key = plain_key(offset);
        if (key.is_string()) {
            zval self;
            ZVAL_OBJ(&self, obj);
            Held held(obj);
            bool result = false;
            qon::at_boundary([&] {
                result = has_of(&self, key.str());
                if (result && check_empty) {
                    qon::Value value;
                    get_of(&self, key.str(), value.z());
                    result = value.truthy();
                }
            });
            return result;
        }
    }
    return zend_std_has_dimension(obj, offset, check_empty);
}

// A name the object has no property of (declared or dynamic), which the
// engine would hand to __get / __set.
bool magic_name(zend_object* obj, zend_string* name) {
    if (!(obj->ce->ce_flags & ZEND_ACC_USE_GUARDS)) return false;
    if (ZSTR_LEN(name) > 0 && ZSTR_VAL(name)[0] == '\0') return false;
    if (zend_hash_find(&obj->ce->properties_info, name)) return false;
    return !obj->properties || !zend_hash_find(obj->properties, name);
}

zval* read_property(zend_object* obj, zend_string* name, int type, void** cache_slot, zval* rv) {
    if (type == BP_VAR_R && own_magic_get.kept_by(obj->ce) && magic_name(obj, name)) {
        uint32_t* guard = zend_get_property_guard(obj, name);
        if (!(*guard & in_get)) {
            zval self;
            ZVAL_OBJ(&self, obj);
            ZVAL_NULL(rv);
            Held held(obj);
            *guard |= in_get;
            bool done = qon::at_boundary([&] { get_of(&self, name, rv); });
            // The guard table may have moved meanwhile.
            *zend_get_property_guard(obj, name) &= ~in_get;
            if (!done) {
                zval_ptr_dtor(rv);
                ZVAL_UNDEF(rv);
                return &EG(uninitialized_zval);
            }
            return rv;
        }
    }
    return zend_std_read_property(obj, name, type, cache_slot, rv);
}

zval* write_property(zend_object* obj, zend_string* name, zval* value, void** cache_slot) {
    if (own_magic_set.kept_by(obj->ce) && magic_name(obj, name)) {
        uint32_t* guard = zend_get_property_guard(obj, name);
        if (!(*guard & in_set)) {
            zval self;
            ZVAL_OBJ(&self, obj);
            Held held(obj);
            *guard |= in_set;
            bool done = qon::at_boundary([&] { set_of(&self, name, value); });
            *zend_get_property_guard(obj, name) &= ~in_set;
            (void)done;  // as the engine's own: the value assigned, exception or not
            return value;
        }
    }
    return zend_std_write_property(obj, name, value, cache_slot);
}

zend_object* clone(zend_object* old) {
    zend_object* copy = zend_objects_clone_obj(old);
    copy->handlers = old->handlers;
    return copy;
}

// Freeing a container releases its data and so every container nested in
// it, which the engine does by recursion: a few C frames per level, so a
// tree some ten thousand levels deep (a configuration built from a deeply
// nested array) overflows the stack.  Past a few dozen nested frees, a
// container being freed therefore first takes out of its properties, and
// out of the arrays only they hold, every nested container that nothing
// else holds; the outermost free then releases those one after another
// from its own frame, so the stack never holds more than those few dozen.
std::vector<zend_object*> unlinked;
int freeing_depth = 0;  // container frees now on the C stack
bool releasing = false;
constexpr int inline_depth = 64;

void free_container(zend_object* obj);

// Moves out the containers that `slot` alone keeps alive, and queues the
// arrays it alone holds for the same walk.
void unlink_from(zend_object* obj, zval* slot, std::vector<HashTable*>& arrays) {
    zval* v = slot;
    if (Z_TYPE_P(v) == IS_REFERENCE) {
        if (GC_REFCOUNT(Z_REF_P(v)) != 1) return;
        v = Z_REFVAL_P(v);
    }
    if (Z_TYPE_P(v) == IS_OBJECT) {
        zend_object* child = Z_OBJ_P(v);
        if (child != obj && GC_REFCOUNT(child) == 1 && child->handlers->free_obj == free_container &&
            !(OBJ_FLAGS(child) & IS_OBJ_FREE_CALLED)) {
            unlinked.push_back(child);  // the slot's reference moves to the list
            ZVAL_NULL(v);
        }
    } else if (Z_TYPE_P(v) == IS_ARRAY && Z_REFCOUNTED_P(v) && GC_REFCOUNT(Z_ARR_P(v)) == 1) {
        arrays.push_back(Z_ARR_P(v));
    }
}

ZEND_COLD zend_never_inline void unlink_nested(zend_object* obj) {
    std::vector<HashTable*> arrays;
    zval* slot = obj->properties_table;
    for (int i = 0; i < obj->ce->default_properties_count; ++i, ++slot) unlink_from(obj, slot, arrays);
    while (!arrays.empty()) {
        HashTable* ht = arrays.back();
        arrays.pop_back();
        zval* v;
        ZEND_HASH_FOREACH_VAL(ht, v) { unlink_from(obj, v, arrays); }
        ZEND_HASH_FOREACH_END();
    }
}

// Releases the containers moved out by the frees that have ended.  Apart
// from free_container, whose every call (one per container freed) then
// stays a short one.
ZEND_COLD zend_never_inline void release_unlinked() {
    releasing = true;
    while (!unlinked.empty()) {
        zend_object* next = unlinked.back();
        unlinked.pop_back();
        OBJ_RELEASE(next);
    }
    releasing = false;
}

void free_container(zend_object* obj) {
    // The cycle collector frees every object of a cycle itself: there the
    // engine's own order is kept.
    if (UNEXPECTED(freeing_depth >= inline_depth) && GC_TYPE(obj) == IS_OBJECT) unlink_nested(obj);
    ++freeing_depth;
    zend_object_std_dtor(obj);
    --freeing_depth;
    if (releasing || freeing_depth > 0 || EXPECTED(unlinked.empty())) return;
    release_unlinked();
}

// A request that ended inside a release (a fatal error in a destructor)
// leaves the list to the engine's shutdown, which frees every object.
void reset_release() {
    unlinked.clear();
    freeing_depth = 0;
    releasing = false;
}

}  // namespace

namespace qon {

QON_CLASS(Arr) {
    // offsetGet declares no result type, so that a subclass may override it
    // with none as well.
    implement_untyped(ce::Arr, {"offsetGet"}, {zend_ce_arrayaccess, zend_ce_countable, zend_ce_aggregate});
    data.init(ce::Arr, names::data);
    own_has.init(ce::Arr, "has");
    own_get.init(ce::Arr, "get");
    own_set.init(ce::Arr, "set");
    own_to_array.init(ce::Arr, "toarray");
    own_offset_get.init(ce::Arr, "offsetGet");
    own_offset_set.init(ce::Arr, "offsetSet");
    own_offset_exists.init(ce::Arr, "offsetExists");
    own_magic_get.init(ce::Arr, "__get");
    own_magic_set.init(ce::Arr, "__set");
    array_initialiser(ce::Arr, {"data"});
    std::memcpy(&arr_handlers, &std_object_handlers, sizeof arr_handlers);
    arr_handlers.read_dimension = read_dimension;
    arr_handlers.write_dimension = write_dimension;
    arr_handlers.has_dimension = has_dimension;
    arr_handlers.read_property = read_property;
    arr_handlers.write_property = write_property;
    arr_handlers.clone_obj = clone;
    arr_handlers.free_obj = free_container;
    object_handlers(ce::Arr, &arr_handlers);
    on_request_start(reset_release);
}

}  // namespace qon
