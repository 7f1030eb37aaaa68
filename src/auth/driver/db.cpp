// Qon\Auth\Driver\Db
#include "support/qon.h"
#include "db_arginfo.h"

namespace qon {

zend_class_entry* ce::Auth_Driver_Db = nullptr;

bool register_Auth_Driver_Db() {
    if (!parent_ok(qon::ce::Auth_Driver, "Qon\\Auth\\Driver\\Db")) return false;
    ce::Auth_Driver_Db = register_class_Qon_Auth_Driver_Db(qon::ce::Auth_Driver, qon::ce::Auth_Driver_DriverInterface);
    if (!subclass_registered(ce::Auth_Driver_Db, qon::ce::Auth_Driver, "Qon\\Auth\\Driver\\Db")) return false;
    return true;
}

}  // namespace qon
