// Qon\Cli\Dispatcher: the dispatch loop of Qon\Dispatcher with the naming
// of console tasks: classes in a "Tasks" namespace segment ending in
// "Task" (the stub redeclares `handlers` and `handlerSuffix`); every method
// is inherited.
#include "support/qon.h"
#include "dispatcher_arginfo.h"

namespace qon {

QON_CLASS(Cli_Dispatcher, extends(ce::Dispatcher)) {}

}  // namespace qon
