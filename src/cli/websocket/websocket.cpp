// Qon\Cli\Websocket\Websocket
#include "support/qon.h"
#include "websocket_arginfo.h"

QON_METHOD(Qon_Cli_Websocket_Websocket, sendClear) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Cli_Websocket_Websocket, sendData) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Cli_Websocket_Websocket, receiveClear) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Cli_Websocket_Websocket, receive) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Cli_Websocket_Websocket, encode) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Cli_Websocket_Websocket, setParams) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Cli_Websocket_Websocket, getParams) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Cli_Websocket_Websocket, getParam) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Cli_Websocket_Websocket, console) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Cli_Websocket_Websocket, info) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Cli_Websocket_Websocket, success) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Cli_Websocket_Websocket, warning) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Cli_Websocket_Websocket, error) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Cli_Websocket_Websocket, getUptime) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Cli_Websocket_Websocket, getMemoryUsage) { qon::not_built_yet(execute_data); }

namespace qon {

zend_class_entry* ce::Cli_Websocket_Websocket = nullptr;

bool register_Cli_Websocket_Websocket() {
    ce::Cli_Websocket_Websocket = register_class_Qon_Cli_Websocket_Websocket();
    if (!registered(ce::Cli_Websocket_Websocket, "Qon\\Cli\\Websocket\\Websocket")) return false;
    return true;
}

}  // namespace qon
