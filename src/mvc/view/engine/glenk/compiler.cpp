// Qon\Mvc\View\Engine\Glenk\Compiler
#include "support/qon.h"
#include "compiler_arginfo.h"

namespace qon {

QON_CLASS(Mvc_View_Engine_Glenk_Compiler) {}

}  // namespace qon
