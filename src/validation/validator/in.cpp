// Qon\Validation\Validator\In
#include "support/qon.h"
#include "in_arginfo.h"

namespace qon {

zend_class_entry* ce::Validation_Validator_In = nullptr;

bool register_Validation_Validator_In() {
    if (!parent_ok(qon::ce::Validation_Validator, "Qon\\Validation\\Validator\\In")) return false;
    ce::Validation_Validator_In = register_class_Qon_Validation_Validator_In(qon::ce::Validation_Validator);
    if (!subclass_registered(ce::Validation_Validator_In, qon::ce::Validation_Validator, "Qon\\Validation\\Validator\\In")) return false;
    return true;
}

}  // namespace qon
