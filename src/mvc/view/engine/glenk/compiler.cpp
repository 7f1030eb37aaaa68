// Qon\Mvc\View\Engine\Glenk\Compiler
#include "support/qon.h"
#include "compiler_arginfo.h"

namespace qon {

zend_class_entry* ce::Mvc_View_Engine_Glenk_Compiler = nullptr;

bool register_Mvc_View_Engine_Glenk_Compiler() {
    ce::Mvc_View_Engine_Glenk_Compiler = register_class_Qon_Mvc_View_Engine_Glenk_Compiler();
    if (!registered(ce::Mvc_View_Engine_Glenk_Compiler, "Qon\\Mvc\\View\\Engine\\Glenk\\Compiler")) return false;
    return true;
}

}  // namespace qon
