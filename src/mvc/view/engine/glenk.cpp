// Qon\Mvc\View\Engine\Glenk
#include "support/qon.h"
#include "glenk_arginfo.h"

namespace qon {

QON_CLASS(Mvc_View_Engine_Glenk, extends(ce::Mvc_View_Engine)) {}

}  // namespace qon
