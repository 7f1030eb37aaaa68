#include "support/store.h"

#include "support/errors.h"

namespace qon {
namespace kv {

zval* entry(HashTable* ht, zend_string* key) {
    zval* found = zend_symtable_find(ht, key);
    if (found && Z_TYPE_P(found) == IS_INDIRECT) found = Z_INDIRECT_P(found);
    if (found && Z_TYPE_P(found) == IS_UNDEF) return nullptr;
    return found;
}

void assign(HashTable* ht, zend_string* key, const zval* value) {
    zval copy;
    ZVAL_COPY_DEREF(&copy, const_cast<zval*>(value));
    zval* found = entry(ht, key);
    if (!found) {
        zend_symtable_update(ht, key, &copy);
        return;
    }
    if (Z_ISREF_P(found) && ZEND_REF_HAS_TYPE_SOURCES(Z_REF_P(found))) {
        // A reference to a typed property: checked and coerced as PHP
        // checks an assignment through it (the copy is consumed).
        if (zend_try_assign_typed_ref(Z_REF_P(found), &copy) != SUCCESS) throw Thrown{};
        return;
    }
    ZVAL_DEREF(found);
    zval old;
    ZVAL_COPY_VALUE(&old, found);
    ZVAL_COPY_VALUE(found, &copy);
    zval_ptr_dtor(&old);
}

}  // namespace kv
}  // namespace qon
