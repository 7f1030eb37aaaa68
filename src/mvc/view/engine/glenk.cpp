// Qon\Mvc\View\Engine\Glenk
#include "support/qon.h"
#include "glenk_arginfo.h"

namespace qon {

zend_class_entry* ce::Mvc_View_Engine_Glenk = nullptr;

bool register_Mvc_View_Engine_Glenk() {
    if (!parent_ok(qon::ce::Mvc_View_Engine, "Qon\\Mvc\\View\\Engine\\Glenk")) return false;
    ce::Mvc_View_Engine_Glenk = register_class_Qon_Mvc_View_Engine_Glenk(qon::ce::Mvc_View_Engine);
    if (!subclass_registered(ce::Mvc_View_Engine_Glenk, qon::ce::Mvc_View_Engine, "Qon\\Mvc\\View\\Engine\\Glenk")) return false;
    return true;
}

}  // namespace qon
