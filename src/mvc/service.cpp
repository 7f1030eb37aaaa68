// Qon\Mvc\Service
#include "support/qon.h"
#include "service_arginfo.h"

namespace qon {

QON_CLASS(Mvc_Service, extends(ce::Di_Access)) {}

}  // namespace qon
