// Qon\Mvc\Route's matching, for the router's walk over its table.
#pragma once

#include "support/qon.h"

namespace qon::route {

// The route's matches(uri, method) on `self`, whose class keeps the
// framework's own matches: the parameter array, false (the method is
// refused) or null (no match).  Stops with qon::Thrown like the method.
Value matches(zval* self, zend_string* uri, zend_string* method);

// True when objects of that class still use the framework's own matches.
bool keeps_matches(const zval* object);

}  // namespace qon::route
