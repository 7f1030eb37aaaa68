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

namespace {

// The frame opcodes by name, stored in the static `opcodes` at every request
// start-up, so a change made by one script does not reach the next.
void fill_opcodes() {
    static const struct {
        std::string_view name;
        zend_long code;
    } table[] = {
        {"continuation", 0}, {"text", 1}, {"binary", 2}, {"close", 8}, {"ping", 9}, {"pong", 10},
    };
    qon::Value opcodes = qon::Value::array(6);
    for (const auto& op : table) qon::store(opcodes.arr_for_write(), op.name, qon::Value(op.code));
    qon::set_static_prop(qon::ce::Cli_Websocket_Websocket, qon::names::opcodes, opcodes);
}

}  // namespace

namespace qon {

QON_CLASS(Cli_Websocket_Websocket) { on_request_start(fill_opcodes); }

}  // namespace qon
