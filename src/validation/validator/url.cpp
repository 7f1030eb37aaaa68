// Qon\Validation\Validator\Url
#include "support/qon.h"
#include "url_arginfo.h"

namespace qon {

zend_class_entry* ce::Validation_Validator_Url = nullptr;

bool register_Validation_Validator_Url() {
    if (!parent_ok(qon::ce::Validation_Validator, "Qon\\Validation\\Validator\\Url")) return false;
    ce::Validation_Validator_Url = register_class_Qon_Validation_Validator_Url(qon::ce::Validation_Validator);
    if (!subclass_registered(ce::Validation_Validator_Url, qon::ce::Validation_Validator, "Qon\\Validation\\Validator\\Url")) return false;
    return true;
}

}  // namespace qon
