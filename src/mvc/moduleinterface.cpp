// Qon\Mvc\ModuleInterface
#include "support/qon.h"
#include "moduleinterface_arginfo.h"

namespace qon {

QON_CLASS(Mvc_ModuleInterface) {}

}  // namespace qon
