#include "support/store.h"

#include "support/errors.h"
#include "support/props.h"

namespace qon {
namespace kv {

zval* entry(HashTable* ht, zend_string* key) {
    zval* found = zend_symtable_find(ht, key);
    if (found && Z_TYPE_P(found) == IS_INDIRECT) found = Z_INDIRECT_P(found);
    if (found && Z_TYPE_P(found) == IS_UNDEF) return nullptr;
    return found;
}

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
    assign_found(ht, zend_symtable_find(ht, key), value, old, key, 0);
}

void assign(HashTable* ht, zend_ulong key, const zval* value, Value& old) {
    assign_found(ht, zend_hash_index_find(ht, key), value, old, nullptr, key);
}

}  // namespace kv
}  // namespace qon
