// Qon\Auth\Driver\Model\Users\Tokens
#include "support/qon.h"
#include "tokens_arginfo.h"

namespace qon {

zend_class_entry* ce::Auth_Driver_Model_Users_Tokens = nullptr;

bool register_Auth_Driver_Model_Users_Tokens() {
    if (!parent_ok(qon::ce::Mvc_Model, "Qon\\Auth\\Driver\\Model\\Users\\Tokens")) return false;
    ce::Auth_Driver_Model_Users_Tokens = register_class_Qon_Auth_Driver_Model_Users_Tokens(qon::ce::Mvc_Model);
    if (!subclass_registered(ce::Auth_Driver_Model_Users_Tokens, qon::ce::Mvc_Model, "Qon\\Auth\\Driver\\Model\\Users\\Tokens")) return false;
    return true;
}

}  // namespace qon
