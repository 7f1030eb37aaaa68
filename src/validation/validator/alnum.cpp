// Qon\Validation\Validator\Alnum
#include "support/qon.h"
#include "alnum_arginfo.h"

namespace qon {

zend_class_entry* ce::Validation_Validator_Alnum = nullptr;

bool register_Validation_Validator_Alnum() {
    if (!parent_ok(qon::ce::Validation_Validator, "Qon\\Validation\\Validator\\Alnum")) return false;
    ce::Validation_Validator_Alnum = register_class_Qon_Validation_Validator_Alnum(qon::ce::Validation_Validator);
    if (!subclass_registered(ce::Validation_Validator_Alnum, qon::ce::Validation_Validator, "Qon\\Validation\\Validator\\Alnum")) return false;
    return true;
}

}  // namespace qon
