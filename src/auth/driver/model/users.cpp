// Qon\Auth\Driver\Model\Users
#include "support/qon.h"
#include "users_arginfo.h"

namespace qon {

zend_class_entry* ce::Auth_Driver_Model_Users = nullptr;

bool register_Auth_Driver_Model_Users() {
    if (!parent_ok(qon::ce::Mvc_Model, "Qon\\Auth\\Driver\\Model\\Users")) return false;
    ce::Auth_Driver_Model_Users = register_class_Qon_Auth_Driver_Model_Users(qon::ce::Mvc_Model);
    if (!subclass_registered(ce::Auth_Driver_Model_Users, qon::ce::Mvc_Model, "Qon\\Auth\\Driver\\Model\\Users")) return false;
    return true;
}

}  // namespace qon
