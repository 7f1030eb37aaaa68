// Qon\Db\Driver\Mongodb
#include "support/qon.h"
#include "mongodb_arginfo.h"

namespace qon {

zend_class_entry* ce::Db_Driver_Mongodb = nullptr;

bool register_Db_Driver_Mongodb() {
    ce::Db_Driver_Mongodb = register_class_Qon_Db_Driver_Mongodb(qon::ce::Db_DbInterface);
    if (!registered(ce::Db_Driver_Mongodb, "Qon\\Db\\Driver\\Mongodb")) return false;
    return true;
}

}  // namespace qon
