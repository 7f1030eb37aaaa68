// Qon\Auth\Driver\Model\Users\Social
#include "support/qon.h"
#include "social_arginfo.h"

namespace qon {

zend_class_entry* ce::Auth_Driver_Model_Users_Social = nullptr;

bool register_Auth_Driver_Model_Users_Social() {
    if (!parent_ok(qon::ce::Mvc_Model, "Qon\\Auth\\Driver\\Model\\Users\\Social")) return false;
    ce::Auth_Driver_Model_Users_Social = register_class_Qon_Auth_Driver_Model_Users_Social(qon::ce::Mvc_Model);
    if (!subclass_registered(ce::Auth_Driver_Model_Users_Social, qon::ce::Mvc_Model, "Qon\\Auth\\Driver\\Model\\Users\\Social")) return false;
    return true;
}

}  // namespace qon
