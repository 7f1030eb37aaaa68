// Qon\Mvc\Model: what the model's source files share.
#pragma once

#include "support/call.h"
#include "support/own.h"
#include "support/props.h"
#include "support/value.h"

namespace qon {
namespace model {

// The model's declared properties, resolved at start-up: their slots are
// reached without a look-up by name (subclasses that redeclare one keep its
// slot, and DeclaredProp::set applies their types).
struct ModelProps {
    DeclaredProp di, db, from, primary, fields, data, messages, validation, rules, isLoaded, autoincrement, filters,
        labels, service;
};
extern ModelProps props;

// The value of one of them on a model (null while unset).
inline Value read(const zval* self, const DeclaredProp& p) {
    zval* slot = p.slot(Z_OBJ_P(self));
    return slot ? Value(slot) : Value();
}
inline Value read(zend_object* self, const DeclaredProp& p) {
    zval* slot = p.slot(self);
    return slot ? Value(slot) : Value();
}
inline void write(const zval* self, const DeclaredProp& p, const Value& v) { p.set(Z_OBJ_P(self), v.z()); }
inline void write(zend_object* self, const DeclaredProp& p, const Value& v) { p.set(self, v.z()); }

// Sets `isLoaded`.
void set_loaded(zval* self, const Value& state);

// The model hooks.
enum class Hook { before_validate, after_validate, before_create, after_create, before_update, after_update };

// Applies one model hook through the model's container: the model is the
// only argument and the context.
void apply_hook(zval* self, Hook hook);

// The filter on the model's key value or values, read with `get`.  With
// `check` (exists), a key that the data lacks or holds falsy gives false
// (`ok` false) and no filter.  A key value that is an array or an object
// (other than a document identifier) is refused: it would become an
// operator condition and reach other rows.
Value key_filter(zval* self, bool check, bool& ok);

// A value that may stand in a key or relation filter: a scalar, null or a
// document identifier.
bool filter_scalar(const Value& v);

// array_merge(a, b).
Value array_merge(const Value& a, const Value& b);

// The data without the entries of the model's key field or fields
// (`primary`, a name or a list of names).
Value without_key(zval* self, const Value& data);

// The model's own getData, setData, all, get and has, each by name unless
// the model keeps Qon\Arr's method.
Value data_of(zval* self);
void set_data(zval* self, const Value& data);
Value all_of(zval* self);
Value get_of(zval* self, const Value& key);
bool has_of(zval* self, const Value& key);

// True when the model keeps the model's own fields and Qon\Arr's own
// all, which fields reads: its values are then entries of the data.
bool keeps_fields(const zval* self);

// True when, beside keeps_fields, the model keeps Qon\Arr's own getData
// and declares no list of fields: fields() then selects the data as they
// stand (as data_of reads them), or those given by name.
bool plain_fields(zval* self);

// Whether every key of the array is a string (none is an integer).
bool string_keys_only(HashTable* ht);

// Whether some key of the array is a string: fields() then reads the
// array as values, otherwise as a list of field names.
bool has_string_key(const Value& a);

// True when the model keeps Qon\Arr's own get.
bool keeps_get(const zval* self);

// The model's `fields(...)` by name.
Value fields_of(zval* self, const Value& fields, bool primary);

// A method of the database service, called by name.  For the framework's
// own facade (whose __call forwards to its driver unchanged) the public
// method of its driver is called directly, which is the same call without
// the forwarding frame.  `lcname` is the method name in lower case.
Value db_call_argv(const Value& db, std::string_view lcname, uint32_t argc, zval* argv);
template <class... A>
Value db_call(const Value& db, std::string_view lcname, const A&... args) {
    zval argv[sizeof...(A) + 1];
    detail::fill_args(argv, args...);
    return db_call_argv(db, lcname, sizeof...(A), argv);
}

// update(from, [key => key_value], columns) of the database service as
// the model writes its row (`columns` the data, without the key's entry
// when `drop_key`), when the service is the framework's facade over the
// SQL driver and the driver takes the row so (db::pdo_update_row): the
// status in `status`.  False (nothing done) otherwise.
bool update_row(const Value& db, zend_string* from, HashTable* data, zend_string* key, bool drop_key,
                const Value& key_value, Value& status);

// findone(from, filters, options) of the database service: the data of the
// row it found (as row_data reads them), or its falsy result.
Value find_one_data(const Value& db, const Value& from, const Value& filters, const Value& options);

// The data of a row as a Qon\Arr hands it over (`all()`).
Value row_data(const Value& row);

// The `driver` property of the framework's database facade, resolved by
// the facade's start-up step.
extern DeclaredProp db_driver;

// getId() of the two drivers, resolved by the drivers' start-up steps
// (they register after the model).
extern OwnMethod pdo_get_id, mongodb_get_id;

// Start-up of the writing methods.
void init_write();

}  // namespace model
}  // namespace qon
