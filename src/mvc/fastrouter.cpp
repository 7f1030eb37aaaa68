// Qon\Mvc\FastRouter
#include "support/qon.h"
#include "fastrouter_arginfo.h"

namespace qon {

QON_CLASS(Mvc_FastRouter) {}

}  // namespace qon
