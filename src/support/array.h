// Arrays: keyed access with PHP's key rules, and walking arrays or Iterators.
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "support/call.h"
#include "support/value.h"

namespace qon {

// The entry of ht under a PHP key value (string, integer, float, bool or
// null, converted as PHP converts array offsets), or nullptr when absent.
// An entry holding null counts as present: this is the framework's
// key-exists test.
zval* find(HashTable* ht, const zval* key);
zval* find(HashTable* ht, std::string_view key);
inline bool has_key(HashTable* ht, const zval* key) { return find(ht, key) != nullptr; }
inline bool has_key(HashTable* ht, std::string_view key) { return find(ht, key) != nullptr; }

// Reads an element that must exist: raises the notice "Undefined index: %s"
// (string key) or "Undefined index: %lu" (integer key) and reads null when it
// is missing.
Value must_get(HashTable* ht, const zval* key);
Value must_get(HashTable* ht, std::string_view key);

// Stores value under a PHP key (null stands for the empty string key).
void store(HashTable* ht, const zval* key, const Value& value);
void store(HashTable* ht, std::string_view key, const Value& value);
void append(HashTable* ht, const Value& value);
void remove(HashTable* ht, const zval* key);

// Whether an entry of ht is a PHP reference (a read goes through it, so an
// array holding one cannot stand in for a copy of its values).
inline bool holds_reference(HashTable* ht) {
    zval* v;
    ZEND_HASH_FOREACH_VAL(ht, v) {
        if (Z_ISREF_P(v)) return true;
    }
    ZEND_HASH_FOREACH_END();
    return false;
}

// A new Qon\Arr holding data, stored as its own constructor stores it (the
// constructor is not called, so a subclass's is not either).
Value new_arr(const Value& data);

// Walks an array, or an Iterator object through rewind/valid/current/key/
// next.  Anything else (IteratorAggregate objects included) raises the base
// Exception "The argument is not initialized or iterable()".  The callback
// gets (const Value& key, const Value& value) and returns false to stop.
template <class F>
void each(const zval* subject, F&& f);

[[noreturn]] void raise_not_iterable();

template <class F>
void each(const zval* subject, F&& f) {
    if (subject && Z_TYPE_P(subject) == IS_REFERENCE) subject = Z_REFVAL_P(subject);
    if (subject && Z_TYPE_P(subject) == IS_ARRAY) {
        // Hold a reference so the callback may change the original.
        Value hold(subject);
        zend_string* skey;
        zend_ulong ikey;
        zval* val;
        ZEND_HASH_FOREACH_KEY_VAL(hold.arr(), ikey, skey, val) {
            Value k = skey ? Value(skey) : Value(static_cast<zend_long>(ikey));
            Value v(val);
            if (!f(k, v)) break;
        }
        ZEND_HASH_FOREACH_END();
        return;
    }
    if (subject && Z_TYPE_P(subject) == IS_OBJECT && instanceof_function(Z_OBJCE_P(subject), zend_ce_iterator)) {
        Value it(subject);
        call(it, "rewind");
        while (call(it, "valid").truthy()) {
            Value v = call(it, "current");
            Value k = call(it, "key");
            if (!f(k, v)) break;
            call(it, "next");
        }
        return;
    }
    raise_not_iterable();
}

}  // namespace qon
