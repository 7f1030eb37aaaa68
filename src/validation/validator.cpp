// Qon\Validation\Validator
#include "support/qon.h"
#include "validator_arginfo.h"

QON_METHOD(Qon_Validation_Validator, __construct) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Validation_Validator, has) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Validation_Validator, get) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Validation_Validator, set) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Validation_Validator, getOptions) { qon::not_built_yet(execute_data); }

namespace qon {

QON_CLASS(Validation_Validator) {
    array_initialiser(ce::Validation_Validator, {"options"});
}

}  // namespace qon
