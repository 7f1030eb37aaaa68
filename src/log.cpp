// Qon\Log
#include "support/qon.h"
#include "log_arginfo.h"

namespace qon {

QON_CLASS(Log) {}

}  // namespace qon
