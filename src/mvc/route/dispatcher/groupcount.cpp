// Qon\Mvc\Route\Dispatcher\GroupCount
#include "support/qon.h"
#include "groupcount_arginfo.h"

namespace qon {

QON_CLASS(Mvc_Route_Dispatcher_GroupCount, extends(ce::Mvc_Route_Dispatcher_Regex)) {}

}  // namespace qon
