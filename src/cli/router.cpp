// Qon\Cli\Router
#include "support/qon.h"
#include "router_arginfo.h"

namespace qon {

zend_class_entry* ce::Cli_Router = nullptr;

bool register_Cli_Router() {
    ce::Cli_Router = register_class_Qon_Cli_Router();
    if (!registered(ce::Cli_Router, "Qon\\Cli\\Router")) return false;
    return true;
}

}  // namespace qon
