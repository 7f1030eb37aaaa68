// Qon\Mvc\View
#include "support/qon.h"
#include "view_arginfo.h"

namespace qon {

zend_class_entry* ce::Mvc_View = nullptr;

bool register_Mvc_View() {
    if (!parent_ok(qon::ce::Arr, "Qon\\Mvc\\View")) return false;
    ce::Mvc_View = register_class_Qon_Mvc_View(qon::ce::Arr, qon::ce::Mvc_View_ViewInterface);
    if (!subclass_registered(ce::Mvc_View, qon::ce::Arr, "Qon\\Mvc\\View")) return false;
    return true;
}

}  // namespace qon
