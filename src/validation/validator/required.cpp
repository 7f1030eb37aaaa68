// Qon\Validation\Validator\Required
#include "support/qon.h"
#include "required_arginfo.h"

namespace qon {

zend_class_entry* ce::Validation_Validator_Required = nullptr;

bool register_Validation_Validator_Required() {
    if (!parent_ok(qon::ce::Validation_Validator, "Qon\\Validation\\Validator\\Required")) return false;
    ce::Validation_Validator_Required = register_class_Qon_Validation_Validator_Required(qon::ce::Validation_Validator);
    if (!subclass_registered(ce::Validation_Validator_Required, qon::ce::Validation_Validator, "Qon\\Validation\\Validator\\Required")) return false;
    return true;
}

}  // namespace qon
