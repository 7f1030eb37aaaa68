// Qon\Validation\Validator\With: when the field is filled, every listed field
// (the positional options, else the option "fields") must be filled too.
#include "validation/validator.h"
#include "validation/validator/with_arginfo.h"

namespace {

bool check(zval* self, zval* run, zend_string* field) {
    return qon::validation::check_companions(self, run, field, true);
}

}  // namespace

QON_VALIDATOR(With, check)

namespace qon {

QON_CLASS(Validation_Validator_With, extends(ce::Validation_Validator)) {
    validation::register_check(QON_VALIDATE_HANDLER(With), ::check);
}

}  // namespace qon
