// Qon\Cli\Console
#include "support/qon.h"
#include "console_arginfo.h"

namespace qon {

zend_class_entry* ce::Cli_Console = nullptr;

bool register_Cli_Console() {
    if (!parent_ok(qon::ce::Di_Access, "Qon\\Cli\\Console")) return false;
    ce::Cli_Console = register_class_Qon_Cli_Console(qon::ce::Di_Access);
    if (!subclass_registered(ce::Cli_Console, qon::ce::Di_Access, "Qon\\Cli\\Console")) return false;
    return true;
}

}  // namespace qon
