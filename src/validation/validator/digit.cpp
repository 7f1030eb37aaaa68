// Qon\Validation\Validator\Digit
#include "support/qon.h"
#include "digit_arginfo.h"

namespace qon {

zend_class_entry* ce::Validation_Validator_Digit = nullptr;

bool register_Validation_Validator_Digit() {
    if (!parent_ok(qon::ce::Validation_Validator, "Qon\\Validation\\Validator\\Digit")) return false;
    ce::Validation_Validator_Digit = register_class_Qon_Validation_Validator_Digit(qon::ce::Validation_Validator);
    if (!subclass_registered(ce::Validation_Validator_Digit, qon::ce::Validation_Validator, "Qon\\Validation\\Validator\\Digit")) return false;
    return true;
}

}  // namespace qon
