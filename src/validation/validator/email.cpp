// Qon\Validation\Validator\Email
#include "support/qon.h"
#include "email_arginfo.h"

namespace qon {

zend_class_entry* ce::Validation_Validator_Email = nullptr;

bool register_Validation_Validator_Email() {
    if (!parent_ok(qon::ce::Validation_Validator, "Qon\\Validation\\Validator\\Email")) return false;
    ce::Validation_Validator_Email = register_class_Qon_Validation_Validator_Email(qon::ce::Validation_Validator);
    if (!subclass_registered(ce::Validation_Validator_Email, qon::ce::Validation_Validator, "Qon\\Validation\\Validator\\Email")) return false;
    return true;
}

}  // namespace qon
