// Qon\Mvc\Model: the base of database-backed models.  A model is a Qon\Arr
// whose data are the field values of one row (or document), bound to the
// container's database service.  This file holds the definition, the
// constructor, loading and serialisation; model/write.cpp the writes and
// model/relations.cpp the relations.
#include "mvc/model.h"

#include "support/qon.h"
#include "support/accessors.h"
#include "support/own.h"
extern "C" {
#include "ext/standard/base64.h"
#include "ext/standard/php_array.h"
#include "ext/standard/php_var.h"
}
#include "model_arginfo.h"

namespace qon {
namespace model {

void set_loaded(zval* self, const Value& state) { set_prop(self, names::isLoaded, state); }

void apply_hook(zval* self, std::string_view name) {
    Value di = prop(self, names::di);
    Value args = Value::array(1);
    append(args.arr_for_write(), Value(Z_OBJ_P(self)));
    call(di, "applyHook", Value(name), args, self);
}

bool filter_scalar(const Value& v) {
    if (!v.is_array() && !v.is_object()) return true;
    zend_class_entry* object_id = find_class_lc("mongodb\\bson\\objectid");
    return object_id && v.instance_of(object_id);
}

Value key_filter(zval* self, bool check, bool& ok) {
    ok = true;
    Value primary = prop(self, names::primary);
    Value filter = Value::array();
    auto add = [&](const Value& name) {
        if (check && !call(self, "has", name).truthy()) return false;
        Value value = call(self, "get", name);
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

Value array_merge(const Value& a, const Value& b) {
    Value out = Value::array();
    if (a.is_array()) php_array_merge(out.arr_for_write(), a.arr());
    if (b.is_array()) php_array_merge(out.arr_for_write(), b.arr());
    return out;
}

Value fields_of(zval* self, const Value& fields, bool primary) { return call(self, "fields", fields, Value(primary)); }

}  // namespace model
}  // namespace qon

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

bool has_string_key(const Value& a) {
    zend_string* skey;
    ZEND_HASH_FOREACH_STR_KEY(a.arr(), skey) {
        if (skey) return true;
    }
    ZEND_HASH_FOREACH_END();
    return false;
}

// A new object of class ce built with its constructor and these arguments.
template <class... A>
Value construct(zend_class_entry* ce, const A&... args) {
    Value obj;
    if (object_init_ex(obj.z(), ce) != SUCCESS) qon::check();
    if (ce->constructor) qon::call(obj, "__construct", args...);
    return obj;
}

Value new_arr(const Value& data) { return construct(qon::ce::Arr, data); }

// The rows of a find result: the data of a Qon\Arr, an array, or an
// Iterator's values.
Value rows_of(const Value& result) {
    if (result.instance_of(qon::ce::Arr)) return qon::call(result, "getData");
    if (result.is_array()) return result;
    Value rows = Value::array();
    qon::each(result.z(), [&](const Value&, const Value& row) {
        qon::append(rows.arr_for_write(), row);
        return true;
    });
    return rows;
}

Value load_rows(zval* self, zend_class_entry* ce, const Value& filters, const Value& options) {
    Value db = qon::prop(self, qon::names::db);
    Value from = qon::prop(self, qon::names::from);
    Value result = qon::call(db, "find", from, filters, options);
    Value list = Value::array();
    if (qon::call(result, "count").truthy()) {
        Value rows = rows_of(result);
        Value no_filters;
        qon::each(rows.z(), [&](const Value&, const Value& row) {
            Value model = construct(ce, no_filters, row);
            qon::model::set_loaded(model.z(), Value(true));
            qon::append(list.arr_for_write(), model);
            return true;
        });
    }
    return new_arr(list);
}

}  // namespace

QON_GETTER(Qon_Mvc_Model, getDi, "di")
QON_GETTER(Qon_Mvc_Model, getDb, "db")
QON_SETTER(Qon_Mvc_Model, setFrom, "from")
QON_SETTER(Qon_Mvc_Model, setPrimary, "primary")
QON_GETTER(Qon_Mvc_Model, getPrimary, "primary")
QON_SETTER(Qon_Mvc_Model, setAutoincrement, "autoincrement")
QON_SETTER(Qon_Mvc_Model, setFilters, "filters")
QON_GETTER(Qon_Mvc_Model, getFilters, "filters")
QON_SETTER(Qon_Mvc_Model, setFields, "fields")
QON_GETTER(Qon_Mvc_Model, getFields, "fields")
QON_SETTER(Qon_Mvc_Model, setValidation, "validation")
QON_GETTER(Qon_Mvc_Model, getValidation, "validation")
QON_GETTER(Qon_Mvc_Model, getRelations, "relations")
QON_SETTER(Qon_Mvc_Model, setLabels, "labels")
QON_GETTER(Qon_Mvc_Model, getMessages, "messages")
QON_SETTER(Qon_Mvc_Model, setMessages, "messages")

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
    zval* self = ZEND_THIS;
    zend_object* obj = Z_OBJ_P(self);
    Value di = qon::call_static(qon::ce::Di, "fetch");
    qon::set_prop(obj, qon::names::di, di);
    Value db = qon::call(di, "get", qon::prop(obj, qon::names::service));
    qon::set_prop(obj, qon::names::db, db);

    // Every declared field (null until given), then the given values.
    Value seeded = Value::array();
    Value declared = qon::prop(obj, qon::names::fields);
    if (declared.is_array()) {
        zval* name;
        ZEND_HASH_FOREACH_VAL(declared.arr(), name) {
            ZVAL_DEREF(name);
            if (Z_TYPE_P(name) == IS_LONG) {
                zend_hash_index_update(seeded.arr_for_write(), Z_LVAL_P(name), &EG(uninitialized_zval));
            } else {
                Value key = Value(name).to_string();
                zend_symtable_update(seeded.arr_for_write(), key.str(), &EG(uninitialized_zval));
            }
        }
        ZEND_HASH_FOREACH_END();
    }
    Value merged = qon::model::array_merge(seeded, data ? Value(data) : Value::array());
    qon::call_constructor(qon::ce::Arr, self, merged);

    if (!qon::prop(obj, qon::names::from).truthy()) {
        std::string_view cls = qon::sv(obj->ce->name);
        size_t slash = cls.rfind('\\');
        std::string_view short_name = slash == std::string_view::npos ? cls : cls.substr(slash + 1);
        qon::set_prop(obj, qon::names::from, Value(std::string_view(qon::uncamelize(short_name))));
    }
    if (!qon::prop(obj, qon::names::primary).truthy()) {
        qon::set_prop(obj, qon::names::primary, qon::call(db, "getId"));
    }
    if (qon::has_method(self, "onConstruct")) qon::call(self, "onConstruct");
    if (filters && zend_is_true(filters)) {
        qon::call(self, "loadOne", filters, options ? Value(options) : Value::array());
    }
    if (qon::has_method(self, "initialize")) qon::call(self, "initialize");
}

QON_METHOD(Qon_Mvc_Model, getId) {
    ZEND_PARSE_PARAMETERS_NONE();
    Value primary = qon::prop(ZEND_THIS, qon::names::primary);
    if (primary.is_array()) {
        qon::call(ZEND_THIS, "only", primary).ret(return_value);
    } else {
        qon::call(ZEND_THIS, "get", primary).ret(return_value);
    }
}

QON_METHOD(Qon_Mvc_Model, getIdKey) {
    ZEND_PARSE_PARAMETERS_NONE();
    Value id = qon::call(qon::prop(ZEND_THIS, qon::names::db), "getId");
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
    if (!k.is_array() && !k.is_object() && qon::call(ZEND_THIS, "has", k).truthy()) {
        value = qon::call(ZEND_THIS, "get", k);
    }
    Value db = qon::prop(ZEND_THIS, qon::names::db);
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
    zval* self = ZEND_THIS;
    if (!zend_is_true(filters)) RETURN_FALSE;
    Value db = qon::prop(self, qon::names::db);
    Value row = qon::call(db, "findOne", qon::prop(self, qon::names::from), filters,
                          options ? Value(options) : Value::array());
    if (!row.truthy()) {
        qon::model::set_loaded(self, Value(false));
        RETURN_FALSE;
    }
    qon::call(self, "merge", qon::call(row, "all"));
    qon::model::set_loaded(self, Value(true));
    qon::return_this(self, return_value);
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
    Value model = construct(ce, Value(filters), Value::array(), options ? Value(options) : Value::array());
    if (qon::prop(model.z(), qon::names::isLoaded).truthy()) {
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
    Value model = construct(ce);
    qon::call(model, "load", Value(filters), options ? Value(options) : Value::array()).ret(return_value);
}

QON_METHOD(Qon_Mvc_Model, fields) {
    zval* fields = nullptr;
    bool primary = true;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(fields)
        Z_PARAM_BOOL(primary)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    Value arg = fields ? Value(fields) : Value::array();
    if (arg.truthy() && !arg.is_array()) qon::bad_argument_type(1, "must be of type array, %s given", zend_zval_type_name(arg.z()));
    Value data = qon::call(self, "all");
    if (!data.is_array()) data = Value::array();
    Value declared = qon::prop(self, qon::names::fields);
    bool with_list = declared.truthy() && declared.is_array();
    bool with_arg = arg.truthy();
    bool assoc = with_arg && has_string_key(arg);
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
    if (!primary) {
        Value key = qon::prop(self, qon::names::primary);
        auto drop = [&](const Value& name) {
            if (name.is_string() || name.is_long()) qon::remove(result.arr_for_write(), name.z());
        };
        if (key.is_array()) {
            zval* name;
            ZEND_HASH_FOREACH_VAL(key.arr(), name) { drop(Value(name)); }
            ZEND_HASH_FOREACH_END();
        } else {
            drop(key);
        }
    }
    std::move(result).ret(return_value);
}

QON_METHOD(Qon_Mvc_Model, serialize) {
    ZEND_PARSE_PARAMETERS_NONE();
    Value data = qon::prop(ZEND_THIS, qon::names::data);
    smart_str buf = {};
    php_serialize_data_t state;
    PHP_VAR_SERIALIZE_INIT(state);
    php_var_serialize(&buf, data.z(), &state);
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
    qon::set_prop(self, qon::names::data, data);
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
    model::init_write();
}

}  // namespace qon
