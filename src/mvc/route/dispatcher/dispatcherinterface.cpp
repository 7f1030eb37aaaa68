// Qon\Mvc\Route\Dispatcher\DispatcherInterface
#include "support/qon.h"
#include "dispatcherinterface_arginfo.h"

namespace qon {

// The body is empty: the interface adds no setup of its own here.
QON_CLASS(Mvc_Route_Dispatcher_DispatcherInterface) {}

}  // namespace qon
