// Framework exceptions built through the constructor of Qon\Exception.
//
// The constructor of Qon\Exception formats message arrays and translates
// through the default container's "i18n" service, so framework code that
// throws one goes through it instead of setting the message directly.
#pragma once

#include <initializer_list>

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

// A new ErrorException(message, code, severity 0, file, line).
Value make_error_exception(const Value& message, zend_long code, const Value& file, zend_long line);

}  // namespace qon
