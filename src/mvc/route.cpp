// Qon\Mvc\Route
#include "support/qon.h"
#include "route_arginfo.h"

namespace qon {

QON_CLASS(Mvc_Route) {}

}  // namespace qon
