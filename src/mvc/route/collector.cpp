// Qon\Mvc\Route\Collector
#include "support/qon.h"
#include "collector_arginfo.h"

namespace qon {

QON_CLASS(Mvc_Route_Collector) {}

}  // namespace qon
