// Qon\Config\Json
#include "support/qon.h"
#include "json_arginfo.h"

namespace qon {

zend_class_entry* ce::Config_Json = nullptr;

bool register_Config_Json() {
    if (!parent_ok(qon::ce::Config, "Qon\\Config\\Json")) return false;
    ce::Config_Json = register_class_Qon_Config_Json(qon::ce::Config);
    if (!subclass_registered(ce::Config_Json, qon::ce::Config, "Qon\\Config\\Json")) return false;
    return true;
}

}  // namespace qon
