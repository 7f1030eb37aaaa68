// Qon\Mvc\View\Engine\Glenk\Parser
#include "support/qon.h"
#include "parser_arginfo.h"

namespace qon {

QON_CLASS(Mvc_View_Engine_Glenk_Parser) {}

}  // namespace qon
