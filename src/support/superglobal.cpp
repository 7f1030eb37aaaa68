#include "support/superglobal.h"

#include "support/props.h"

namespace qon {

Superglobal::Superglobal(std::string_view name) {
    zend_is_auto_global_str(const_cast<char*>(name.data()), name.size());
    hold(zend_hash_str_find(&EG(symbol_table), name.data(), name.size()), name);
}

Superglobal::Superglobal(zend_string* name) {
    zend_is_auto_global(name);
    hold(zend_hash_find(&EG(symbol_table), name), std::string_view(ZSTR_VAL(name), ZSTR_LEN(name)));
}

void Superglobal::hold(zval* slot, std::string_view name) {
    if (slot && Z_TYPE_P(slot) == IS_INDIRECT) {
        slot = Z_INDIRECT_P(slot);
        if (Z_TYPE_P(slot) == IS_UNDEF) ZVAL_NULL(slot);
    }
    if (!slot) {
        zval empty;
        array_init(&empty);
        slot = zend_hash_str_update(&EG(symbol_table), name.data(), name.size(), &empty);
    }
    zval* held = slot;
    ZVAL_DEREF(held);
    if (Z_TYPE_P(held) != IS_ARRAY) {
        // Written as PHP code would write it: a reference to a typed
        // property keeps its type (TypeError, and nothing changes).
        assign_to(slot, Value::array().z(), replaced_);
        held = slot;
        ZVAL_DEREF(held);
    }
    slot_ = held;
}

}  // namespace qon
