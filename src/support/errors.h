// Errors: how the framework reports them, and how they cross the support
// layer.
//
// Which form to use:
//   - the framework's own errors (Qon\Exception): qon::fail(format, args...)
//     from support/exception.h.  The message goes to Qon\Exception's
//     constructor as a message array, so the format is the translation key;
//   - a bad argument value or type: qon::bad_argument_value(n, ...) and
//     qon::bad_argument_type(n, ...), the engine's own ValueError/TypeError
//     naming the function and the argument;
//   - an error the engine itself would raise, with the engine's class and
//     text (TypeError "Illegal offset type", RuntimeException "Call to
//     undefined method %s::%s()", ...): qon::raise(ce, format, ...);
//   - engine-style notices and warnings: the named helpers below
//     (qon::undefined_index(key), ...), so the text is written once.
//
// PHP exceptions are values in EG(exception); C++ code that calls into the
// engine must stop at once when one is pending.  qon::Thrown is the C++ side
// of that: the support layer throws it as soon as a call leaves an exception
// pending, and QON_METHOD catches it at the method boundary, where the engine
// then sees the PHP exception.  It never crosses engine frames.  The same
// boundary turns any other C++ exception (std::bad_alloc, ...) into a PHP
// Error, so it never unwinds into the engine or ends the process.
#pragma once

#include <string_view>

#include "support/engine.h"

namespace qon {

struct Thrown {};

// Throws qon::Thrown when the engine has an exception pending.
inline void check() {
    if (UNEXPECTED(EG(exception))) throw Thrown{};
}

// Raises a PHP exception of one of the engine's classes with a printf-style
// message and stops the current method.  Qon\Exception goes through
// qon::fail instead.
[[noreturn]] void raise(zend_class_entry* ce, const char* format, ...) ZEND_ATTRIBUTE_FORMAT(printf, 2, 3);

// The class entries of the engine's exception classes used by the framework.
inline zend_class_entry* runtime_exception() { return spl_ce_RuntimeException; }
inline zend_class_entry* invalid_argument() { return spl_ce_InvalidArgumentException; }
inline zend_class_entry* base_exception() { return zend_ce_exception; }

// A bad value or type of argument n of the running function or method:
// "Qon\X::m(): Argument #n ($name) <message>", as ValueError or TypeError.
[[noreturn]] void bad_argument_value(uint32_t n, const char* format, ...) ZEND_ATTRIBUTE_FORMAT(printf, 2, 3);
[[noreturn]] void bad_argument_type(uint32_t n, const char* format, ...) ZEND_ATTRIBUTE_FORMAT(printf, 2, 3);

// The notice "Undefined index: %s" (string key) or "Undefined index: %lu"
// (integer key, or any key value that PHP turns into one).  Continues unless
// an error handler threw.
void undefined_index(std::string_view key);
void undefined_index(zend_ulong key);
void undefined_index(const zval* key);

// Raises the engine's Error when the C stack in use nears the process's
// limit (framework calls nesting without end); every method boundary and
// call by name checks it.  The check itself is a comparison with the
// lowest address allowed, made inline; the out-of-line part learns that
// address on first use and raises the error.
extern const char* stack_low;
void guard_stack_slow();
inline void guard_stack() {
    char here;
    if (UNEXPECTED(&here < stack_low || !stack_low)) guard_stack_slow();
}

namespace detail {
// The method boundary's handling of a C++ exception other than Thrown:
// std::bad_alloc becomes the Error "Out of memory", any other the Error
// "Internal error: <what>".
void foreign_exception() noexcept;
}  // namespace detail

}  // namespace qon

// Defines a PHP method whose body may use the support layer's exceptions:
//   QON_METHOD(Qon_Arr, get) { ... }
#define QON_METHOD(cls, name)                                                  \
    static void qon_body_##cls##_##name(INTERNAL_FUNCTION_PARAMETERS);         \
    ZEND_METHOD(cls, name) {                                                   \
        try {                                                                  \
            qon::guard_stack();                                                \
            qon_body_##cls##_##name(INTERNAL_FUNCTION_PARAM_PASSTHRU);         \
        } catch (const qon::Thrown&) {                                         \
        } catch (...) {                                                        \
            qon::detail::foreign_exception();                                  \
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
        } catch (...) {                                                        \
            qon::detail::foreign_exception();                                  \
        }                                                                      \
    }                                                                          \
    static void qon_body_fn_##name(INTERNAL_FUNCTION_PARAMETERS)

namespace qon {

// The same boundary for C++ code the engine calls other than a method (an
// object handler, a hook): runs `body`, and returns false when it stopped
// with a PHP exception pending (a C++ exception other than qon::Thrown
// becomes the PHP Error as at the method boundary).
template <class Body>
bool at_boundary(Body&& body) noexcept {
    try {
        body();
        return true;
    } catch (const Thrown&) {
    } catch (...) {
        detail::foreign_exception();
    }
    return false;
}

// Body of a method whose class is registered but not built yet: raises an
// Error naming the method.
void not_built_yet(zend_execute_data* execute_data);
}  // namespace qon
