// Qon\Auth\Social
#include "support/qon.h"
#include "social_arginfo.h"

namespace qon {

zend_class_entry* ce::Auth_Social = nullptr;

bool register_Auth_Social() {
    ce::Auth_Social = register_class_Qon_Auth_Social();
    if (!registered(ce::Auth_Social, "Qon\\Auth\\Social")) return false;
    return true;
}

}  // namespace qon
