// Qon\Mvc\Route\Parser\ParserInterface
#include "support/qon.h"
#include "parserinterface_arginfo.h"

namespace qon {

// Empty because the interface has no property slots or method bodies to resolve.
QON_CLASS(Mvc_Route_Parser_ParserInterface) {}

}  // namespace qon
