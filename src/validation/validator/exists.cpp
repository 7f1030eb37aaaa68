// Qon\Validation\Validator\Exists
#include "support/qon.h"
#include "exists_arginfo.h"

namespace qon {

zend_class_entry* ce::Validation_Validator_Exists = nullptr;

bool register_Validation_Validator_Exists() {
    if (!parent_ok(qon::ce::Validation_Validator, "Qon\\Validation\\Validator\\Exists")) return false;
    ce::Validation_Validator_Exists = register_class_Qon_Validation_Validator_Exists(qon::ce::Validation_Validator);
    if (!subclass_registered(ce::Validation_Validator_Exists, qon::ce::Validation_Validator, "Qon\\Validation\\Validator\\Exists")) return false;
    return true;
}

}  // namespace qon
