// Qon\Mvc\Model: create, update, save, delete, existence and rules.
//
// A write validates the values it is about to write, applies the model
// hooks, and reaches the database only when no message was collected.  The
// model keeps the data outside the written fields as it was, and after a
// successful write the written fields hold the values that were written.
#include "mvc/model.h"

#include "support/qon.h"
#include "support/own.h"
extern "C" {
#include "ext/standard/php_array.h"
}

namespace {

using qon::Value;
namespace names = qon::names;

qon::OwnMethod own_exists, own_update, own_create;

struct WriteArgs {
    Value fields;
    Value extra;
};

bool parse_write(zend_execute_data* execute_data, WriteArgs& args) {
    zval* fields = nullptr;
    zval* extra = nullptr;
    ZEND_PARSE_PARAMETERS_START_EX(ZEND_PARSE_PARAMS_THROW, 0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(fields)
        Z_PARAM_OBJECT_OF_CLASS_OR_NULL(extra, qon::ce::Validation)
    ZEND_PARSE_PARAMETERS_END_EX(return false);
    args.fields = fields ? Value(fields) : Value::array();
    args.extra = Value(extra);
    return true;
}

Value all_of(const Value& messages) {
    Value all = qon::call(messages, "all");
    return all.is_array() ? all : Value::array();
}

// Messages of the caller's extra run, or none.
void extra_messages(zval* self, const Value& extra) {
    if (extra.is_object()) {
        qon::call(extra, "validate");
        qon::model::write(self, qon::model::props.messages, all_of(qon::call(extra, "getMessages")));
    } else {
        // A slot that already holds an empty array (no reference) would get
        // the same value.
        zval* held = OBJ_PROP(Z_OBJ_P(self), qon::model::props.messages.offset);
        if (Z_TYPE_P(held) == IS_ARRAY && zend_hash_num_elements(Z_ARRVAL_P(held)) == 0) return;
        qon::model::write(self, qon::model::props.messages, Value::array());
    }
}

// The model's own run over its data: the run's filtered values replace the
// model's, and its messages join the model's.
void run_validation(zval* self, const Value& run) {
    qon::call(run, "validate", qon::model::data_of(self));
    qon::call(self, "merge", qon::call(run, "getValues"));
    if (!qon::call(run, "valid").truthy()) {
        Value messages = qon::model::read(self, qon::model::props.messages);
        qon::model::write(self, qon::model::props.messages, qon::model::array_merge(messages, all_of(qon::call(run, "getMessages"))));
    }
}

// The current values of the given keys, read with `get`.
Value current_values(zval* self, const Value& keys_of) {
    Value out = Value::array(zend_hash_num_elements(keys_of.arr()));
    zend_string* skey;
    zend_ulong ikey;
    if (qon::model::keeps_get(self)) {
        // Qon\Arr's own get: the entry of the data, or null.
        zval* data = qon::model::props.data.slot(Z_OBJ_P(self));
        HashTable* held = data && Z_TYPE_P(data) == IS_ARRAY ? Z_ARRVAL_P(data) : nullptr;
        ZEND_HASH_FOREACH_KEY(keys_of.arr(), ikey, skey) {
            zval* found = held ? (skey ? zend_symtable_find(held, skey) : zend_hash_index_find(held, ikey)) : nullptr;
            if (found && Z_TYPE_P(found) == IS_INDIRECT) found = Z_INDIRECT_P(found);
            zval copy;
            if (found && Z_TYPE_P(found) != IS_UNDEF) {
                ZVAL_COPY_DEREF(&copy, found);
            } else {
                ZVAL_NULL(&copy);
            }
            if (skey) {
                zend_symtable_update(out.arr(), skey, &copy);
            } else {
                zend_hash_index_update(out.arr(), ikey, &copy);
            }
        }
        ZEND_HASH_FOREACH_END();
        return out;
    }
    ZEND_HASH_FOREACH_KEY(keys_of.arr(), ikey, skey) {
        Value key = skey ? Value(skey) : Value(static_cast<zend_long>(ikey));
        qon::store(out.arr_for_write(), key.z(), qon::model::get_of(self, key));
    }
    ZEND_HASH_FOREACH_END();
    return out;
}

Value as_array(const Value& v) { return v.is_array() ? v : Value::array(); }

// Runs a driver call; when it throws (a lost connection, a statement the
// database refused), the model's data goes back to what it held at the call
// and the exception goes on to the caller.
template <class F>
auto guarded(zval* self, const Value& previous, F&& write) {
    try {
        return write();
    } catch (const qon::Thrown&) {
        zend_exception_save();
        try {
            qon::model::set_data(self, previous);
        } catch (const qon::Thrown&) {
        }
        zend_exception_restore();
        throw;
    }
}

Value db_of(zval* self) { return qon::model::read(self, qon::model::props.db); }
Value from_of(zval* self) { return qon::model::read(self, qon::model::props.from); }

// exists() as save() needs it: whether the model's row is stored, without
// loading the stored row over the model's unsaved values.
bool stored(zval* self) {
    Value state = qon::model::read(self, qon::model::props.isLoaded);
    if (!state.is_null()) return state.truthy();
    bool ok;
    Value filter = qon::model::key_filter(self, true, ok);
    if (!ok) return false;
    Value row = qon::model::db_call(db_of(self), "findone", from_of(self), filter, Value::array());
    return row.truthy();
}

}  // namespace

namespace {

// create(fields, extra): the write's status, null when messages stopped it.
Value create_body(zval* self, const WriteArgs& a) {
    bool autoincrement = qon::model::read(self, qon::model::props.autoincrement).truthy();
    Value previous = as_array(qon::model::data_of(self));
    Value written = as_array(qon::model::fields_of(self, a.fields, !autoincrement));
    Value data = qon::model::array_merge(previous, written);
    qon::model::set_data(self, autoincrement ? qon::model::without_key(self, data) : data);
    extra_messages(self, a.extra);
    qon::model::apply_hook(self, qon::model::Hook::before_validate);
    Value run = qon::model::read(self, qon::model::props.validation);
    if (qon::model::read(self, qon::model::props.rules).truthy() || run.instance_of(qon::ce::Validation)) {
        if (!run.instance_of(qon::ce::Validation)) {
            if (object_init_ex(run.z(), qon::ce::Validation) != SUCCESS) qon::check();
            if (qon::ce::Validation->constructor) qon::call(run, "__construct");
            qon::model::write(self, qon::model::props.validation, run);
        }
        if (!qon::call(run, "getRules").truthy()) qon::call(run, "rules", qon::call(self, "getRules"));
        qon::call(run, "setFilters", qon::model::read(self, qon::model::props.filters));
        qon::call(run, "setLabels", qon::model::read(self, qon::model::props.labels));
        run_validation(self, run);
    }
    qon::model::apply_hook(self, qon::model::Hook::after_validate);
    if (qon::model::read(self, qon::model::props.messages).truthy()) return Value();
    qon::model::apply_hook(self, qon::model::Hook::before_create);
    Value db = db_of(self);
    Value status = guarded(self, previous, [&] { return qon::model::db_call(db, "insert", from_of(self), current_values(self, written)); });
    if (status.truthy()) {
        qon::model::set_loaded(self, Value(true));
        if (autoincrement) {
            // The generated id goes under the model's own key name, which
            // need not be the driver's (a composite key has no one name:
            // there the driver's is taken).
            Value key = qon::model::db_call(db, "getid");
            Value id = qon::model::db_call(db, "getlastinsertid");
            Value primary = qon::model::read(self, qon::model::props.primary);
            if ((primary.is_string() && !primary.sv().empty()) || primary.is_long()) key = primary;
            qon::call(self, "set", key, id);
        }
    }
    qon::model::apply_hook(self, qon::model::Hook::after_create);
    return status;
}

// Whether array_merge(a, a) gives `a` as it stands: a hash (not a list)
// with string keys only and no references.  Such an array gains no
// reference while it is shared: a write separates it first.
bool merges_to_itself(HashTable* a) {
    if (HT_IS_PACKED(a)) return false;
    zend_string* key;
    zval* value;
    ZEND_HASH_FOREACH_STR_KEY_VAL(a, key, value) {
        if (!key || Z_ISREF_P(value)) return false;
    }
    ZEND_HASH_FOREACH_END();
    return true;
}

// The model's key field when its filter, which an update reads before any
// hook runs, may be read later from `previous` instead: the model keeps
// get (`gets`), its data are that array (which then stays as it is, holding
// no references: `simple`), and the key is one field name that is no
// integer key.  Its value (in `value`) is checked now, as key_filter checks
// it; null otherwise.
Value deferred_key(zval* self, const Value& previous, bool gets, bool simple, Value& value) {
    if (!gets || !simple) return Value();
    zval* held = qon::model::props.data.slot(Z_OBJ_P(self));
    if (!held || Z_TYPE_P(held) != IS_ARRAY || Z_ARR_P(held) != previous.arr()) return Value();
    Value key = qon::model::read(self, qon::model::props.primary);
    zend_ulong index;
    if (!key.is_string() || ZEND_HANDLE_NUMERIC_STR(ZSTR_VAL(key.str()), ZSTR_LEN(key.str()), index)) return Value();
    value = Value(zend_hash_find(previous.arr(), key.str()));
    if (!qon::model::filter_scalar(value)) qon::fail("The key value of '%s' must be a scalar", key);
    return key;
}

// key_filter's filter of a deferred key: [key => value].
Value deferred_filter(const Value& key, const Value& value) {
    Value filter = Value::array(1);
    qon::store(filter.arr_for_write(), key.z(), value);
    return filter;
}

// update(fields, extra): the write's status, null when messages stopped it.
Value update_body(zval* self, const WriteArgs& a) {
    Value previous = as_array(qon::model::data_of(self));
    bool gets = qon::model::keeps_get(self);
    bool simple = merges_to_itself(previous.arr());
    Value key_value;
    Value row_key = deferred_key(self, previous, gets, simple, key_value);
    bool ok;
    Value filter = row_key.is_null() ? qon::model::key_filter(self, false, ok) : Value();
    // fields() without a list, of a model that declares none, selects the
    // data as they stand.
    bool plain = qon::model::plain_fields(self);
    Value selected = plain && !a.fields.truthy() ? previous : as_array(qon::model::fields_of(self, a.fields, true));
    // The data themselves, selected as they stand (array_merge gives them
    // back unchanged).
    bool same = selected.arr() == previous.arr() && simple;
    // A list of field names narrows the data to those fields for the write,
    // so that only they are written; the other values come back with the
    // written ones afterwards (or with the previous data on failure).
    bool names = a.fields.is_array() && a.fields.truthy() && !qon::model::has_string_key(a.fields);
    qon::model::set_data(self, names ? selected : same ? previous : qon::model::array_merge(previous, selected));
    extra_messages(self, a.extra);
    qon::model::apply_hook(self, qon::model::Hook::before_validate);
    Value run = qon::model::read(self, qon::model::props.validation);
    if (run.instance_of(qon::ce::Validation)) run_validation(self, run);
    qon::model::apply_hook(self, qon::model::Hook::after_validate);
    if (qon::model::read(self, qon::model::props.messages).truthy()) {
        qon::model::set_data(self, previous);
        return Value();
    }
    qon::model::apply_hook(self, qon::model::Hook::before_update);
    bool autoincrement = qon::model::read(self, qon::model::props.autoincrement).truthy();
    // The current values of the selected fields: the selected array itself
    // while the data still is that array (no hook or run changed it).
    zval* held = qon::model::props.data.slot(Z_OBJ_P(self));
    bool unchanged = gets && held && Z_TYPE_P(held) == IS_ARRAY && Z_ARR_P(held) == selected.arr() &&
                     (same || !qon::holds_reference(selected.arr()));
    // The selected array given back to fields(), which merges it into the
    // data it is (string keys only, no references): the same array.
    bool as_selected = unchanged && plain && zend_hash_num_elements(selected.arr()) > 0 &&
                       (same || qon::model::string_keys_only(selected.arr()));
    Value status;
    Value written;
    // The row written from the data themselves when the driver takes them
    // so, the key's value read from `previous` as the filter would hold it.
    bool direct = false;
    if (as_selected && row_key.is_string()) {
        Value db = db_of(self);
        Value from = from_of(self);
        direct = from.is_string() && guarded(self, previous, [&] {
                     return qon::model::update_row(db, from.str(), selected.arr(), row_key.str(), autoincrement,
                                                   key_value, status);
                 });
    }
    if (!direct) {
        if (as_selected) {
            written = autoincrement ? qon::model::without_key(self, selected) : selected;
        } else {
            written = as_array(
                qon::model::fields_of(self, unchanged ? selected : current_values(self, selected), !autoincrement));
        }
        if (row_key.is_string()) filter = deferred_filter(row_key, key_value);
        status = guarded(self, previous,
                         [&] { return qon::model::db_call(db_of(self), "update", from_of(self), filter, written); });
    }
    if (status.truthy()) {
        qon::model::set_loaded(self, Value(true));
        // Values the model's own fields() took from the data that still
        // stands (string keys only, no references) merge back into that
        // same array: nothing to write.
        held = qon::model::props.data.slot(Z_OBJ_P(self));
        bool kept = unchanged && previous.arr() == selected.arr() && held && Z_TYPE_P(held) == IS_ARRAY &&
                    Z_ARR_P(held) == previous.arr() && (plain || qon::model::keeps_fields(self)) &&
                    (same || qon::model::string_keys_only(previous.arr()));
        if (!kept) {
            if (direct) written = autoincrement ? qon::model::without_key(self, selected) : selected;
            qon::model::set_data(self, qon::model::array_merge(previous, written));
        }
    } else {
        qon::model::set_data(self, previous);
    }
    qon::model::apply_hook(self, qon::model::Hook::after_update);
    return status;
}

}  // namespace

QON_METHOD(Qon_Mvc_Model, create) {
    WriteArgs a;
    if (!parse_write(execute_data, a)) return;
    create_body(ZEND_THIS, a).ret(return_value);
}

QON_METHOD(Qon_Mvc_Model, update) {
    WriteArgs a;
    if (!parse_write(execute_data, a)) return;
    update_body(ZEND_THIS, a).ret(return_value);
}

QON_METHOD(Qon_Mvc_Model, save) {
    WriteArgs a;
    if (!parse_write(execute_data, a)) return;
    zval* self = ZEND_THIS;
    bool exists = own_exists.kept_by(self) ? stored(self) : qon::call(self, "exists").truthy();
    // The model's own update or create runs without a call by name.
    const qon::OwnMethod& step = exists ? own_update : own_create;
    qon::call_own(self, step, [&] { return exists ? update_body(self, a) : create_body(self, a); }, a.fields, a.extra)
        .ret(return_value);
}

QON_METHOD(Qon_Mvc_Model, delete) {
    zval* filters = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(filters)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    Value filter(filters);
    if (!filter.truthy()) {
        bool ok;
        filter = qon::model::key_filter(self, false, ok);
    }
    Value result = qon::model::db_call(db_of(self), "delete", from_of(self), filter);
    if (result.truthy()) qon::model::set_loaded(self, Value(false));
    std::move(result).ret(return_value);
}

QON_METHOD(Qon_Mvc_Model, exists) {
    zval* filters = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(filters)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    Value filter(filters);
    if (!filter.truthy()) {
        Value state = qon::model::read(self, qon::model::props.isLoaded);
        if (!state.is_null()) {
            if (state.truthy()) {
                qon::return_this(self, return_value);
                return;
            }
            RETURN_FALSE;
        }
        bool ok;
        filter = qon::model::key_filter(self, true, ok);
        if (!ok) RETURN_FALSE;
    }
    qon::call(self, "loadOne", filter).ret(return_value);
}

QON_METHOD(Qon_Mvc_Model, loaded) {
    ZEND_PARSE_PARAMETERS_NONE();
    RETURN_BOOL(qon::model::read(ZEND_THIS, qon::model::props.isLoaded).truthy());
}

QON_METHOD(Qon_Mvc_Model, getError) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::call(db_of(ZEND_THIS), "getError").ret(return_value);
}

QON_METHOD(Qon_Mvc_Model, getRules) {
    zval* fields = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(fields)
    ZEND_PARSE_PARAMETERS_END();
    Value rules = qon::model::read(ZEND_THIS, qon::model::props.rules);
    Value wanted(fields);
    if (!wanted.truthy()) {
        std::move(rules).ret(return_value);
        return;
    }
    HashTable* table = rules.is_array() ? rules.arr() : nullptr;
    if (wanted.is_array()) {
        Value out = Value::array();
        zval* name;
        ZEND_HASH_FOREACH_VAL(wanted.arr(), name) {
            ZVAL_DEREF(name);
            if (Z_TYPE_P(name) != IS_STRING && Z_TYPE_P(name) != IS_LONG) continue;
            if (zval* spec = table ? qon::find(table, name) : nullptr) qon::store(out.arr_for_write(), name, Value(spec));
        }
        ZEND_HASH_FOREACH_END();
        std::move(out).ret(return_value);
        return;
    }
    if (wanted.is_string() && table) {
        if (zval* spec = qon::find(table, wanted.z())) RETURN_COPY_DEREF(spec);
    }
}

QON_METHOD(Qon_Mvc_Model, setRules) {
    zval* rules = nullptr;
    bool merge = true;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY(rules)
        Z_PARAM_BOOL(merge)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    Value given = rules ? Value(rules) : Value::array();
    Value next = merge ? qon::model::array_merge(as_array(qon::model::read(self, qon::model::props.rules)), given) : given;
    qon::model::write(self, qon::model::props.rules, next);
    qon::return_this(self, return_value);
}

namespace qon {
namespace model {

// Called from the model's start-up step.
void init_write() {
    own_exists.init(ce::Mvc_Model, "exists");
    own_update.init(ce::Mvc_Model, "update");
    own_create.init(ce::Mvc_Model, "create");
}

}  // namespace model
}  // namespace qon
