// Qon\Validation\Validator\File
#include "support/qon.h"
#include "file_arginfo.h"

namespace qon {

zend_class_entry* ce::Validation_Validator_File = nullptr;

bool register_Validation_Validator_File() {
    if (!parent_ok(qon::ce::Validation_Validator, "Qon\\Validation\\Validator\\File")) return false;
    ce::Validation_Validator_File = register_class_Qon_Validation_Validator_File(qon::ce::Validation_Validator);
    if (!subclass_registered(ce::Validation_Validator_File, qon::ce::Validation_Validator, "Qon\\Validation\\Validator\\File")) return false;
    return true;
}

}  // namespace qon
