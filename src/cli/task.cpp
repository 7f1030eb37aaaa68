// Qon\Cli\Task
#include "support/qon.h"
#include "task_arginfo.h"

namespace qon {

zend_class_entry* ce::Cli_Task = nullptr;

bool register_Cli_Task() {
    if (!parent_ok(qon::ce::Di_Access, "Qon\\Cli\\Task")) return false;
    ce::Cli_Task = register_class_Qon_Cli_Task(qon::ce::Di_Access);
    if (!subclass_registered(ce::Cli_Task, qon::ce::Di_Access, "Qon\\Cli\\Task")) return false;
    return true;
}

}  // namespace qon
