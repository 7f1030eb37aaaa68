// Qon\Http\Response's own send() as a direct call, for the front controller
// that sends the response when its class keeps that method.
#pragma once

#include "support/value.h"

namespace qon {

// send() of the response `self`: the result ($this) goes to return_value.
// May stop with qon::Thrown.
void response_send(zval* self, zval* return_value);

}  // namespace qon
