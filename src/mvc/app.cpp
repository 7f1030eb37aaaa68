// Qon\Mvc\App
#include "support/qon.h"
#include "app_arginfo.h"

namespace qon {

zend_class_entry* ce::Mvc_App = nullptr;

bool register_Mvc_App() {
    if (!parent_ok(qon::ce::Di_Access, "Qon\\Mvc\\App")) return false;
    ce::Mvc_App = register_class_Qon_Mvc_App(qon::ce::Di_Access);
    if (!subclass_registered(ce::Mvc_App, qon::ce::Di_Access, "Qon\\Mvc\\App")) return false;
    return true;
}

}  // namespace qon
