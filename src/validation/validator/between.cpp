// Qon\Validation\Validator\Between
#include "support/qon.h"
#include "between_arginfo.h"

namespace qon {

zend_class_entry* ce::Validation_Validator_Between = nullptr;

bool register_Validation_Validator_Between() {
    if (!parent_ok(qon::ce::Validation_Validator, "Qon\\Validation\\Validator\\Between")) return false;
    ce::Validation_Validator_Between = register_class_Qon_Validation_Validator_Between(qon::ce::Validation_Validator);
    if (!subclass_registered(ce::Validation_Validator_Between, qon::ce::Validation_Validator, "Qon\\Validation\\Validator\\Between")) return false;
    return true;
}

}  // namespace qon
