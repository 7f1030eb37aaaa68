// Qon\Cli\Console
#include "support/qon.h"
#include "console_arginfo.h"

namespace qon {

QON_CLASS(Cli_Console, extends(ce::Di_Access)) {}

}  // namespace qon
