// Qon\Assets
#include "support/qon.h"
#include "assets_arginfo.h"

namespace qon {

zend_class_entry* ce::Assets = nullptr;

bool register_Assets() {
    ce::Assets = register_class_Qon_Assets();
    if (!registered(ce::Assets, "Qon\\Assets")) return false;
    return true;
}

}  // namespace qon
