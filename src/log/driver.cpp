// Qon\Log\Driver: the logger base.  Each level method hands its level, the
// message and the context to log(), called by name, so a concrete logger
// implements log() alone and still receives every call.
#include "support/qon.h"
#include "driver_arginfo.h"

namespace {

void level_call(zend_execute_data* execute_data, const char* level) {
    zend_string* message;
    zval* context = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        QON_PARAM_STR(message)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY(context)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value ctx = context ? qon::Value(context) : qon::Value::array();
    qon::call(ZEND_THIS, "log", qon::Value(level), qon::Value(message), ctx);
}

}  // namespace

#define QON_LEVEL(name) \
    QON_METHOD(Qon_Log_Driver, name) { level_call(execute_data, #name); }

QON_LEVEL(emergency)
QON_LEVEL(alert)
QON_LEVEL(critical)
QON_LEVEL(error)
QON_LEVEL(warning)
QON_LEVEL(notice)
QON_LEVEL(info)
QON_LEVEL(debug)

#undef QON_LEVEL

namespace qon {

QON_CLASS(Log_Driver, ce::Log_LoggerInterface) {}

}  // namespace qon
