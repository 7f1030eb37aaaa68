// Qon\Cli\Dispatcher
#include "support/qon.h"
#include "dispatcher_arginfo.h"

namespace qon {

zend_class_entry* ce::Cli_Dispatcher = nullptr;

bool register_Cli_Dispatcher() {
    if (!parent_ok(qon::ce::Dispatcher, "Qon\\Cli\\Dispatcher")) return false;
    ce::Cli_Dispatcher = register_class_Qon_Cli_Dispatcher(qon::ce::Dispatcher);
    if (!subclass_registered(ce::Cli_Dispatcher, qon::ce::Dispatcher, "Qon\\Cli\\Dispatcher")) return false;
    return true;
}

}  // namespace qon
