// Qon\Log\Driver
#include "support/qon.h"
#include "driver_arginfo.h"

QON_METHOD(Qon_Log_Driver, emergency) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Log_Driver, alert) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Log_Driver, critical) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Log_Driver, error) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Log_Driver, warning) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Log_Driver, notice) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Log_Driver, info) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Log_Driver, debug) { qon::not_built_yet(execute_data); }

namespace qon {

QON_CLASS(Log_Driver, ce::Log_LoggerInterface) {}

}  // namespace qon
