// Qon\Auth\Driver\Db
#include "support/qon.h"
#include "db_arginfo.h"

namespace qon {

QON_CLASS(Auth_Driver_Db, extends(ce::Auth_Driver), ce::Auth_Driver_DriverInterface) {}

}  // namespace qon
