// Qon\Mvc\Route\Dispatcher\Regex
#include "support/qon.h"
#include "regex_arginfo.h"

namespace qon {

QON_CLASS(Mvc_Route_Dispatcher_Regex, ce::Mvc_Route_Dispatcher_DispatcherInterface) {}

}  // namespace qon
