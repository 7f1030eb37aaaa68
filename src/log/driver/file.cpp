// Qon\Log\Driver\File
#include "support/qon.h"
#include "file_arginfo.h"

namespace qon {

QON_CLASS(Log_Driver_File, extends(ce::Log_Driver)) {}

}  // namespace qon
