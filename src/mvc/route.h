// Qon\Mvc\Route's matching, for the router's walk over its table.
#pragma once

#include "support/qon.h"
#include "support/own.h"

namespace qon::route {

// The route's matches(uri, method) on `self`, whose class keeps the
// framework's own matches: the parameter array, false (the method is
// refused) or null (no match).  Stops with qon::Thrown like the method.
Value matches(zval* self, zend_string* uri, zend_string* method);

// Qon\Mvc\Route's own matches, for qon::call_own.
const OwnMethod& own_matches();

// The body of Qon\Mvc\Route::__construct(uri, map, method) on a new
// object of the class itself, with the arguments as its parameters take
// them (uri null for none, map an array or null, method any value or null).
void construct(zend_object* self, zend_string* uri, const zval* map, const zval* method);

}  // namespace qon::route
