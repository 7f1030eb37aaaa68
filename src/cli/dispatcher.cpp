// Qon\Cli\Dispatcher
#include "support/qon.h"
#include "dispatcher_arginfo.h"

namespace qon {

// Adds no methods; registration supplies only the command-line property defaults.
QON_CLASS(Cli_Dispatcher, extends(ce::Dispatcher)) {}

}  // namespace qon
