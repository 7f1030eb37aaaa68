// Qon\Validation\Validator\Length
#include "support/qon.h"
#include "length_arginfo.h"

namespace qon {

zend_class_entry* ce::Validation_Validator_Length = nullptr;

bool register_Validation_Validator_Length() {
    if (!parent_ok(qon::ce::Validation_Validator, "Qon\\Validation\\Validator\\Length")) return false;
    ce::Validation_Validator_Length = register_class_Qon_Validation_Validator_Length(qon::ce::Validation_Validator);
    if (!subclass_registered(ce::Validation_Validator_Length, qon::ce::Validation_Validator, "Qon\\Validation\\Validator\\Length")) return false;
    return true;
}

}  // namespace qon
