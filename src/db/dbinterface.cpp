// Qon\Db\DbInterface
#include "support/qon.h"
#include "dbinterface_arginfo.h"

namespace qon {

QON_CLASS(Db_DbInterface) {}

}  // namespace qon
