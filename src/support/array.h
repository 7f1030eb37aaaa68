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
// append() of a value whose reference it takes over (released when the
// append fails).
void append_taken(HashTable* ht, zval* v);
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

// Appends values to a list that the caller alone holds and that nothing
// else writes while it is filled (a result being built): each value goes
// into the next slot of the packed array without the checks of a general
// append.  The array's counts are kept after every value, so it is whole
// at any point (an exception between two values leaves a list that frees
// what it holds).  Past the size given when the array was made, or on an
// array that was not empty, a value is appended the general way.
class ListFill {
  public:
    explicit ListFill(HashTable* ht) : ht_(ht) {
        if (HT_FLAGS(ht) & HASH_FLAG_UNINITIALIZED) zend_hash_real_init_packed(ht);
#if PHP_VERSION_ID >= 80200
        // Empty, packed and never filled: its keys are then 0, 1, ... as
        // the values come.
        direct_ = HT_IS_PACKED(ht) && ht->nNumUsed == 0 && ht->nNextFreeElement <= 0;
#endif
    }
    // Takes over the reference held by v.
    void add(zval* v) {
#if PHP_VERSION_ID >= 80200
        uint32_t i = ht_->nNumUsed;
        if (direct_ && i < ht_->nTableSize) {
            ZVAL_COPY_VALUE(ht_->arPacked + i, v);
            ht_->nNumUsed = ht_->nNumOfElements = i + 1;
            ht_->nNextFreeElement = i + 1;
            return;
        }
#endif
        append_taken(ht_, v);
    }

  private:
    HashTable* ht_;
    bool direct_ = false;
};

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
