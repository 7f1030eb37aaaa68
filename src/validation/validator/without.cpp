// Qon\Validation\Validator\Without
#include "support/qon.h"
#include "without_arginfo.h"

namespace qon {

zend_class_entry* ce::Validation_Validator_Without = nullptr;

bool register_Validation_Validator_Without() {
    if (!parent_ok(qon::ce::Validation_Validator, "Qon\\Validation\\Validator\\Without")) return false;
    ce::Validation_Validator_Without = register_class_Qon_Validation_Validator_Without(qon::ce::Validation_Validator);
    if (!subclass_registered(ce::Validation_Validator_Without, qon::ce::Validation_Validator, "Qon\\Validation\\Validator\\Without")) return false;
    return true;
}

}  // namespace qon
