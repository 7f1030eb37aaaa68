// Qon\Mvc\Service
#include "support/qon.h"
#include "service_arginfo.h"

namespace qon {

zend_class_entry* ce::Mvc_Service = nullptr;

bool register_Mvc_Service() {
    if (!parent_ok(qon::ce::Di_Access, "Qon\\Mvc\\Service")) return false;
    ce::Mvc_Service = register_class_Qon_Mvc_Service(qon::ce::Di_Access);
    if (!subclass_registered(ce::Mvc_Service, qon::ce::Di_Access, "Qon\\Mvc\\Service")) return false;
    return true;
}

}  // namespace qon
