// Qon\Log\LoggerInterface
#include "support/qon.h"
#include "loggerinterface_arginfo.h"

namespace qon {

QON_CLASS(Log_LoggerInterface) {}

}  // namespace qon
