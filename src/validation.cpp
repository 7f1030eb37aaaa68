// Qon\Validation
#include "support/qon.h"
#include "validation_arginfo.h"

namespace qon {

zend_class_entry* ce::Validation = nullptr;

bool register_Validation() {
    ce::Validation = register_class_Qon_Validation();
    if (!registered(ce::Validation, "Qon\\Validation")) return false;
    return true;
}

}  // namespace qon
