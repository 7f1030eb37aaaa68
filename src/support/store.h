// Key/value stores: has/get/set/remove/getData over one table, written once.
//
// Qon\Arr keeps its entries in its `data` property; Qon\Session in
// $_SESSION, Qon\Config\Env in $_ENV, and so on.  Each such class names its
// table and leaves the work to qon::kv:
//
//   qon::PropTable data(Z_OBJ_P(ZEND_THIS), qon::names::data);
//   RETURN_BOOL(qon::kv::has(data, key));
//
//   qon::Superglobal session("_SESSION");
//   qon::kv::get(session, key, default_value, return_value);
//
// A table is any type with read() (the HashTable, or nullptr when there is
// none), write() (the HashTable separated for writing, created when
// missing) and slot() (the whole table as a value, for getData).
//
// Keys are the ?string parameters of those methods: null stands for the
// empty string (qon::key_or_empty), and numeric strings address integer
// keys, as in any PHP array.  Writes behave as PHP code assigning to or
// unsetting an element would: a reference held by the element is written
// through, and the old value is released only after the table holds the
// new one (its destructor may run PHP code that reads the table).
#pragma once

#include "support/errors.h"
#include "support/props.h"
#include "support/superglobal.h"
#include "support/value.h"

namespace qon {

// A ?string key parameter as an array key: null stands for "".
inline zend_string* key_or_empty(zend_string* key) { return key ? key : ZSTR_EMPTY_ALLOC(); }

// An array property of an object as a table.
class PropTable {
  public:
    PropTable(zend_object* obj, zend_string* name) : obj_(obj), name_(name) {}
    PropTable(const zval* obj, zend_string* name) : obj_(Z_OBJ_P(obj)), name_(name) {}
    // A declared property: its slot is reached without a look-up.
    PropTable(zend_object* obj, const DeclaredProp& prop) : obj_(obj), name_(prop.name), declared_(&prop) {}
    PropTable(const zval* obj, const DeclaredProp& prop) : PropTable(Z_OBJ_P(obj), prop) {}

    HashTable* read() const {
        zval* z = slot();
        return z && Z_TYPE_P(z) == IS_ARRAY ? Z_ARRVAL_P(z) : nullptr;
    }
    // A property that holds no array is first given an empty one.
    HashTable* write() { return declared_ ? declared_->array_for_write(obj_) : prop_array_for_write(obj_, name_); }
    // The property's value (nullptr while unset: read as null).
    zval* slot() const { return declared_ ? declared_->slot(obj_) : prop_slot(obj_, name_); }
    // Replaces the whole value (set_prop's rules).
    void replace(const zval* value) { set_prop(obj_, name_, value); }

  private:
    zend_object* obj_;
    zend_string* name_;
    const DeclaredProp* declared_ = nullptr;
};

namespace kv {

// The entry under a key, or nullptr (an entry holding null counts).
inline zval* entry(HashTable* ht, zend_string* key) {
    zval* found = zend_symtable_find(ht, key);
    if (found && UNEXPECTED(Z_TYPE_P(found) == IS_INDIRECT)) found = Z_INDIRECT_P(found);
    if (found && UNEXPECTED(Z_TYPE_P(found) == IS_UNDEF)) return nullptr;
    return found;
}

// Stores a copy of value (references read through) under a string key
// (numeric strings as integers) or an integer key, as `$table[key] = value`
// does: an element that is a reference is assigned through, a typed one
// checking and coercing the value (TypeError: qon::Thrown, nothing stored).
// The old value goes to `old`, for a caller that still uses the table (its
// release may run PHP code); without `old` it is released on return.
void assign(HashTable* ht, zend_string* key, const zval* value, Value& old);
void assign(HashTable* ht, zend_ulong key, const zval* value, Value& old);
inline void assign(HashTable* ht, zend_string* key, const zval* value) {
    Value old;
    assign(ht, key, value, old);
}

template <class Table>
bool has(const Table& table, zend_string* key) {
    HashTable* ht = table.read();
    return ht && entry(ht, key_or_empty(key));
}

// The entry's value, else default_value when given (may be nullptr), else
// null, into return_value.
template <class Table>
void get(const Table& table, zend_string* key, const zval* default_value, zval* return_value) {
    HashTable* ht = table.read();
    if (zval* found = ht ? entry(ht, key_or_empty(key)) : nullptr) {
        ZVAL_COPY_DEREF(return_value, found);
    } else if (default_value) {
        ZVAL_COPY_DEREF(return_value, const_cast<zval*>(default_value));
    }
}

template <class Table>
void set(Table& table, zend_string* key, const zval* value) {
    // Held first: the value may be the table itself, which write() separates.
    Value held(value);
    assign(table.write(), key_or_empty(key), held.z());
}

// The same for a value that the caller's Value holds for the whole call:
// that reference already keeps it apart from the table, so no second one
// is taken and dropped again (a counted value dropped to a non-zero count
// is a root the cycle collector looks at later).
template <class Table>
void set(Table& table, zend_string* key, const Value& value) {
    assign(table.write(), key_or_empty(key), value.z());
}

// Removes the entry; a table without it is left as it is (not separated).
template <class Table>
void remove(Table& table, zend_string* key) {
    key = key_or_empty(key);
    HashTable* ht = table.read();
    if (ht && entry(ht, key)) zend_symtable_del(table.write(), key);
}

// The whole table (getData), into return_value.
template <class Table>
void data(const Table& table, zval* return_value) {
    if (zval* slot = table.slot()) ZVAL_COPY_DEREF(return_value, slot);
}

}  // namespace kv
}  // namespace qon

namespace qon {
namespace kv {

// The five methods themselves, their parameters parsed as Qon\Arr declares
// them; `make` returns the table.  get takes an optional third parameter
// (`required`, accepted and ignored) where the class declares one.
template <class Make>
void has_method(INTERNAL_FUNCTION_PARAMETERS, Make&& make) {
    zend_string* key;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_STR_OR_NULL(key)
    ZEND_PARSE_PARAMETERS_END();
    RETURN_BOOL(has(make(), key));
}

template <class Make>
void get_method(INTERNAL_FUNCTION_PARAMETERS, uint32_t max_args, Make&& make) {
    zend_string* key;
    zval* default_value = nullptr;
    bool required = false;
    ZEND_PARSE_PARAMETERS_START(1, max_args)
        Z_PARAM_STR_OR_NULL(key)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(default_value)
        Z_PARAM_BOOL(required)
    ZEND_PARSE_PARAMETERS_END();
    (void)required;  // a missing key gives the default either way
    get(make(), key, default_value, return_value);
}

template <class Make>
void set_method(INTERNAL_FUNCTION_PARAMETERS, Make&& make) {
    zend_string* key;
    zval* value;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_STR_OR_NULL(key)
        Z_PARAM_ZVAL(value)
    ZEND_PARSE_PARAMETERS_END();
    {
        auto table = make();
        set(table, key, value);
    }
    return_this(ZEND_THIS, return_value);
}

template <class Make>
void remove_method(INTERNAL_FUNCTION_PARAMETERS, Make&& make) {
    zend_string* key;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_STR_OR_NULL(key)
    ZEND_PARSE_PARAMETERS_END();
    {
        auto table = make();
        remove(table, key);
    }
    return_this(ZEND_THIS, return_value);
}

template <class Make>
void data_method(INTERNAL_FUNCTION_PARAMETERS, Make&& make) {
    ZEND_PARSE_PARAMETERS_NONE();
    data(make(), return_value);
}

}  // namespace kv
}  // namespace qon

// Defines has/get/set/remove/getData of a class over the table that `table`
// (an expression, which may use ZEND_THIS) gives; get_args is the number of
// parameters the class's get declares (2 or 3):
//   QON_STORE_METHODS(Qon_Session, 3, qon::Superglobal("_SESSION"))
#define QON_STORE_METHODS(cls, get_args, table)                                                          \
    QON_METHOD(cls, has) { qon::kv::has_method(INTERNAL_FUNCTION_PARAM_PASSTHRU, [&] { return table; }); } \
    QON_METHOD(cls, get) {                                                                              \
        qon::kv::get_method(INTERNAL_FUNCTION_PARAM_PASSTHRU, get_args, [&] { return table; });         \
    }                                                                                                   \
    QON_METHOD(cls, set) { qon::kv::set_method(INTERNAL_FUNCTION_PARAM_PASSTHRU, [&] { return table; }); } \
    QON_METHOD(cls, remove) {                                                                           \
        qon::kv::remove_method(INTERNAL_FUNCTION_PARAM_PASSTHRU, [&] { return table; });                \
    }                                                                                                   \
    QON_METHOD(cls, getData) { qon::kv::data_method(INTERNAL_FUNCTION_PARAM_PASSTHRU, [&] { return table; }); }
