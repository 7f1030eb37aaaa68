/*
 * Reads, writes and deletes entries of engine hash tables under PHP's offset rules, and wraps data
 * in a new object. Lookups, stores and removals by zval go through one key conversion, so they
 * agree on which slot an offset means; text keys get the same numeric treatment from the engine's
 * symtable calls. Writers take their own reference to the value and hand it to the table, which
 * owns it from then on.
 */
#include "support/array.h"

#include <vector>

#include "classes.h"
#include "support/errors.h"
#include "support/names.h"
#include "support/props.h"

namespace qon {

namespace {

// How PHP turns an offset value into an array key: kind 's' (string in
// *s), 'i' (integer in *i), or 0 for offsets that cannot be keys.
char key_of(const zval* key, zend_string** s, zend_ulong* i) {
    if (Z_TYPE_P(key) == IS_REFERENCE) key = Z_REFVAL_P(key);
    switch (Z_TYPE_P(key)) {
        case IS_STRING:
            // Decimal integer text becomes an integer key: "12" yields 12, while "012" stays a
            // string. The test writes *i itself.
            if (ZEND_HANDLE_NUMERIC_STR(Z_STRVAL_P(key), Z_STRLEN_P(key), *i)) return 'i';
            *s = Z_STR_P(key);
            return 's';
        // The cast keeps the bits, so -1 survives as the unsigned index the table uses for it.
        case IS_LONG: *i = static_cast<zend_ulong>(Z_LVAL_P(key)); return 'i';
        // The fraction is dropped: 3.7 selects key 3.
        case IS_DOUBLE: *i = static_cast<zend_ulong>(zend_dval_to_lval(Z_DVAL_P(key))); return 'i';
        case IS_TRUE: *i = 1; return 'i';
        case IS_FALSE: *i = 0; return 'i';
        // The shared empty string is not counted, so callers have nothing to release; *s is
        // borrowed in the string case too.
        case IS_NULL: *s = ZSTR_EMPTY_ALLOC(); return 's';
        case IS_RESOURCE: *i = static_cast<zend_ulong>(Z_RES_HANDLE_P(key)); return 'i';
        default: return 0;
    }
}

}  // namespace

zval* find(HashTable* ht, const zval* key) {
    zend_string* s = nullptr;
    zend_ulong i = 0;
    zval* found = nullptr;
    switch (key_of(key, &s, &i)) {
        case 's': found = zend_hash_find(ht, s); break;
        case 'i': found = zend_hash_index_find(ht, i); break;
        default: return nullptr;
    }
    // Symbol and property tables may hold a pointer to the real slot. Follow it before the UNDEF
    // test, because an unset variable or property leaves its entry in place with an UNDEF target,
    // which must read as absent.
    if (found && Z_TYPE_P(found) == IS_INDIRECT) found = Z_INDIRECT_P(found);
    if (found && Z_TYPE_P(found) == IS_UNDEF) return nullptr;
    return found;
}

// A default-constructed string_view has no data pointer, but the engine's
// numeric-key test reads the first byte whatever the length.
inline std::string_view nonnull(std::string_view key) { return key.data() ? key : std::string_view("", 0); }

zval* find(HashTable* ht, std::string_view key) {
    key = nonnull(key);
    zval* found = zend_symtable_str_find(ht, key.data(), key.size());
    if (found && Z_TYPE_P(found) == IS_INDIRECT) found = Z_INDIRECT_P(found);
    if (found && Z_TYPE_P(found) == IS_UNDEF) return nullptr;
    return found;
}

Value must_get(HashTable* ht, const zval* key) {
    // A stored null is a non-null pointer here, so it returns without a notice.
    if (zval* found = find(ht, key)) return Value(found);
    undefined_index(key);
    return Value();
}

Value must_get(HashTable* ht, std::string_view key) {
    if (zval* found = find(ht, key)) return Value(found);
    // The key as a value only for the notice.
    Value k(nonnull(key));
    undefined_index(k.z());
    return Value();
}

void store(HashTable* ht, const zval* key, const Value& value) {
    zend_string* s = nullptr;
    zend_ulong i = 0;
    zval copy;
    ZVAL_COPY(&copy, value.z());
    switch (key_of(key, &s, &i)) {
        case 's': zend_hash_update(ht, s, &copy); break;
        case 'i': zend_hash_index_update(ht, i, &copy); break;
        default:
            // No table took the copy, so its reference is dropped before raise() leaves by
            // exception.
            zval_ptr_dtor(&copy);
            raise(zend_ce_type_error, "Illegal offset type");
    }
}

void store(HashTable* ht, std::string_view key, const Value& value) {
    key = nonnull(key);
    zval copy;
    ZVAL_COPY(&copy, value.z());
    // "7" overwrites the entry at integer key 7 instead of adding a second one.
    zend_symtable_str_update(ht, key.data(), key.size(), &copy);
}

void append(HashTable* ht, const Value& value) {
    zval copy;
    ZVAL_COPY(&copy, value.z());
    append_taken(ht, &copy);
}

void append_taken(HashTable* ht, zval* v) {
    // Insertion fails once the largest integer key has been used, since no next index is left.
    if (!zend_hash_next_index_insert(ht, v)) {
        zval_ptr_dtor(v);
        raise(zend_ce_error, "Cannot add element to the array as the next element is already occupied");
    }
}

void remove(HashTable* ht, const zval* key) {
    zend_string* s = nullptr;
    zend_ulong i = 0;
    switch (key_of(key, &s, &i)) {
        case 's': zend_hash_del(ht, s); break;
        case 'i': zend_hash_index_del(ht, i); break;
        // Unlike store(), an offset that cannot be a key is ignored: no such entry can exist.
        default: break;
    }
}

void raise_not_iterable() {
    raise(base_exception(), "The argument is not initialized or iterable()");
}

Value new_arr(const Value& data) {
    Value arr;
    if (object_init_ex(arr.z(), ce::Arr) != SUCCESS) check();
    set_prop(arr.obj(), names::data, data);
    return arr;
}

}  // namespace qon
