// Strings: camelize/uncamelize, message arrays, comparison, file names.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "support/value.h"

namespace qon {

// user_list -> UserList, myPage -> Mypage.  A non-string gives "" and the
// warning "Invalid arguments supplied for camelize()".
Value camelize(const zval* text);
std::string camelize(std::string_view text);
// SomeName -> some_name.  A non-string gives "" and the warning
// "Invalid arguments supplied for uncamelize()".
Value uncamelize(const zval* text);
std::string uncamelize(std::string_view text);

// A message array: its format (the element under 0, read with the notice
// "Undefined index: 0" when missing) and its arguments, every element after
// the first with string keys kept and integer keys numbered anew from 0 (what
// array_slice($message, 1) gives); `named` when any has a string key.
struct Message {
    Value format;
    Value args;
    bool named = false;
};
Message split_message(HashTable* message);

// Formats a message array without translation: with named arguments, strtr
// over the format (a missing format counts as ""); otherwise sprintf over the
// whole array, element 0 being the format.  A plain message is its text.
Value format_message(const Message& parts, HashTable* message);
Value format_message(const zval* message);

// PHP's == and ===.
bool loose_equals(const zval* a, const zval* b);
inline bool loose_equals(const Value& a, const Value& b) { return loose_equals(a.z(), b.z()); }

inline std::string_view sv(const zend_string* s) { return {ZSTR_VAL(s), ZSTR_LEN(s)}; }
inline Value str(std::string_view s) { return Value(s); }

// The parts written one after the other into one new string.
Value joined(std::initializer_list<std::string_view> parts);

// Whether a path holds a NUL byte.  Such a path names no file: the C text
// that the stream layer and the system read stops at the NUL, so it would
// name another file (the part before it).  PHP's file functions refuse it;
// a method taking a path refuses it with
// qon::bad_argument_value(n, "must not contain any null bytes"), and code
// that only asks whether a file exists answers no.
inline bool has_nul(std::string_view path) { return path.find('\0') != std::string_view::npos; }

}  // namespace qon
