// Qon\Config\Ini
#include "support/qon.h"
#include "ini_arginfo.h"

namespace qon {

zend_class_entry* ce::Config_Ini = nullptr;

bool register_Config_Ini() {
    if (!parent_ok(qon::ce::Config, "Qon\\Config\\Ini")) return false;
    ce::Config_Ini = register_class_Qon_Config_Ini(qon::ce::Config);
    if (!subclass_registered(ce::Config_Ini, qon::ce::Config, "Qon\\Config\\Ini")) return false;
    return true;
}

}  // namespace qon
