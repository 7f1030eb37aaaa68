// Qon\Cli\Websocket\Server
#include "support/qon.h"
#include "server_arginfo.h"

namespace qon {

QON_CLASS(Cli_Websocket_Server, extends(ce::Cli_Websocket_Websocket)) {}

}  // namespace qon
