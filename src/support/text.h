// Strings: camelize/uncamelize, message arrays, comparison.
#pragma once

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

// Formats a message array: element 0 is the format, the other elements its
// arguments.  When any argument has a string key the arguments are strtr
// replacement pairs, otherwise sprintf formats the whole array.
Value format_message(const zval* message);

// PHP's == and ===.
bool loose_equals(const zval* a, const zval* b);
inline bool loose_equals(const Value& a, const Value& b) { return loose_equals(a.z(), b.z()); }

inline std::string_view sv(const zend_string* s) { return {ZSTR_VAL(s), ZSTR_LEN(s)}; }
inline Value str(std::string_view s) { return Value(s); }

}  // namespace qon
