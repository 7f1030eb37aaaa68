// Qon\Validation\Validator\With
#include "support/qon.h"
#include "with_arginfo.h"

namespace qon {

zend_class_entry* ce::Validation_Validator_With = nullptr;

bool register_Validation_Validator_With() {
    if (!parent_ok(qon::ce::Validation_Validator, "Qon\\Validation\\Validator\\With")) return false;
    ce::Validation_Validator_With = register_class_Qon_Validation_Validator_With(qon::ce::Validation_Validator);
    if (!subclass_registered(ce::Validation_Validator_With, qon::ce::Validation_Validator, "Qon\\Validation\\Validator\\With")) return false;
    return true;
}

}  // namespace qon
