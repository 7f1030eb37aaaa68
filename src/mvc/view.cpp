// Qon\Mvc\View
#include "support/qon.h"
#include "view_arginfo.h"

namespace qon {

QON_CLASS(Mvc_View, extends(ce::Arr), ce::Mvc_View_ViewInterface) {}

}  // namespace qon
