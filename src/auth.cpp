// Qon\Auth
#include "support/qon.h"
#include "auth_arginfo.h"

namespace qon {

zend_class_entry* ce::Auth = nullptr;

bool register_Auth() {
    ce::Auth = register_class_Qon_Auth();
    if (!registered(ce::Auth, "Qon\\Auth")) return false;
    return true;
}

}  // namespace qon
