// Qon\Http\Response\Headers's own send() as a direct call, for the response
// that sends its header bag.
#pragma once

#include "support/value.h"

namespace qon {

// $headers->send() on any value: the bag's own work when its class keeps
// Qon\Http\Response\Headers's send, a call by name otherwise.  May stop
// with qon::Thrown.
Value headers_call_send(const Value& headers);

}  // namespace qon
