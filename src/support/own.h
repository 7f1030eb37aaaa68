// Whether an object's class still uses one of the framework's own methods.
//
// Where the framework calls one of its methods by name, it may do that
// method's work directly when the object's class has not replaced it.  A
// class that inherits an internal method holds it under the same C handler
// (inheritance may copy the function entry), while an override is a user
// function or an internal method with another handler.  The method's name
// is interned once at start-up, so the test is one hash look-up with a
// precomputed hash, or none for the owner class itself.
#pragma once

#include <cstring>

#include "support/engine.h"

namespace qon {

struct OwnMethod {
    zend_class_entry* owner = nullptr;
    zend_string* lcname = nullptr;
    zif_handler handler = nullptr;

    // Looks the method up in its owner class; called at module start-up,
    // once the owner is registered.
    void init(zend_class_entry* ce, const char* lc) {
        owner = ce;
        lcname = zend_string_init_interned(lc, std::strlen(lc), 1);
        auto* fn = static_cast<zend_function*>(zend_hash_find_ptr(&ce->function_table, lcname));
        handler = (fn && fn->type == ZEND_INTERNAL_FUNCTION) ? fn->internal_function.handler : nullptr;
    }

    // True when objects of class ce run the owner's own method.
    bool kept_by(const zend_class_entry* ce) const {
        if (ce == owner) return handler != nullptr;
        if (!handler) return false;
        auto* fn = static_cast<zend_function*>(zend_hash_find_ptr(&ce->function_table, lcname));
        return fn && fn->type == ZEND_INTERNAL_FUNCTION && fn->internal_function.handler == handler;
    }
    bool kept_by(const zval* object) const { return kept_by(Z_OBJCE_P(object)); }
};

}  // namespace qon
