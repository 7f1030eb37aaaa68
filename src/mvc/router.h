// Qon\Mvc\Router's own handle() as a direct call, for the front controller
// when the router's class keeps that method.
#pragma once

#include "support/own.h"

namespace qon {

// Qon\Mvc\Router's own handle (resolved at the router's start-up).
extern OwnMethod mvc_router_handle;

// handle(method, uri) of the router `self`, the arguments as the method
// takes them (strings, nullptr for null); the route result goes to
// return_value.  May stop with qon::Thrown.
void router_handle(zval* self, zend_string* method, zend_string* uri, zval* return_value);

}  // namespace qon
