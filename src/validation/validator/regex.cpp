// Qon\Validation\Validator\Regex
#include "support/qon.h"
#include "regex_arginfo.h"

namespace qon {

zend_class_entry* ce::Validation_Validator_Regex = nullptr;

bool register_Validation_Validator_Regex() {
    if (!parent_ok(qon::ce::Validation_Validator, "Qon\\Validation\\Validator\\Regex")) return false;
    ce::Validation_Validator_Regex = register_class_Qon_Validation_Validator_Regex(qon::ce::Validation_Validator);
    if (!subclass_registered(ce::Validation_Validator_Regex, qon::ce::Validation_Validator, "Qon\\Validation\\Validator\\Regex")) return false;
    return true;
}

}  // namespace qon
