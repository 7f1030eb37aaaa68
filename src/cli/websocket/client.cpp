// Qon\Cli\Websocket\Client
#include "support/qon.h"
#include "client_arginfo.h"

namespace qon {

QON_CLASS(Cli_Websocket_Client, extends(ce::Cli_Websocket_Websocket)) {}

}  // namespace qon
