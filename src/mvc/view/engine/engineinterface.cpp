// Qon\Mvc\View\Engine\EngineInterface
#include "support/qon.h"
#include "engineinterface_arginfo.h"

namespace qon {

// The body stays empty because the interface declares no properties to look up.
QON_CLASS(Mvc_View_Engine_EngineInterface) {}

}  // namespace qon
