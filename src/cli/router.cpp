// Qon\Cli\Router
#include "support/qon.h"
#include "router_arginfo.h"

namespace qon {

QON_CLASS(Cli_Router) {}

}  // namespace qon
