// Qon\Dispatcher
#include "support/qon.h"
#include "dispatcher_arginfo.h"

namespace qon {

QON_CLASS(Dispatcher) {}

}  // namespace qon
