// Qon\Mvc\Model: the base of database-backed models.  A model is a Qon\Arr
// whose data are the field values of one row (or document), bound to the
// container's database service.  This file holds the definition, the
// constructor, loading and serialisation; model/write.cpp the writes and
// model/relations.cpp the relations.
#include "mvc/model.h"

#include <cstring>
#include <optional>
#include <vector>

#include "support/qon.h"
#include "support/accessors.h"
#include "support/own.h"
extern "C" {
#include "ext/standard/base64.h"
#include "ext/standard/php_array.h"
#include "ext/standard/php_var.h"
}
#include "di.h"
#include "db/driver/common.h"
#include "model_arginfo.h"

namespace {
qon::OwnMethod own_load_one, own_merge, own_set, own_all, own_construct, own_get_data, own_set_data, own_get, own_has, own_fields;
}

namespace qon {
namespace model {

OwnMethod pdo_get_id, mongodb_get_id;
DeclaredProp db_driver;
ModelProps props;

void set_loaded(zval* self, const Value& state) {
    if (Z_TYPE_P(self) == IS_OBJECT && instanceof_function(Z_OBJCE_P(self), ce::Mvc_Model)) {
        // A slot holding the same boolean (no reference) stays as it is.
        zval* held = OBJ_PROP(Z_OBJ_P(self), props.isLoaded.offset);
        if ((state.type() == IS_TRUE || state.type() == IS_FALSE) && Z_TYPE_P(held) == state.type()) return;
        props.isLoaded.set(Z_OBJ_P(self), state.z());
        return;
    }
    set_prop(self, names::isLoaded, state);
}

namespace {
// The hook names, interned at start-up, in the order of Hook.
zend_string* hook_names[6];
}  // namespace

void apply_hook(zval* self, Hook hook) {
    zval* di = props.di.slot(Z_OBJ_P(self));
    if (di) ZVAL_DEREF(di);
    di_call_apply_object_hook(di ? di : &EG(uninitialized_zval), hook_names[static_cast<int>(hook)], self);
}

bool filter_scalar(const Value& v) {
    if (!v.is_array() && !v.is_object()) return true;
    zend_class_entry* object_id = find_class_lc("mongodb\\bson\\objectid");
    return object_id && v.instance_of(object_id);
}

Value key_filter(zval* self, bool check, bool& ok) {
    ok = true;
    Value primary = qon::model::read(self, qon::model::props.primary);
    Value filter = Value::array();
    auto add = [&](const Value& name) {
        if (check && !has_of(self, name)) return false;
        Value value = get_of(self, name);
        if (check && !value.truthy()) return false;
        if (!filter_scalar(value)) {
            fail("The key value of '%s' must be a scalar", name.to_string());
        }
        store(filter.arr_for_write(), name.z(), value);
        return true;
    };
    if (primary.is_array()) {
        each(primary.z(), [&](const Value&, const Value& name) {
            ok = add(name);
            return ok;
        });
    } else {
        ok = add(primary);
    }
    return ok ? filter : Value();
}

namespace {
// Whether array_merge(a, b) gives `a` as it stands: `a` has string keys
// only (array_merge renumbers integer keys) and every entry of `b` is in
// `a` under the same key with an identical value.  A write merging the
// values it already holds then copies nothing.
bool merge_keeps(HashTable* a, HashTable* b) {
    if (HT_IS_PACKED(a) || zend_hash_num_elements(b) > zend_hash_num_elements(a)) return false;
    bool same = a == b;
    // Nor does `a` hold references, which array_merge may undo.
    zend_string* key;
    zval* value;
    ZEND_HASH_FOREACH_STR_KEY_VAL(a, key, value) {
        if (!key || Z_ISREF_P(value)) return false;
    }
    ZEND_HASH_FOREACH_END();
    if (same) return true;
    ZEND_HASH_FOREACH_STR_KEY_VAL(b, key, value) {
        if (!key) return false;
        zval* held = zend_hash_find(a, key);
        if (!held || !zend_is_identical(held, value)) return false;
    }
    ZEND_HASH_FOREACH_END();
    return true;
}
}  // namespace

Value array_merge(const Value& a, const Value& b) {
    if (a.is_array() && b.is_array() && merge_keeps(a.arr(), b.arr())) return a;
    Value out = Value::array();
    if (a.is_array()) php_array_merge(out.arr_for_write(), a.arr());
    if (b.is_array()) php_array_merge(out.arr_for_write(), b.arr());
    return out;
}

Value without_key(zval* self, const Value& data) {
    Value out = data;
    if (!out.is_array()) return out;
    Value key = qon::model::read(self, qon::model::props.primary);
    auto drop = [&](const Value& name) {
        if ((name.is_string() || name.is_long()) && qon::find(out.arr(), name.z())) {
            qon::remove(out.arr_for_write(), name.z());
        }
    };
    if (key.is_array()) {
        zval* name;
        ZEND_HASH_FOREACH_VAL(key.arr(), name) { drop(Value(name)); }
        ZEND_HASH_FOREACH_END();
    } else {
        drop(key);
    }
    return out;
}

Value data_of(zval* self) {
    return call_own(self, own_get_data, [&] { return read(self, props.data); });
}

void set_data(zval* self, const Value& data) {
    if (data.is_array() && own_set_data.kept_by(self)) {
        // The array the data already holds: Qon\Arr's own setData would
        // write the same value back.
        zval* held = props.data.slot(Z_OBJ_P(self));
        if (held && Z_TYPE_P(held) == IS_ARRAY && Z_ARR_P(held) == data.arr()) return;
    }
    call_own(self, own_set_data, [&] { write(self, props.data, data.is_array() ? data : Value::array()); }, data);
}

Value all_of(zval* self) {
    if (own_all.kept_by(self)) return data_of(self);
    return call(self, "all");
}

bool keeps_get(const zval* self) { return own_get.kept_by(self); }

bool keeps_fields(const zval* self) { return qon::keeps_all(self, {&own_fields, &own_all}); }

bool plain_fields(zval* self) {
    if (!qon::keeps_all(self, {&own_fields, &own_all, &own_get_data})) return false;
    zval* declared = props.fields.slot(Z_OBJ_P(self));
    if (declared) ZVAL_DEREF(declared);
    return !(declared && Z_TYPE_P(declared) == IS_ARRAY && zend_hash_num_elements(Z_ARRVAL_P(declared)) > 0);
}

bool string_keys_only(HashTable* ht) {
    if (HT_IS_PACKED(ht)) return zend_hash_num_elements(ht) == 0;
    zend_string* key;
    ZEND_HASH_FOREACH_STR_KEY(ht, key) {
        if (!key) return false;
    }
    ZEND_HASH_FOREACH_END();
    return true;
}

Value get_of(zval* self, const Value& key) {
    // get and has declare a string key: a missing one (null) goes as "".
    if (!own_get.kept_by(self) || !(key.is_string() || key.is_long())) return call(self, "get", string_arg(key));
    zval* data = qon::model::props.data.slot(Z_OBJ_P(self));
    zval* found = data && Z_TYPE_P(data) == IS_ARRAY ? find(Z_ARRVAL_P(data), key.z()) : nullptr;
    return Value(found);
}

bool has_of(zval* self, const Value& key) {
    if (!own_has.kept_by(self) || !(key.is_string() || key.is_long())) return call(self, "has", string_arg(key)).truthy();
    zval* data = qon::model::props.data.slot(Z_OBJ_P(self));
    return data && Z_TYPE_P(data) == IS_ARRAY && find(Z_ARRVAL_P(data), key.z());
}

Value fields_of(zval* self, const Value& fields, bool primary);

namespace {
// The driver behind the framework's own facade whose public method `lcname`
// the facade's __call would reach, or nullptr.
// The driver object of the framework's own facade, or nullptr.
zval* facade_object(const Value& db) {
    if (!db.is_object() || Z_OBJCE_P(db.z()) != ce::Db) return nullptr;
    zval* driver = db_driver.slot(db.obj());
    return driver && Z_TYPE_P(driver) == IS_OBJECT ? driver : nullptr;
}

zval* facade_driver(const Value& db, std::string_view lcname) {
    zval* driver = facade_object(db);
    if (!driver) return nullptr;
    auto* fn = static_cast<zend_function*>(
        zend_hash_str_find_ptr(&Z_OBJCE_P(driver)->function_table, lcname.data(), lcname.size()));
    return fn && (fn->common.fn_flags & ZEND_ACC_PUBLIC) && !(fn->common.fn_flags & ZEND_ACC_STATIC) ? driver : nullptr;
}
}  // namespace

Value db_call_argv(const Value& db, std::string_view lcname, uint32_t argc, zval* argv) {
    // The SQL driver's own public methods need no look-up.
    if (zval* driver = facade_object(db)) {
        Value out;
        if (db::pdo_direct(driver, lcname, argc, argv, out)) return out;
    }
    if (zval* driver = facade_driver(db, lcname)) return call_method_argv(driver, lcname, argc, argv);
    return call_method_argv(db.z(), lcname, argc, argv);
}

bool update_row(const Value& db, zend_string* from, HashTable* data, zend_string* key, bool drop_key,
                const Value& key_value, Value& status) {
    zval* driver = facade_object(db);
    return driver && db::pdo_update_row(driver, from, data, key, drop_key, key_value.z(), status);
}

Value find_one_data(const Value& db, const Value& from, const Value& filters, const Value& options) {
    zval argv[3];
    detail::fill_args(argv, from, filters, options);
    // The SQL driver's own findOne (a public method) needs no look-up.
    if (zval* driver = facade_object(db)) {
        Value row;
        if (db::pdo_find_one_row(driver, 3, argv, row)) return row;
    }
    Value row = db_call_argv(db, "findone", 3, argv);
    return row.truthy() ? row_data(row) : row;
}

Value row_data(const Value& row) {
    if (row.is_object() && Z_OBJCE_P(row.z()) == ce::Arr) return prop(row.obj(), names::data);
    return call(row, "all");
}

bool has_string_key(const Value& a) {
    zend_string* skey;
    ZEND_HASH_FOREACH_STR_KEY(a.arr(), skey) {
        if (skey) return true;
    }
    ZEND_HASH_FOREACH_END();
    return false;
}

}  // namespace model
}  // namespace qon

namespace {

using qon::Value;

Value fields_body(zval* self, const Value& arg, bool primary);

// The database's identifier name, as getId() of the service gives it.
Value id_name(const Value& db) {
    if (db.is_object() && Z_OBJCE_P(db.z()) == qon::ce::Db) {
        zval* driver = qon::model::db_driver.slot(db.obj());
        if (driver && Z_TYPE_P(driver) == IS_OBJECT &&
            (qon::model::pdo_get_id.kept_by(driver) || qon::model::mongodb_get_id.kept_by(driver))) {
            return qon::prop(Z_OBJ_P(driver), qon::names::id);
        }
    }
    return qon::model::db_call(db, "getid");
}

// merge(row) of Qon\Arr: set(key, value) for every entry, here into the
// data directly when the model keeps both methods.
void merge_row(zval* self, const Value& row) {
    if (!row.is_array() || !qon::keeps_all(self, {&own_merge, &own_set})) {
        qon::call(self, "merge", row);
        return;
    }
    // Into empty data, the row's entries in their order are the row
    // itself (when it holds no references, which set() would read through).
    zval* held = qon::model::props.data.slot(Z_OBJ_P(self));
    if (held && Z_TYPE_P(held) == IS_ARRAY && zend_hash_num_elements(Z_ARRVAL_P(held)) == 0 && !qon::holds_reference(row.arr())) {
        qon::model::props.data.set(Z_OBJ_P(self), row.z());
        return;
    }
    zend_string* skey;
    zend_ulong ikey;
    zval* value;
    ZEND_HASH_FOREACH_KEY_VAL(row.arr(), ikey, skey, value) {
        // Looked up for every entry: releasing a replaced value may run a
        // destructor that changes the data.
        HashTable* data = qon::model::props.data.array_for_write(Z_OBJ_P(self));
        zval copy;
        ZVAL_COPY_DEREF(&copy, value);
        if (skey) {
            zend_symtable_update(data, skey, &copy);
        } else {
            zend_hash_index_update(data, ikey, &copy);
        }
    }
    ZEND_HASH_FOREACH_END();
}

Value own_load_one_body(zval* self, const Value& filters, const Value& options) {
    if (!filters.truthy()) return Value(false);
    Value db = qon::model::read(self, qon::model::props.db);
    Value row = qon::model::find_one_data(db, qon::model::read(self, qon::model::props.from), filters, options);
    if (!row.truthy()) {
        qon::model::set_loaded(self, Value(false));
        return Value(false);
    }
    merge_row(self, row);
    qon::model::set_loaded(self, Value(true));
    return Value(Z_OBJ_P(self));
}

}  // namespace


namespace {

using qon::Value;

// The keys named by the values of a list, as array_flip makes them (values
// that are neither strings nor integers are skipped with its warning).
Value flipped(const Value& list) {
    Value keys = Value::array();
    zval* v;
    ZEND_HASH_FOREACH_VAL(list.arr(), v) {
        ZVAL_DEREF(v);
        if (Z_TYPE_P(v) == IS_STRING || Z_TYPE_P(v) == IS_LONG) {
            qon::store(keys.arr_for_write(), v, Value(true));
        } else {
            php_error_docref(nullptr, E_WARNING, "Can only flip string and integer values, entry skipped");
            qon::check();
        }
    }
    ZEND_HASH_FOREACH_END();
    return keys;
}

// array_intersect_key(a, keys).
Value intersect(const Value& a, const Value& keys) {
    Value out = Value::array();
    zend_string* skey;
    zend_ulong ikey;
    zval* v;
    ZEND_HASH_FOREACH_KEY_VAL(a.arr(), ikey, skey, v) {
        bool kept = skey ? zend_hash_exists(keys.arr(), skey) : zend_hash_index_exists(keys.arr(), ikey);
        if (!kept) continue;
        Value copy(v);
        if (skey) {
            zend_hash_add_new(out.arr_for_write(), skey, copy.z());
        } else {
            zend_hash_index_add_new(out.arr_for_write(), ikey, copy.z());
        }
        ZVAL_NULL(copy.z());
    }
    ZEND_HASH_FOREACH_END();
    return out;
}

// A new object of class ce built with its constructor and these arguments.
template <class... A>
Value construct(zend_class_entry* ce, const A&... args) {
    Value obj;
    if (object_init_ex(obj.z(), ce) != SUCCESS) qon::check();
    if (ce->constructor) qon::call_constructor(ce, obj.z(), args...);
    return obj;
}

// The declared field names as the keys of an array of nulls (none when
// the declaration is not an array): the row every model's data starts from.
Value field_keys(const Value& declared) {
    Value keys = Value::array();
    if (!declared.is_array()) return keys;
    zval* name;
    ZEND_HASH_FOREACH_VAL(declared.arr(), name) {
        ZVAL_DEREF(name);
        if (Z_TYPE_P(name) == IS_LONG) {
            zend_hash_index_update(keys.arr_for_write(), Z_LVAL_P(name), &EG(uninitialized_zval));
        } else {
            Value key = Value(name).to_string();
            zend_symtable_update(keys.arr_for_write(), key.str(), &EG(uninitialized_zval));
        }
    }
    ZEND_HASH_FOREACH_END();
    return keys;
}

// The rows of a find result: the data of a Qon\Arr, an array, or an
// Iterator's values.
Value rows_of(const Value& result) {
    if (result.is_object() && Z_OBJCE_P(result.z()) == qon::ce::Arr) return qon::prop(result.obj(), qon::names::data);
    if (result.instance_of(qon::ce::Arr)) return qon::call(result, "getData");
    if (result.is_array()) return result;
    Value rows = Value::array();
    qon::each(result.z(), [&](const Value&, const Value& row) {
        qon::append(rows.arr_for_write(), row);
        return true;
    });
    return rows;
}

bool has_integer_key(HashTable* ht) {
    if (HT_IS_PACKED(ht)) return zend_hash_num_elements(ht) > 0;
    // The buckets directly: a row's few keys are looked at for every row.
    for (Bucket *p = ht->arData, *end = p + ht->nNumUsed; p != end; ++p) {
        if (!p->key && Z_TYPE(p->val) != IS_UNDEF) return true;
    }
    return false;
}

Value declared_value(zend_object* obj, const qon::DeclaredProp& p) {
    zval* slot = p.slot(obj);
    return slot ? Value(slot) : Value();
}

// What the constructor looks up for every model of one load: container,
// service, table and key names, as `like`, a model of the same class built
// by the constructor in this same load, holds them.
struct Likeness {
    Value di, db, from, primary;
    explicit Likeness(zend_object* like)
        : di(declared_value(like, qon::model::props.di)),
          db(declared_value(like, qon::model::props.db)),
          from(declared_value(like, qon::model::props.from)),
          primary(declared_value(like, qon::model::props.primary)) {}
};

// A model made as the constructor would make it with (null, row).
Value quick_model(zend_class_entry* ce, const Likeness& like, const Value& row) {
    Value model;
    if (object_init_ex(model.z(), ce) != SUCCESS) qon::check();
    zend_object* obj = model.obj();
    qon::model::props.di.set(obj, like.di.z());
    qon::model::props.db.set(obj, like.db.z());
    zval* declared = qon::model::props.fields.slot(obj);
    bool seeded = declared && Z_TYPE_P(declared) == IS_ARRAY && zend_hash_num_elements(Z_ARRVAL_P(declared)) > 0;
    if (!seeded && !has_integer_key(row.arr())) {
        qon::model::props.data.set(obj, row.z());
    } else {
        qon::model::props.data.set(obj, qon::model::array_merge(field_keys(Value(declared)), row).z());
    }
    zval* from = qon::model::props.from.slot(obj);
    if (!from || !zend_is_true(from)) qon::model::props.from.set(obj, like.from.z());
    zval* primary = qon::model::props.primary.slot(obj);
    if (!primary || !zend_is_true(primary)) qon::model::props.primary.set(obj, like.primary.z());
    zval loaded;
    ZVAL_TRUE(&loaded);
    qon::model::props.isLoaded.set(obj, &loaded);
    return model;
}

// How copied_model copies `like`, a model of the same class made by
// quick_model in this load, found once for the load: the slots of its
// properties that hold counted values (the container and the service, as
// a rule), and whether its data start from a list of fields.  `like` is
// held by the load alone until the load ends (no PHP code runs in between
// and none can reach it), so what its slots hold stays as found.
struct CopyPlan {
    std::vector<uint32_t> counted;
    bool seeded = false;
    // With a list of fields of names only (strings and integers, which
    // become keys without a conversion or its warning), the array of
    // their keys every model's data start from, made once for the load.
    Value keys;

    explicit CopyPlan(zend_object* like) {
        uint32_t data_index = OBJ_PROP_TO_NUM(qon::model::props.data.offset);
        for (int i = 0; i < like->ce->default_properties_count; ++i) {
            if (static_cast<uint32_t>(i) != data_index && Z_REFCOUNTED(like->properties_table[i])) counted.push_back(i);
        }
        zval* declared = qon::model::props.fields.slot(like);
        seeded = declared && Z_TYPE_P(declared) == IS_ARRAY && zend_hash_num_elements(Z_ARRVAL_P(declared)) > 0;
        if (!seeded) return;
        zval* name;
        ZEND_HASH_FOREACH_VAL(Z_ARRVAL_P(declared), name) {
            ZVAL_DEREF(name);
            if (Z_TYPE_P(name) != IS_STRING && Z_TYPE_P(name) != IS_LONG) return;
        }
        ZEND_HASH_FOREACH_END();
        keys = field_keys(Value(declared));
    }
};

// The model of the next row as a copy of `like`: every property as `like`
// holds it (container, service, table and key names, loaded), the data
// from the row as quick_model makes them.  For a class without typed
// properties only, where the values copied need no check; the object is
// made with the handlers of `like`, as its class's creation gives them.
// `row` is an array (no reference); with `take` its reference moves into
// the model's data and `row` is left null.
Value copied_model(zend_object* like, const CopyPlan& plan, zval* row, bool take) {
    zend_class_entry* ce = like->ce;
    zend_object* obj = zend_objects_new(ce);
    obj->handlers = like->handlers;
    Value model;
    ZVAL_OBJ(model.z(), obj);
    // The slots as `like` holds them, one more reference to each counted
    // value; the data slot is written below.
    zval* table = obj->properties_table;
    std::memcpy(table, like->properties_table, sizeof(zval) * ce->default_properties_count);
    for (uint32_t i : plan.counted) GC_ADDREF(Z_COUNTED(table[i]));
    zval* data = OBJ_PROP(obj, qon::model::props.data.offset);
    ZVAL_NULL(data);
    if (!plan.seeded && !has_integer_key(Z_ARRVAL_P(row))) {
        if (take) {
            ZVAL_COPY_VALUE(data, row);
            ZVAL_NULL(row);
        } else {
            ZVAL_COPY(data, row);
        }
    } else {
        zval* declared = qon::model::props.fields.slot(obj);
        qon::model::array_merge(plan.keys.is_array() ? plan.keys : field_keys(Value(declared)), Value(row)).ret(data);
    }
    return model;
}

// Whether copied_model may copy models of this class: no property is
// typed, and the engine creates its objects with the framework's own
// creation (which copied_model stands for).
bool copyable(zend_class_entry* ce, zend_object* like) {
    return !(ce->ce_flags & ZEND_ACC_HAS_TYPE_HINTS) && ce->create_object == qon::ce::Mvc_Model->create_object &&
           !like->properties && Z_TYPE_P(OBJ_PROP(like, qon::model::props.data.offset)) == IS_ARRAY;
}

// The rows of a find result that is a plain Qon\Arr held by nothing else
// (no other count, and no weak reference, which would still reach it while
// the load runs): its data, taken out of it when they are an array that it
// alone holds.  The rows are then the load's own, and each row that they
// alone hold may move into its model rather than be shared with it.
Value take_rows(Value& result, bool& own) {
    own = false;
    zval* slot = OBJ_PROP(result.obj(), qon::model::props.data.offset);  // Qon\Arr's `data`
    if (GC_REFCOUNT(result.obj()) == 1 && !(OBJ_FLAGS(result.obj()) & IS_OBJ_WEAKLY_REFERENCED) &&
        Z_TYPE_P(slot) == IS_ARRAY && Z_REFCOUNTED_P(slot) && GC_REFCOUNT(Z_ARR_P(slot)) == 1) {
        own = true;
        Value rows = Value::adopt(slot);
        ZVAL_EMPTY_ARRAY(slot);
        return rows;
    }
    return qon::prop(result.obj(), qon::names::data);
}

Value load_rows(zval* self, zend_class_entry* ce, const Value& filters, const Value& options) {
    Value db = qon::model::read(self, qon::model::props.db);
    Value from = qon::model::read(self, qon::model::props.from);
    Value result = qon::model::db_call(db, "find", from, filters, options);
    Value list = Value::array();
    bool plain = result.is_object() && Z_OBJCE_P(result.z()) == qon::ce::Arr;
    bool own_rows = false;
    Value rows_held = plain ? take_rows(result, own_rows) : Value();
    bool any = plain ? rows_held.is_array() && zend_hash_num_elements(rows_held.arr()) > 0
                     : qon::call(result, "count").truthy();
    if (any) {
        Value rows = plain ? std::move(rows_held) : rows_of(result);
        Value no_filters;
        // A class that keeps the framework's constructor and has neither
        // hook runs no PHP code while its models are built, so what the
        // constructor looks up (container, service, table and key names) is
        // the same for every row: it is looked up once, by the first model.
        bool quick = own_construct.kept_by(ce) && !zend_hash_str_exists(&ce->function_table, "onconstruct", 11) &&
                     !zend_hash_str_exists(&ce->function_table, "initialize", 10);
        Value first;
        std::optional<Likeness> like;
        if (rows.is_array()) list = Value::array(zend_hash_num_elements(rows.arr()));
        qon::ListFill fill(list.arr_for_write());
        Value pattern;
        std::optional<CopyPlan> plan;
        // `row` as the rows hold it; with `take` (rows of the load's own)
        // a row they alone hold moves into its model.
        auto add = [&](zval* row, bool take) {
            take = take && Z_TYPE_P(row) == IS_ARRAY && Z_REFCOUNTED_P(row) && GC_REFCOUNT(Z_ARR_P(row)) == 1;
            ZVAL_DEREF(row);
            Value model;
            if (quick && first.is_object() && Z_TYPE_P(row) == IS_ARRAY) {
                // Marked loaded as it is made.
                if (pattern.is_object()) {
                    model = copied_model(pattern.obj(), *plan, row, take);
                } else {
                    if (!like) like.emplace(first.obj());
                    model = quick_model(ce, *like, Value(row));
                    if (copyable(ce, model.obj())) {
                        pattern = model;
                        plan.emplace(pattern.obj());
                    }
                }
            } else {
                model = construct(ce, no_filters, Value(row));
                if (first.is_null()) first = model;
                qon::model::set_loaded(model.z(), Value(true));
            }
            zval item;
            std::move(model).ret(&item);
            fill.add(&item);
        };
        if (rows.is_array()) {
            // The rows array is held (by `rows`) for the walk.
            zval* row;
            ZEND_HASH_FOREACH_VAL(rows.arr(), row) { add(row, own_rows); }
            ZEND_HASH_FOREACH_END();
        } else {
            qon::each(rows.z(), [&](const Value&, const Value& row) {
                add(const_cast<zval*>(row.z()), false);
                return true;
            });
        }
    }
    return qon::new_arr(list);
}

}  // namespace

QON_GETTER(Qon_Mvc_Model, getDi, di)
QON_GETTER(Qon_Mvc_Model, getDb, db)
QON_SETTER(Qon_Mvc_Model, setFrom, from)
QON_SETTER(Qon_Mvc_Model, setPrimary, primary)
QON_GETTER(Qon_Mvc_Model, getPrimary, primary)
QON_SETTER(Qon_Mvc_Model, setAutoincrement, autoincrement)
QON_SETTER(Qon_Mvc_Model, setFilters, filters)
QON_GETTER(Qon_Mvc_Model, getFilters, filters)
QON_SETTER(Qon_Mvc_Model, setFields, fields)
QON_GETTER(Qon_Mvc_Model, getFields, fields)
QON_SETTER(Qon_Mvc_Model, setValidation, validation)
QON_GETTER(Qon_Mvc_Model, getValidation, validation)
QON_GETTER(Qon_Mvc_Model, getRelations, relations)
QON_SETTER(Qon_Mvc_Model, setLabels, labels)
QON_GETTER(Qon_Mvc_Model, getMessages, messages)
QON_SETTER(Qon_Mvc_Model, setMessages, messages)

namespace {

// Whether a model class has the constructor's two optional steps.  The
// answer for the last class asked is kept (for the request: a user class
// may end with it).
struct ClassSteps {
    zend_class_entry* ce = nullptr;
    uint32_t request = 0;
    bool on_construct = false, initialize = false;
};

ClassSteps steps_of(zend_class_entry* ce) {
#ifndef ZTS
    static ClassSteps last;
    if (last.ce == ce && last.request == qon::request_serial) return last;
#endif
    ClassSteps out{ce, qon::request_serial, zend_hash_str_exists(&ce->function_table, "onconstruct", 11),
                   zend_hash_str_exists(&ce->function_table, "initialize", 10)};
#ifndef ZTS
    last = out;
#endif
    return out;
}

// The constructor's work: (filters, data, options), any of them may be
// missing (nullptr); data and options are arrays.
void construct_body(zval* self, zval* filters, zval* data, zval* options) {
    zend_object* obj = Z_OBJ_P(self);
    // Qon\Di::fetch() is the static property it returns.
    zval* fetched = qon::di_default();
    Value di = fetched ? Value(fetched) : qon::call_static(qon::ce::Di, "fetch");
    qon::model::props.di.set(obj, di.z());
    Value service = qon::model::read(obj, qon::model::props.service);
    Value db;
    if (service.is_string() && qon::di_keeps_get(di.z())) {
        qon::di_get(di.z(), service.str(), nullptr, db.z());
        qon::check();
    } else {
        db = qon::call(di, "get", service);
    }
    qon::model::props.db.set(obj, db.z());

    // Every declared field (null until given), then the given values.
    Value merged = qon::model::array_merge(field_keys(declared_value(obj, qon::model::props.fields)), data ? Value(data) : Value::array());
    // Qon\Arr's own constructor: the array becomes the data.
    qon::model::props.data.set(obj, merged.z());

    if (!declared_value(obj, qon::model::props.from).truthy()) {
        std::string_view cls = qon::sv(obj->ce->name);
        size_t slash = cls.rfind('\\');
        std::string_view short_name = slash == std::string_view::npos ? cls : cls.substr(slash + 1);
        qon::model::write(obj, qon::model::props.from, Value(std::string_view(qon::uncamelize(short_name))));
    }
    if (!declared_value(obj, qon::model::props.primary).truthy()) {
        qon::model::props.primary.set(obj, id_name(db).z());
    }
    ClassSteps steps = steps_of(obj->ce);
    if (steps.on_construct) qon::call(self, "onConstruct");
    if (filters && zend_is_true(filters)) {
        Value f(filters);
        Value o = options ? Value(options) : Value::array();
        qon::call_own(self, own_load_one, [&] { return own_load_one_body(self, f, o); }, f, o);
    }
    if (steps.initialize) qon::call(self, "initialize");
}

// A new model of class ce (a Qon\Mvc\Model) constructed with
// (filters, [], options), or without arguments when `filters` is nullptr:
// the constructor's work without a call by name when the class keeps the
// model's own constructor.
Value construct_model(zend_class_entry* ce, const Value* filters, const Value* options) {
    if (!own_construct.kept_by(ce)) return filters ? construct(ce, *filters, Value::array(), *options) : construct(ce);
    Value obj;
    if (object_init_ex(obj.z(), ce) != SUCCESS) qon::check();
    qon::MethodFrame frame(own_construct.fn, obj.z());
    if (!filters) {
        construct_body(obj.z(), nullptr, nullptr, nullptr);
        return obj;
    }
    Value data = Value::array();
    construct_body(obj.z(), const_cast<zval*>(filters->z()), data.z(), const_cast<zval*>(options->z()));
    return obj;
}

}  // namespace

QON_METHOD(Qon_Mvc_Model, __construct) {
    zval* filters = nullptr;
    zval* data = nullptr;
    zval* options = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 3)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(filters)
        Z_PARAM_ARRAY(data)
        Z_PARAM_ARRAY(options)
    ZEND_PARSE_PARAMETERS_END();
    construct_body(ZEND_THIS, filters, data, options);
}

QON_METHOD(Qon_Mvc_Model, getId) {
    ZEND_PARSE_PARAMETERS_NONE();
    Value primary = qon::model::read(ZEND_THIS, qon::model::props.primary);
    if (primary.is_array()) {
        qon::call(ZEND_THIS, "only", primary).ret(return_value);
    } else {
        qon::call(ZEND_THIS, "get", qon::string_arg(primary)).ret(return_value);
    }
}

QON_METHOD(Qon_Mvc_Model, getIdKey) {
    ZEND_PARSE_PARAMETERS_NONE();
    Value id = qon::call(qon::model::read(ZEND_THIS, qon::model::props.db), "getId");
    id.to_string().ret(return_value);
}

QON_METHOD(Qon_Mvc_Model, getDateTime) {
    zval* key;
    zval* model = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        Z_PARAM_ZVAL(key)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(model)
    ZEND_PARSE_PARAMETERS_END();
    Value k(key);
    Value value = k;
    if (!k.is_array() && !k.is_object() && qon::call(ZEND_THIS, "has", qon::string_arg(k)).truthy()) {
        value = qon::call(ZEND_THIS, "get", qon::string_arg(k));
    }
    Value db = qon::model::read(ZEND_THIS, qon::model::props.db);
    qon::call(db, "getDateTime", value, model ? Value(model) : Value(false)).ret(return_value);
}

QON_METHOD(Qon_Mvc_Model, loadOne) {
    zval* filters;
    zval* options = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        Z_PARAM_ZVAL(filters)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY(options)
    ZEND_PARSE_PARAMETERS_END();
    own_load_one_body(ZEND_THIS, Value(filters), options ? Value(options) : Value::array()).ret(return_value);
}

QON_METHOD(Qon_Mvc_Model, load) {
    zval* filters;
    zval* options = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        Z_PARAM_ZVAL(filters)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY(options)
    ZEND_PARSE_PARAMETERS_END();
    load_rows(ZEND_THIS, Z_OBJCE_P(ZEND_THIS), Value(filters), options ? Value(options) : Value::array())
        .ret(return_value);
}

QON_METHOD(Qon_Mvc_Model, findOne) {
    zval* filters = nullptr;
    zval* options = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(filters)
        Z_PARAM_ARRAY(options)
    ZEND_PARSE_PARAMETERS_END();
    zend_class_entry* ce = zend_get_called_scope(execute_data);
    Value given(filters);
    Value opts = options ? Value(options) : Value::array();
    Value model = construct_model(ce, &given, &opts);
    if (qon::model::read(model.z(), qon::model::props.isLoaded).truthy()) {
        std::move(model).ret(return_value);
        return;
    }
    RETURN_FALSE;
}

QON_METHOD(Qon_Mvc_Model, find) {
    zval* filters = nullptr;
    zval* options = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(filters)
        Z_PARAM_ARRAY(options)
    ZEND_PARSE_PARAMETERS_END();
    zend_class_entry* ce = zend_get_called_scope(execute_data);
    Value model = construct_model(ce, nullptr, nullptr);
    qon::call(model, "load", Value(filters), options ? Value(options) : Value::array()).ret(return_value);
}

namespace {

// fields(arg, primary): the values to write.
Value fields_body(zval* self, const Value& arg, bool primary) {
    if (arg.truthy() && !arg.is_array()) qon::bad_argument_type(1, "must be of type array, %s given", zend_zval_type_name(arg.z()));
    Value data = qon::model::all_of(self);
    if (!data.is_array()) data = Value::array();
    Value declared = qon::model::read(self, qon::model::props.fields);
    bool with_list = declared.truthy() && declared.is_array();
    bool with_arg = arg.truthy();
    bool assoc = with_arg && qon::model::has_string_key(arg);
    Value result;
    if (!with_list) {
        if (!with_arg) {
            result = data;
        } else if (assoc) {
            result = qon::model::array_merge(data, arg);
        } else {
            result = intersect(data, flipped(arg));
        }
    } else {
        Value allowed = flipped(declared);
        if (!with_arg) {
            result = intersect(data, allowed);
        } else if (assoc) {
            result = intersect(qon::model::array_merge(data, arg), allowed);
        } else {
            result = intersect(intersect(data, flipped(arg)), allowed);
        }
    }
    if (!primary) result = qon::model::without_key(self, result);
    return result;
}


}  // namespace

Value qon::model::fields_of(zval* self, const Value& fields, bool primary) {
    return qon::call_own(self, own_fields, [&] { return fields_body(self, fields, primary); }, fields, Value(primary));
}

QON_METHOD(Qon_Mvc_Model, fields) {
    zval* fields = nullptr;
    bool primary = true;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(fields)
        Z_PARAM_BOOL(primary)
    ZEND_PARSE_PARAMETERS_END();
    fields_body(ZEND_THIS, fields ? Value(fields) : Value::array(), primary).ret(return_value);
}

QON_METHOD(Qon_Mvc_Model, serialize) {
    ZEND_PARSE_PARAMETERS_NONE();
    Value data = qon::model::read(ZEND_THIS, qon::model::props.data);
    // PHP serializes the data anew inside each model's serialize(): a model
    // met again within its own data would recurse without end.
    zend_object* self = Z_OBJ_P(ZEND_THIS);
    if (GC_IS_RECURSIVE(self)) qon::fail("Cannot serialize a model that holds itself");
    smart_str buf = {};
    php_serialize_data_t state;
    PHP_VAR_SERIALIZE_INIT(state);
    GC_PROTECT_RECURSION(self);
    php_var_serialize(&buf, data.z(), &state);
    GC_UNPROTECT_RECURSION(self);
    PHP_VAR_SERIALIZE_DESTROY(state);
    if (EG(exception)) {
        smart_str_free(&buf);
        return;
    }
    smart_str_0(&buf);
    zend_string* text = buf.s ? buf.s : ZSTR_EMPTY_ALLOC();
    zend_string* encoded = php_base64_encode(reinterpret_cast<const unsigned char*>(ZSTR_VAL(text)), ZSTR_LEN(text));
    smart_str_free(&buf);
    RETURN_NEW_STR(encoded);
}

namespace {

// The data array held in a serialised model; anything else is refused.
Value decode_payload(const zval* serialized) {
    Value text = Value(serialized).to_string();
    qon::check();
    zend_string* raw = php_base64_decode_ex(reinterpret_cast<const unsigned char*>(text.sv().data()), text.sv().size(), false);
    Value data;
    if (raw) {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(ZSTR_VAL(raw));
        php_unserialize_data_t state;
        PHP_VAR_UNSERIALIZE_INIT(state);
        bool ok = php_var_unserialize(data.z(), &p, p + ZSTR_LEN(raw), &state);
        PHP_VAR_UNSERIALIZE_DESTROY(state);
        zend_string_release(raw);
        if (!ok) data = Value();
        qon::check();
    }
    if (!data.is_array()) qon::fail("The serialized model data must be an array");
    return data;
}

void unserialize_into(zval* self, const zval* serialized) {
    Value data = decode_payload(serialized);
    qon::call(self, "__construct");
    qon::model::write(self, qon::model::props.data, data);
}

}  // namespace

QON_METHOD(Qon_Mvc_Model, unserialize) {
    zval* serialized;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(serialized)
    ZEND_PARSE_PARAMETERS_END();
    unserialize_into(ZEND_THIS, serialized);
    qon::return_this(ZEND_THIS, return_value);
}

// PHP's own serialisation of the object carries the same base64 text as
// the Serializable form, so both rebuild the model the same way.
QON_METHOD(Qon_Mvc_Model, __serialize) {
    ZEND_PARSE_PARAMETERS_NONE();
    Value text = qon::call(ZEND_THIS, "serialize");
    array_init(return_value);
    add_next_index_zval(return_value, text.z());
    Z_TRY_ADDREF_P(text.z());
}

QON_METHOD(Qon_Mvc_Model, __unserialize) {
    HashTable* data;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ARRAY_HT(data)
    ZEND_PARSE_PARAMETERS_END();
    zval* text = zend_hash_index_find(data, 0);
    if (!text || Z_TYPE_P(text) != IS_STRING) qon::fail("The serialized model data must be an array");
    qon::call(ZEND_THIS, "unserialize", Value(text));
}

namespace qon {

QON_CLASS(Mvc_Model, extends(ce::Arr), zend_ce_serializable) {
    array_initialiser(ce::Mvc_Model, {"messages", "rules", "labels", "relations", "fields", "data", "filters"});
    own_load_one.init(ce::Mvc_Model, "loadOne");
    model::ModelProps& p = model::props;
    p.di.init(ce::Mvc_Model, names::di);
    p.db.init(ce::Mvc_Model, names::db);
    p.from.init(ce::Mvc_Model, names::from);
    p.primary.init(ce::Mvc_Model, names::primary);
    p.fields.init(ce::Mvc_Model, names::fields);
    p.data.init(ce::Mvc_Model, names::data);
    p.messages.init(ce::Mvc_Model, names::messages);
    p.validation.init(ce::Mvc_Model, names::validation);
    p.rules.init(ce::Mvc_Model, names::rules);
    p.isLoaded.init(ce::Mvc_Model, names::isLoaded);
    p.autoincrement.init(ce::Mvc_Model, names::autoincrement);
    p.filters.init(ce::Mvc_Model, names::filters);
    p.labels.init(ce::Mvc_Model, names::labels);
    p.service.init(ce::Mvc_Model, names::service);
    own_construct.init(ce::Mvc_Model, "__construct");
    own_get_data.init(ce::Arr, "getData");
    own_set_data.init(ce::Arr, "setData");
    own_get.init(ce::Arr, "get");
    own_has.init(ce::Arr, "has");
    own_fields.init(ce::Mvc_Model, "fields");
    own_merge.init(ce::Arr, "merge");
    own_set.init(ce::Arr, "set");
    own_all.init(ce::Arr, "all");

    const char* hooks[] = {"model.before.validate", "model.after.validate", "model.before.create",
                           "model.after.create",    "model.before.update",  "model.after.update"};
    for (int i = 0; i < 6; ++i) model::hook_names[i] = qon::intern(hooks[i]);

    model::init_write();
}

}  // namespace qon
