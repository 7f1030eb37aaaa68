// Qon\Cli\Task
#include "support/qon.h"
#include "task_arginfo.h"

namespace qon {

QON_CLASS(Cli_Task, extends(ce::Di_Access)) {}

}  // namespace qon
