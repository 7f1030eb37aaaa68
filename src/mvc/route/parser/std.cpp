// Qon\Mvc\Route\Parser\Std
#include "support/qon.h"
#include "std_arginfo.h"

namespace qon {

zend_class_entry* ce::Mvc_Route_Parser_Std = nullptr;

bool register_Mvc_Route_Parser_Std() {
    ce::Mvc_Route_Parser_Std = register_class_Qon_Mvc_Route_Parser_Std(qon::ce::Mvc_Route_Parser_ParserInterface);
    if (!registered(ce::Mvc_Route_Parser_Std, "Qon\\Mvc\\Route\\Parser\\Std")) return false;
    return true;
}

}  // namespace qon
