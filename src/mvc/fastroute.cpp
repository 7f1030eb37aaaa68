// Qon\Mvc\FastRoute
#include "support/qon.h"
#include "fastroute_arginfo.h"

namespace qon {

QON_CLASS(Mvc_FastRoute) {}

}  // namespace qon
