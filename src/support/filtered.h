// Filtered reads: Qon\Arr::getValue, and the request's getQuery/getPost
// through it.
#pragma once

#include "support/value.h"

namespace qon {

// get(key, fallback) by name on `container`; when `filters` is truthy, the
// value passed through sanitize(value, filters) of the default container's
// "filter" service; then `fallback` when the result is null or the empty
// string and `allow_empty` is false.
//
// A value that the built-in sanitisers cannot take as text (an array, as
// PHP builds for "?page[]=x", an object without a string form, a resource)
// gives `fallback` instead of the TypeError that sanitize raises for it, so
// crafted input cannot turn a filtered read into an error.  This applies
// when the service is a Qon\Filter keeping its own sanitize and doSanitize;
// a replaced one gets the value as it is.
Value filtered_read(zval* container, const Value& key, const zval* filters, const Value& fallback, bool allow_empty);

// True when the object (an object) runs Qon\Arr's own getValue, so that filtered_read
// does what calling it by name would.
bool keeps_get_value(const zval* object);

}  // namespace qon
