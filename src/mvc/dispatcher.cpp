// Qon\Mvc\Dispatcher
#include "support/qon.h"
#include "dispatcher_arginfo.h"

namespace qon {

QON_CLASS(Mvc_Dispatcher, extends(ce::Dispatcher)) {}

}  // namespace qon
