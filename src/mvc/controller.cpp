// Qon\Mvc\Controller
#include "support/qon.h"
#include "controller_arginfo.h"

namespace qon {

zend_class_entry* ce::Mvc_Controller = nullptr;

bool register_Mvc_Controller() {
    if (!parent_ok(qon::ce::Di_Access, "Qon\\Mvc\\Controller")) return false;
    ce::Mvc_Controller = register_class_Qon_Mvc_Controller(qon::ce::Di_Access);
    if (!subclass_registered(ce::Mvc_Controller, qon::ce::Di_Access, "Qon\\Mvc\\Controller")) return false;
    return true;
}

}  // namespace qon
