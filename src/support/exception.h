// Framework exceptions built through the constructor of Qon\Exception.
//
// The constructor of Qon\Exception formats message arrays and translates
// through the default container's "i18n" service, so framework code that
// throws one goes through it instead of setting the message directly.
#pragma once

#include <initializer_list>
#include <string_view>

#include "support/value.h"

namespace qon {

// A new exception of class `ce` (Qon\Exception when null) constructed with
// (message, code).  `message` is a string or a message array.  When the
// constructor itself throws (no default container, a sprintf error), that
// exception is left pending and qon::Thrown is thrown.
Value make_exception(const Value& message, zend_long code = 0, zend_class_entry* ce = nullptr);

// Throws such an exception and stops the current method.
[[noreturn]] void throw_exception(const Value& message, zend_long code = 0, zend_class_entry* ce = nullptr);

// Throws Qon\Exception with the message array made of `parts`: the format
// first, then its positional arguments.
[[noreturn]] void throw_message(std::initializer_list<Value> parts, zend_long code = 0);

// The text sprintf makes of `parts`: the format first, then its arguments.
// Stops with qon::Thrown when the formatting fails.
Value format_text(std::initializer_list<Value> parts);

namespace detail {
inline Value message_part(const Value& v) { return v; }
inline Value message_part(const zval* z) { return Value(z); }
inline Value message_part(zval* z) { return Value(z); }
template <class T>
Value message_part(const T& v) { return Value(v); }
}  // namespace detail

// The framework's own error, the one way to raise it:
//   qon::fail("Filter must be an object");
//   qon::fail("Config file '%s' doesn't exist", path);
// Throws Qon\Exception through its constructor.  With arguments the message
// is the array [format, args...] (sprintf placeholders), so the format, not
// the formatted text, is what the translator looks up (qon::fail_formatted
// below hands it the text instead); without, the format is the message
// itself (and may hold a bare "%").  Arguments are Values, zval
// pointers or anything a Value is made from.
template <class... A>
[[noreturn]] void fail(std::string_view format, const A&... args) {
    if constexpr (sizeof...(A) == 0) {
        throw_exception(Value(format));
    } else {
        throw_message({Value(format), detail::message_part(args)...});
    }
}

// The same error with its message formatted first, for the messages the
// framework builds as sprintf would ("Validator %s not found" with the alias
// in place): Qon\Exception receives the finished text, so the translator
// looks up what the user reads.  Use qon::fail where the message goes out as
// the array [format, args...] instead.
template <class... A>
[[noreturn]] void fail_formatted(std::string_view format, const A&... args) {
    static_assert(sizeof...(A) > 0, "a message without arguments is qon::fail(text)");
    throw_exception(format_text({Value(format), detail::message_part(args)...}));
}

// A new ErrorException(message, code, severity 0, file, line).
Value make_error_exception(const Value& message, zend_long code, const Value& file, zend_long line);

}  // namespace qon
