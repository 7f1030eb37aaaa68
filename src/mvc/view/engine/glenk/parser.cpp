// Qon\Mvc\View\Engine\Glenk\Parser
#include "support/qon.h"
#include "parser_arginfo.h"

namespace qon {

zend_class_entry* ce::Mvc_View_Engine_Glenk_Parser = nullptr;

bool register_Mvc_View_Engine_Glenk_Parser() {
    ce::Mvc_View_Engine_Glenk_Parser = register_class_Qon_Mvc_View_Engine_Glenk_Parser();
    if (!registered(ce::Mvc_View_Engine_Glenk_Parser, "Qon\\Mvc\\View\\Engine\\Glenk\\Parser")) return false;
    return true;
}

}  // namespace qon
