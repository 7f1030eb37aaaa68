// Qon\Cli\Websocket\Client
#include "support/qon.h"
#include "client_arginfo.h"

namespace qon {

zend_class_entry* ce::Cli_Websocket_Client = nullptr;

bool register_Cli_Websocket_Client() {
    if (!parent_ok(qon::ce::Cli_Websocket_Websocket, "Qon\\Cli\\Websocket\\Client")) return false;
    ce::Cli_Websocket_Client = register_class_Qon_Cli_Websocket_Client(qon::ce::Cli_Websocket_Websocket);
    if (!subclass_registered(ce::Cli_Websocket_Client, qon::ce::Cli_Websocket_Websocket, "Qon\\Cli\\Websocket\\Client")) return false;
    return true;
}

}  // namespace qon
