// Qon\Mvc\View\Engine\EngineInterface
#include "support/qon.h"
#include "engineinterface_arginfo.h"

namespace qon {

zend_class_entry* ce::Mvc_View_Engine_EngineInterface = nullptr;

bool register_Mvc_View_Engine_EngineInterface() {
    ce::Mvc_View_Engine_EngineInterface = register_class_Qon_Mvc_View_Engine_EngineInterface();
    if (!registered(ce::Mvc_View_Engine_EngineInterface, "Qon\\Mvc\\View\\Engine\\EngineInterface")) return false;
    return true;
}

}  // namespace qon
