// Qon\Db\Driver\Mongodb
#include "support/qon.h"
#include "mongodb_arginfo.h"

#define NYB(m) QON_METHOD(Qon_Db_Driver_Mongodb, m) { qon::not_built_yet(execute_data); }
NYB(getId) NYB(getType) NYB(getClient) NYB(getLastInsertId) NYB(__construct) NYB(getIdValue) NYB(getDateTime)
NYB(findOne) NYB(find) NYB(count) NYB(select) NYB(insert) NYB(update) NYB(delete) NYB(getError)

namespace qon {

QON_CLASS(Db_Driver_Mongodb, ce::Db_DbInterface) {}

}  // namespace qon
