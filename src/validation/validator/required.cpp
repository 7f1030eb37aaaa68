// Qon\Validation\Validator\Required: the field must hold a value; null (a
// missing field) and the empty string fail, everything else passes.
#include "validation/validator.h"
#include "validation/validator/required_arginfo.h"

namespace {

bool check(zval* self, zval* run, zend_string* field) {
    if (!qon::validation::is_empty(qon::validation::get_value(run, field))) return true;
    return qon::validation::fail(self, run, field, qon::validation::key::required);
}

}  // namespace

QON_VALIDATOR(Required, check)

namespace qon {

QON_CLASS(Validation_Validator_Required, extends(ce::Validation_Validator)) {
    validation::register_check(QON_VALIDATE_HANDLER(Required), ::check);
}

}  // namespace qon
