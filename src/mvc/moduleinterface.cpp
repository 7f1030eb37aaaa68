// Qon\Mvc\ModuleInterface
#include "support/qon.h"
#include "moduleinterface_arginfo.h"

namespace qon {

zend_class_entry* ce::Mvc_ModuleInterface = nullptr;

bool register_Mvc_ModuleInterface() {
    ce::Mvc_ModuleInterface = register_class_Qon_Mvc_ModuleInterface();
    if (!registered(ce::Mvc_ModuleInterface, "Qon\\Mvc\\ModuleInterface")) return false;
    return true;
}

}  // namespace qon
