// Qon\Http\Request's own getQuery(), getMethod() and get() as direct calls, for the framework's
// classes that read the query parameters of a request.
#pragma once

#include "support/value.h"

namespace qon {

// $request->getQuery() on any value: the work of Qon\Http\Request's own
// method (the query bag without its "_url" entry) when the request's class
// keeps it, a call by name otherwise.  May stop with qon::Thrown.
Value request_get_query(const zval* request);

// $request->getMethod() and $request->get(key) the same way.
Value request_get_method(const zval* request);
Value request_get(const zval* request, zend_string* key);

}  // namespace qon
