// Qon\Mvc\View\ViewInterface
#include "support/qon.h"
#include "viewinterface_arginfo.h"

namespace qon {

zend_class_entry* ce::Mvc_View_ViewInterface = nullptr;

bool register_Mvc_View_ViewInterface() {
    ce::Mvc_View_ViewInterface = register_class_Qon_Mvc_View_ViewInterface();
    if (!registered(ce::Mvc_View_ViewInterface, "Qon\\Mvc\\View\\ViewInterface")) return false;
    return true;
}

}  // namespace qon
