// Qon\Validation\Validator\Unique
#include "support/qon.h"
#include "unique_arginfo.h"

namespace qon {

zend_class_entry* ce::Validation_Validator_Unique = nullptr;

bool register_Validation_Validator_Unique() {
    if (!parent_ok(qon::ce::Validation_Validator, "Qon\\Validation\\Validator\\Unique")) return false;
    ce::Validation_Validator_Unique = register_class_Qon_Validation_Validator_Unique(qon::ce::Validation_Validator);
    if (!subclass_registered(ce::Validation_Validator_Unique, qon::ce::Validation_Validator, "Qon\\Validation\\Validator\\Unique")) return false;
    return true;
}

}  // namespace qon
