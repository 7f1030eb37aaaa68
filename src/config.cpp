// Qon\Config
#include "support/qon.h"
#include "config_arginfo.h"

namespace qon {

zend_class_entry* ce::Config = nullptr;

bool register_Config() {
    if (!parent_ok(qon::ce::Arr, "Qon\\Config")) return false;
    ce::Config = register_class_Qon_Config(qon::ce::Arr);
    if (!subclass_registered(ce::Config, qon::ce::Arr, "Qon\\Config")) return false;
    return true;
}

}  // namespace qon
