// Qon\Mvc\Route
#include "support/qon.h"
#include "route_arginfo.h"

namespace qon {

zend_class_entry* ce::Mvc_Route = nullptr;

bool register_Mvc_Route() {
    ce::Mvc_Route = register_class_Qon_Mvc_Route();
    if (!registered(ce::Mvc_Route, "Qon\\Mvc\\Route")) return false;
    return true;
}

}  // namespace qon
