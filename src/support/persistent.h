// Values kept for the life of the process: immutable copies of plain data,
// as the opcode cache keeps the literal arrays of a script.
//
// A kept value (null, booleans, numbers, strings and arrays of them) lives
// outside every request: its strings are permanent interned strings and its
// arrays immutable, so copying it into a request costs no reference count,
// the request's end frees nothing of it, and any write to it separates a
// request copy first, as for a literal array.  For results that are a pure
// function of their input and worth remembering across requests (the parse
// of a route pattern); a kept value is never freed while the module is
// loaded (release_kept, at module shutdown, frees them all).
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "support/value.h"

namespace qon {

// An immutable process-lifetime copy of `value` in `out`, or false (out
// untouched) when the value holds anything else than plain data (an
// object, a resource, a reference) or is nested deeper than a few levels,
// and always in a threaded (ZTS) build.
bool keep_for_process(const zval* value, zval* out);

// Frees every kept value and empties every table, at module shutdown,
// after calling each function given to on_release (for holders of kept
// values outside a KeptTable, which must let go of them then).
void release_kept();
void on_release(void (*forget)());

// A table that is the same in every request (string keys to integers, in
// this order), built once at start-up as a persistent immutable array: it is
// shared like the engine's literal arrays, without reference counting, and a
// script that changes its copy separates it first.  Give it to PHP with
// Value::borrow_arr.  Unlike kept values it is made in a threaded build too
// (it is read-only once built); release_kept frees it.
zend_array* persistent_table(std::initializer_list<std::pair<std::string_view, zend_long>> entries);
// The same with texts (permanent interned strings): its keys and texts are
// the interned strings of those names made at start-up, so a look-up with
// one of them meets the very same key.
zend_array* persistent_table(std::initializer_list<std::pair<std::string_view, std::string_view>> entries);

// A table of kept values under string keys, for one kind of result.  It
// stops taking new entries once it holds `limit` of them (its entries may
// still be in use, so it never forgets one).
class KeptTable {
  public:
    explicit KeptTable(uint32_t limit) : limit_(limit) {}
    // The value kept under `key`, or nullptr.
    const zval* find(zend_string* key) const {
        return ready_ ? zend_hash_find(const_cast<HashTable*>(&table_), key) : nullptr;
    }
    // Keeps a copy of `value` under `key` and returns it; nullptr when the
    // value cannot be kept or the table is full.
    const zval* keep(zend_string* key, const zval* value);

    // Lets go of every entry (release_kept).
    void forget();

  private:
    HashTable table_;
    bool ready_ = false;
    uint32_t limit_;
};

}  // namespace qon
