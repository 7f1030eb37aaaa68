// Qon\Auth\Driver\Model\Roles\Users
#include "support/qon.h"
#include "users_arginfo.h"

namespace qon {

zend_class_entry* ce::Auth_Driver_Model_Roles_Users = nullptr;

bool register_Auth_Driver_Model_Roles_Users() {
    if (!parent_ok(qon::ce::Mvc_Model, "Qon\\Auth\\Driver\\Model\\Roles\\Users")) return false;
    ce::Auth_Driver_Model_Roles_Users = register_class_Qon_Auth_Driver_Model_Roles_Users(qon::ce::Mvc_Model);
    if (!subclass_registered(ce::Auth_Driver_Model_Roles_Users, qon::ce::Mvc_Model, "Qon\\Auth\\Driver\\Model\\Roles\\Users")) return false;
    return true;
}

}  // namespace qon
