#include "support/store.h"

#include "support/errors.h"
#include "support/props.h"

namespace qon {
namespace kv {

namespace {

void assign_found(HashTable* ht, zval* found, const zval* value, Value& old, zend_string* skey, zend_ulong ikey) {
    if (found && Z_TYPE_P(found) == IS_INDIRECT) found = Z_INDIRECT_P(found);
    if (found && Z_TYPE_P(found) != IS_UNDEF) {
        assign_to(found, value, old);
        return;
    }
    zval copy;
    ZVAL_COPY_DEREF(&copy, const_cast<zval*>(value));
    if (skey) {
        zend_symtable_update(ht, skey, &copy);
    } else {
        zend_hash_index_update(ht, ikey, &copy);
    }
}

}  // namespace

void assign(HashTable* ht, zend_string* key, const zval* value, Value& old) {
    // A table with room for one more entry is searched once: a missing key
    // gets its slot where the search ends (the value, which may be an
    // element of this very table, stays in place, since nothing moves).
    if (!(HT_FLAGS(ht) & (HASH_FLAG_PACKED | HASH_FLAG_UNINITIALIZED)) && ht->nNumUsed < ht->nTableSize) {
        zend_ulong index = 0;
        bool numeric = ZEND_HANDLE_NUMERIC_STR(ZSTR_VAL(key), ZSTR_LEN(key), index);
        uint32_t count = zend_hash_num_elements(ht);
        zval* slot = numeric ? zend_hash_index_lookup(ht, index) : zend_hash_lookup(ht, key);
        if (zend_hash_num_elements(ht) != count) {
            ZVAL_COPY_DEREF(slot, const_cast<zval*>(value));
            return;
        }
        assign_found(ht, slot, value, old, numeric ? nullptr : key, index);
        return;
    }
    assign_found(ht, zend_symtable_find(ht, key), value, old, key, 0);
}

void assign(HashTable* ht, zend_ulong key, const zval* value, Value& old) {
    assign_found(ht, zend_hash_index_find(ht, key), value, old, nullptr, key);
}

}  // namespace kv
}  // namespace qon
