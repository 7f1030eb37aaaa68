// Qon\Config\Env
#include "support/qon.h"
#include "env_arginfo.h"

namespace qon {

zend_class_entry* ce::Config_Env = nullptr;

bool register_Config_Env() {
    if (!parent_ok(qon::ce::Config_Ini, "Qon\\Config\\Env")) return false;
    ce::Config_Env = register_class_Qon_Config_Env(qon::ce::Config_Ini);
    if (!subclass_registered(ce::Config_Env, qon::ce::Config_Ini, "Qon\\Config\\Env")) return false;
    return true;
}

}  // namespace qon
