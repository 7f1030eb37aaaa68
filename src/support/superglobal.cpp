#include "support/superglobal.h"

#include "support/props.h"

namespace qon {

Superglobal::Superglobal(std::string_view name) {
    zend_is_auto_global_str(const_cast<char*>(name.data()), name.size());
    hold(zend_hash_str_find(&EG(symbol_table), name.data(), name.size()), name);
}

namespace {

// The engine's record of a superglobal, by the interned name a caller asks
// with (a handful of names, interned for the process; the records live as
// long as the process too).
struct KnownGlobal {
    zend_string* name = nullptr;
    zend_auto_global* record = nullptr;
};
KnownGlobal known_globals[8];

zend_auto_global* record_of(zend_string* name) {
#ifndef ZTS
    if (!ZSTR_IS_INTERNED(name) || !(GC_FLAGS(name) & IS_STR_PERMANENT)) return nullptr;
    for (KnownGlobal& known : known_globals) {
        if (known.name == name) return known.record;
        if (known.name) continue;
        // (the engine registers its superglobals at start-up only: a name
        // found to be none stays none)
        auto* record = static_cast<zend_auto_global*>(zend_hash_find_ptr(CG(auto_globals), name));
        known = KnownGlobal{name, record};
        return record;
    }
#endif
    return nullptr;
}

}  // namespace

Superglobal::Superglobal(zend_string* name) {
    // A superglobal PHP makes just in time is made by the engine's own call
    // while it is still to be made; the variable is then found under the
    // very string the engine stored it with.
    zend_string* key = name;
    if (zend_auto_global* record = record_of(name)) {
        if (record->armed) zend_is_auto_global(name);
        key = record->name;
    } else {
        zend_is_auto_global(name);
    }
    hold(zend_hash_find(&EG(symbol_table), key), std::string_view(ZSTR_VAL(name), ZSTR_LEN(name)));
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
