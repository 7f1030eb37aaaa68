// The SQL driver's text building: identifier quoting and the filter
// language.  Everything the caller gives as a value becomes a bound value
// under a named placeholder; names go through the driver's quoting.
#pragma once

#include <string>
#include <string_view>

#include "support/props.h"
#include "support/value.h"

namespace qon {
namespace sql {

// The name written through the driver's `identifier` format, the format's
// closing quote character doubled inside it.  A name holding a NUL byte is
// refused (Qon\Exception): the database would cut the statement there.
std::string quote(zval* driver, std::string_view name);
// The driver's `identifier` property, resolved by the driver class.
extern DeclaredProp prop_identifier;

// A column name through `quote`; the empty name, which no database takes
// (and whose placeholder would be a bare ":"), is refused (Qon\Exception).
std::string quote_column(zval* driver, std::string_view name);

// A placeholder stem: the text with every character other than an ASCII
// letter, digit or "_" replaced by "_".
std::string stem(std::string_view text);

// The driver's `where`: [condition, values], `values` with the new bound
// entries appended.
Value where(zval* driver, const Value& filters, const Value& values, const Value& options);

}  // namespace sql
}  // namespace qon
