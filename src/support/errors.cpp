/*
 * The stopping helpers leave a PHP exception pending and only then throw Thrown, which carries no
 * details itself. The notice helpers return normally unless check() finds an exception, such as
 * one thrown by an error handler. The last two functions set a pending Error and return to their
 * caller without throwing.
 */
#include "support/errors.h"

#include <cstdarg>
#include <new>
#include <stdexcept>
#include <string>

#include "support/value.h"

namespace qon {

void raise(zend_class_entry* ce, const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The limit of 0 means the message is not cut to a maximum length.
    zend_string* message = vstrpprintf(0, format, args);
    va_end(args);
    zend_throw_exception(ce, ZSTR_VAL(message), 0);
    // The engine builds its own string from the C text, so this one is released here; nothing
    // after the throw would run to free it.
    zend_string_release(message);
    throw Thrown{};
}

void bad_argument_value(uint32_t n, const char* format, ...) {
    va_list args;
    va_start(args, format);
    zend_argument_error_variadic(zend_ce_value_error, n, format, args);
    va_end(args);
    throw Thrown{};
}

void bad_argument_type(uint32_t n, const char* format, ...) {
    va_list args;
    va_start(args, format);
    zend_argument_error_variadic(zend_ce_type_error, n, format, args);
    va_end(args);
    throw Thrown{};
}

void undefined_index(std::string_view key) {
    // A string_view need not end in a NUL byte, which %s relies on, so the key is copied first.
    std::string text(key);
    zend_error(E_NOTICE, "Undefined index: %s", text.c_str());
    check();
}

void undefined_index(zend_ulong key) {
    zend_error(E_NOTICE, "Undefined index: " ZEND_ULONG_FMT, key);
    check();
}

void undefined_index(const zval* key) {
    if (Z_TYPE_P(key) == IS_REFERENCE) key = Z_REFVAL_P(key);
    zend_ulong index = 0;
    switch (Z_TYPE_P(key)) {
        case IS_STRING:
            // PHP arrays store the key "12" as the integer 12 but keep "012" as a string, and the
            // notice follows the same split.
            if (ZEND_HANDLE_NUMERIC_STR(Z_STRVAL_P(key), Z_STRLEN_P(key), index)) return undefined_index(index);
            return undefined_index(std::string_view(Z_STRVAL_P(key), Z_STRLEN_P(key)));
        case IS_LONG: return undefined_index(static_cast<zend_ulong>(Z_LVAL_P(key)));
        // The fraction is dropped as in an array offset: 1.7 is reported as index 1.
        case IS_DOUBLE: return undefined_index(static_cast<zend_ulong>(zend_dval_to_lval(Z_DVAL_P(key))));
        case IS_TRUE: return undefined_index(zend_ulong{1});
        case IS_FALSE: return undefined_index(zend_ulong{0});
        case IS_RESOURCE: return undefined_index(static_cast<zend_ulong>(Z_RES_HANDLE_P(key)));
        default: {
            Value text = Value(key).to_string();
            return undefined_index(text.sv());
        }
    }
}

namespace detail {

// The bare rethrow needs an exception being handled, so this may be called only from inside a
// catch block; elsewhere it would end the process. std::bad_alloc derives from std::exception, so
// its handler has to come first.
void foreign_exception() noexcept {
    try {
        throw;
    } catch (const std::bad_alloc&) {
        zend_throw_error(nullptr, "Out of memory");
    } catch (const std::exception& e) {
        zend_throw_error(nullptr, "Internal error: %s", e.what());
    } catch (...) {
        zend_throw_error(nullptr, "Internal error");
    }
}

}  // namespace detail

void not_built_yet(zend_execute_data* execute_data) {
    zend_function* fn = EX(func);
    // A plain function has no scope, so its class name and "::" are left empty and the message
    // starts at the function name.
    zend_throw_error(nullptr, "%s%s%s() is not available yet",
                     fn->common.scope ? ZSTR_VAL(fn->common.scope->name) : "",
                     fn->common.scope ? "::" : "", ZSTR_VAL(fn->common.function_name));
}

}  // namespace qon
