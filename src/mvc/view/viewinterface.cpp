// Qon\Mvc\View\ViewInterface
#include "support/qon.h"
#include "viewinterface_arginfo.h"

namespace qon {

QON_CLASS(Mvc_View_ViewInterface) {}

}  // namespace qon
