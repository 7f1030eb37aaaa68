// Qon\Auth\Driver\Model\Roles
#include "support/qon.h"
#include "roles_arginfo.h"

namespace qon {

zend_class_entry* ce::Auth_Driver_Model_Roles = nullptr;

bool register_Auth_Driver_Model_Roles() {
    if (!parent_ok(qon::ce::Mvc_Model, "Qon\\Auth\\Driver\\Model\\Roles")) return false;
    ce::Auth_Driver_Model_Roles = register_class_Qon_Auth_Driver_Model_Roles(qon::ce::Mvc_Model);
    if (!subclass_registered(ce::Auth_Driver_Model_Roles, qon::ce::Mvc_Model, "Qon\\Auth\\Driver\\Model\\Roles")) return false;
    return true;
}

}  // namespace qon
