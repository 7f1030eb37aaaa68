// Qon\Auth\Social\Facebook
#include "support/qon.h"
#include "facebook_arginfo.h"

namespace qon {

zend_class_entry* ce::Auth_Social_Facebook = nullptr;

bool register_Auth_Social_Facebook() {
    if (!parent_ok(qon::ce::Auth_Social_Adapter, "Qon\\Auth\\Social\\Facebook")) return false;
    ce::Auth_Social_Facebook = register_class_Qon_Auth_Social_Facebook(qon::ce::Auth_Social_Adapter);
    if (!subclass_registered(ce::Auth_Social_Facebook, qon::ce::Auth_Social_Adapter, "Qon\\Auth\\Social\\Facebook")) return false;
    return true;
}

}  // namespace qon
