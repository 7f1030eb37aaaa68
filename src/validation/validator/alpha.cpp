// Qon\Validation\Validator\Alpha
#include "support/qon.h"
#include "alpha_arginfo.h"

namespace qon {

zend_class_entry* ce::Validation_Validator_Alpha = nullptr;

bool register_Validation_Validator_Alpha() {
    if (!parent_ok(qon::ce::Validation_Validator, "Qon\\Validation\\Validator\\Alpha")) return false;
    ce::Validation_Validator_Alpha = register_class_Qon_Validation_Validator_Alpha(qon::ce::Validation_Validator);
    if (!subclass_registered(ce::Validation_Validator_Alpha, qon::ce::Validation_Validator, "Qon\\Validation\\Validator\\Alpha")) return false;
    return true;
}

}  // namespace qon
