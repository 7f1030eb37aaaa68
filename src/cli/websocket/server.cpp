// Qon\Cli\Websocket\Server
#include "support/qon.h"
#include "server_arginfo.h"

namespace qon {

zend_class_entry* ce::Cli_Websocket_Server = nullptr;

bool register_Cli_Websocket_Server() {
    if (!parent_ok(qon::ce::Cli_Websocket_Websocket, "Qon\\Cli\\Websocket\\Server")) return false;
    ce::Cli_Websocket_Server = register_class_Qon_Cli_Websocket_Server(qon::ce::Cli_Websocket_Websocket);
    if (!subclass_registered(ce::Cli_Websocket_Server, qon::ce::Cli_Websocket_Websocket, "Qon\\Cli\\Websocket\\Server")) return false;
    return true;
}

}  // namespace qon
