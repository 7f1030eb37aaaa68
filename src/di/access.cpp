// Qon\Di\Access
#include "support/qon.h"
#include "access_arginfo.h"

namespace qon {

zend_class_entry* ce::Di_Access = nullptr;

bool register_Di_Access() {
    ce::Di_Access = register_class_Qon_Di_Access();
    if (!registered(ce::Di_Access, "Qon\\Di\\Access")) return false;
    return true;
}

}  // namespace qon
