// Qon\Auth\Social\Google
#include "support/qon.h"
#include "google_arginfo.h"

namespace qon {

zend_class_entry* ce::Auth_Social_Google = nullptr;

bool register_Auth_Social_Google() {
    if (!parent_ok(qon::ce::Auth_Social_Adapter, "Qon\\Auth\\Social\\Google")) return false;
    ce::Auth_Social_Google = register_class_Qon_Auth_Social_Google(qon::ce::Auth_Social_Adapter);
    if (!subclass_registered(ce::Auth_Social_Google, qon::ce::Auth_Social_Adapter, "Qon\\Auth\\Social\\Google")) return false;
    return true;
}

}  // namespace qon
