// Qon\Mvc\Route\Parser\Std
#include "support/qon.h"
#include "std_arginfo.h"

namespace qon {

QON_CLASS(Mvc_Route_Parser_Std, ce::Mvc_Route_Parser_ParserInterface) {}

}  // namespace qon
