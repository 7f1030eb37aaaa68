// Qon\Db\Driver\Pdo
#include "support/qon.h"
#include "pdo_arginfo.h"

namespace qon {

zend_class_entry* ce::Db_Driver_Pdo = nullptr;

bool register_Db_Driver_Pdo() {
    ce::Db_Driver_Pdo = register_class_Qon_Db_Driver_Pdo(qon::ce::Db_DbInterface);
    if (!registered(ce::Db_Driver_Pdo, "Qon\\Db\\Driver\\Pdo")) return false;
    return true;
}

}  // namespace qon
