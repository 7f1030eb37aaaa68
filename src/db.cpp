// Qon\Db
#include "support/qon.h"
#include "db_arginfo.h"

namespace qon {

QON_CLASS(Db) {}

}  // namespace qon
