// Qon\Mvc\Router
#include "support/qon.h"
#include "router_arginfo.h"

namespace qon {

zend_class_entry* ce::Mvc_Router = nullptr;

bool register_Mvc_Router() {
    ce::Mvc_Router = register_class_Qon_Mvc_Router();
    if (!registered(ce::Mvc_Router, "Qon\\Mvc\\Router")) return false;
    return true;
}

}  // namespace qon
