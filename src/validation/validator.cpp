// Qon\Validation\Validator
#include "support/qon.h"
#include "validator_arginfo.h"

QON_METHOD(Qon_Validation_Validator, __construct) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Validation_Validator, has) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Validation_Validator, get) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Validation_Validator, set) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Validation_Validator, getOptions) { qon::not_built_yet(execute_data); }

namespace qon {

zend_class_entry* ce::Validation_Validator = nullptr;

bool register_Validation_Validator() {
    ce::Validation_Validator = register_class_Qon_Validation_Validator();
    if (!registered(ce::Validation_Validator, "Qon\\Validation\\Validator")) return false;
    array_initialiser(ce::Validation_Validator, {"options"});
    return true;
}

}  // namespace qon
