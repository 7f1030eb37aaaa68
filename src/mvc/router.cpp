// Qon\Mvc\Router
#include "support/qon.h"
#include "router_arginfo.h"

namespace qon {

QON_CLASS(Mvc_Router) {}

}  // namespace qon
