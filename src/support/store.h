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

    HashTable* read() const {
        zval* slot = prop_slot(obj_, name_);
        return slot && Z_TYPE_P(slot) == IS_ARRAY ? Z_ARRVAL_P(slot) : nullptr;
    }
    // A property that holds no array is first given an empty one.
    HashTable* write() { return prop_array_for_write(obj_, name_); }
    // The property's value (nullptr while unset: read as null).
    zval* slot() const { return prop_slot(obj_, name_); }

  private:
    zend_object* obj_;
    zend_string* name_;
};

namespace kv {

// The entry under a key, or nullptr (an entry holding null counts).
zval* entry(HashTable* ht, zend_string* key);

// Stores a copy of value (references read through) under key.
void assign(HashTable* ht, zend_string* key, const zval* value);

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
