// Qon\Db\Driver\Pdo
#include "support/qon.h"
#include "pdo_arginfo.h"

namespace qon {

QON_CLASS(Db_Driver_Pdo, ce::Db_DbInterface) {}

}  // namespace qon
