// Qon\Validation\Validator\NotIn
#include "support/qon.h"
#include "notin_arginfo.h"

namespace qon {

zend_class_entry* ce::Validation_Validator_NotIn = nullptr;

bool register_Validation_Validator_NotIn() {
    if (!parent_ok(qon::ce::Validation_Validator, "Qon\\Validation\\Validator\\NotIn")) return false;
    ce::Validation_Validator_NotIn = register_class_Qon_Validation_Validator_NotIn(qon::ce::Validation_Validator);
    if (!subclass_registered(ce::Validation_Validator_NotIn, qon::ce::Validation_Validator, "Qon\\Validation\\Validator\\NotIn")) return false;
    return true;
}

}  // namespace qon
