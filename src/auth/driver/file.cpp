// Qon\Auth\Driver\File
#include "support/qon.h"
#include "file_arginfo.h"

namespace qon {

QON_CLASS(Auth_Driver_File, extends(ce::Auth_Driver), ce::Auth_Driver_DriverInterface) {}

}  // namespace qon
