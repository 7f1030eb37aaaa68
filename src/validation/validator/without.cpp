// Qon\Validation\Validator\Without: when the field is filled, every listed
// field (the positional options, else the option "fields") must be empty.
#include "validation/validator.h"
#include "validation/validator/without_arginfo.h"

namespace {

bool check(zval* self, zval* run, zend_string* field) {
    return qon::validation::check_companions(self, run, field, false);
}

}  // namespace

QON_VALIDATOR(Without, check)

namespace qon {

QON_CLASS(Validation_Validator_Without, extends(ce::Validation_Validator)) {
    validation::register_check(QON_VALIDATE_HANDLER(Without), ::check);
}

}  // namespace qon
