// Qon\Validation\Validator\Same
#include "support/qon.h"
#include "same_arginfo.h"

namespace qon {

zend_class_entry* ce::Validation_Validator_Same = nullptr;

bool register_Validation_Validator_Same() {
    if (!parent_ok(qon::ce::Validation_Validator, "Qon\\Validation\\Validator\\Same")) return false;
    ce::Validation_Validator_Same = register_class_Qon_Validation_Validator_Same(qon::ce::Validation_Validator);
    if (!subclass_registered(ce::Validation_Validator_Same, qon::ce::Validation_Validator, "Qon\\Validation\\Validator\\Same")) return false;
    return true;
}

}  // namespace qon
