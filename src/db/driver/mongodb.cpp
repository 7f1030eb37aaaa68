// Qon\Db\Driver\Mongodb
#include "support/qon.h"
#include "mongodb_arginfo.h"

namespace qon {

QON_CLASS(Db_Driver_Mongodb, ce::Db_DbInterface) {}

}  // namespace qon
