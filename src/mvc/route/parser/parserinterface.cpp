// Qon\Mvc\Route\Parser\ParserInterface
#include "support/qon.h"
#include "parserinterface_arginfo.h"

namespace qon {

zend_class_entry* ce::Mvc_Route_Parser_ParserInterface = nullptr;

bool register_Mvc_Route_Parser_ParserInterface() {
    ce::Mvc_Route_Parser_ParserInterface = register_class_Qon_Mvc_Route_Parser_ParserInterface();
    if (!registered(ce::Mvc_Route_Parser_ParserInterface, "Qon\\Mvc\\Route\\Parser\\ParserInterface")) return false;
    return true;
}

}  // namespace qon
