// Qon\Mvc\FastRoute
#include "support/qon.h"
#include "fastroute_arginfo.h"

namespace qon {

zend_class_entry* ce::Mvc_FastRoute = nullptr;

bool register_Mvc_FastRoute() {
    ce::Mvc_FastRoute = register_class_Qon_Mvc_FastRoute();
    if (!registered(ce::Mvc_FastRoute, "Qon\\Mvc\\FastRoute")) return false;
    return true;
}

}  // namespace qon
