// Qon\Loader
#include "support/qon.h"
#include "loader_arginfo.h"

namespace qon {

zend_class_entry* ce::Loader = nullptr;

bool register_Loader() {
    ce::Loader = register_class_Qon_Loader();
    if (!registered(ce::Loader, "Qon\\Loader")) return false;
    return true;
}

}  // namespace qon
