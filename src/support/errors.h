// Exceptions crossing the support layer.
//
// PHP exceptions are values in EG(exception); C++ code that calls into the
// engine must stop at once when one is pending.  qon::Thrown is the C++ side
// of that: the support layer throws it as soon as a call leaves an exception
// pending, and QON_METHOD catches it at the method boundary, where the engine
// then sees the PHP exception.  It never crosses engine frames.
#pragma once

#include "support/engine.h"

namespace qon {

struct Thrown {};

// Throws qon::Thrown when the engine has an exception pending.
inline void check() {
    if (UNEXPECTED(EG(exception))) throw Thrown{};
}

// Raises a PHP exception of class ce with a printf-style message and stops
// the current method.
[[noreturn]] void raise(zend_class_entry* ce, const char* format, ...) ZEND_ATTRIBUTE_FORMAT(printf, 2, 3);

// The same with a message given as is.
[[noreturn]] void raise_str(zend_class_entry* ce, std::string_view message);

// The class entries of the engine's exception classes used by the framework.
inline zend_class_entry* runtime_exception() { return spl_ce_RuntimeException; }
inline zend_class_entry* invalid_argument() { return spl_ce_InvalidArgumentException; }
inline zend_class_entry* base_exception() { return zend_ce_exception; }

}  // namespace qon

// Defines a PHP method whose body may use the support layer's exceptions:
//   QON_METHOD(Qon_Arr, get) { ... }
#define QON_METHOD(cls, name)                                                  \
    static void qon_body_##cls##_##name(INTERNAL_FUNCTION_PARAMETERS);         \
    ZEND_METHOD(cls, name) {                                                   \
        try {                                                                  \
            qon_body_##cls##_##name(INTERNAL_FUNCTION_PARAM_PASSTHRU);         \
        } catch (const qon::Thrown&) {                                         \
        }                                                                      \
    }                                                                          \
    static void qon_body_##cls##_##name(INTERNAL_FUNCTION_PARAMETERS)

// The same for a global function.
#define QON_FUNCTION(name)                                                     \
    static void qon_body_fn_##name(INTERNAL_FUNCTION_PARAMETERS);              \
    ZEND_FUNCTION(name) {                                                      \
        try {                                                                  \
            qon_body_fn_##name(INTERNAL_FUNCTION_PARAM_PASSTHRU);              \
        } catch (const qon::Thrown&) {                                         \
        }                                                                      \
    }                                                                          \
    static void qon_body_fn_##name(INTERNAL_FUNCTION_PARAMETERS)

namespace qon {
// Body of a method whose class is registered but not built yet: raises an
// Error naming the method.
void not_built_yet(zend_execute_data* execute_data);
}  // namespace qon
