// Qon\Mvc\App
#include "support/qon.h"
#include "app_arginfo.h"

namespace qon {

QON_CLASS(Mvc_App, extends(ce::Di_Access)) {}

}  // namespace qon
