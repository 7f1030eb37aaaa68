// Qon\Cli\Task: the base class of console tasks.  It adds nothing to
// Qon\Di\Access, through which a task reads the container's services as its
// own properties ($this->console, $this->config, ...).
#include "support/qon.h"
#include "task_arginfo.h"

namespace qon {

QON_CLASS(Cli_Task, extends(ce::Di_Access)) {}

}  // namespace qon
