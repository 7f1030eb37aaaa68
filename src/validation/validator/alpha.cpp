// Qon\Validation\Validator\Alpha: letters only, as ctype_alpha tests them
#include <cctype>

#include "validation/validator.h"
#include "validation/validator/alpha_arginfo.h"

namespace {

using qon::Value;

bool check(zval* self, zval* run, zend_string* field) {
    Value v = qon::validation::get_value(run, field);
    if (qon::validation::is_empty(v)) return true;
    // With "ab1" the digit makes isalpha return 0, so the value falls through to the failure
    // below.
    if (qon::validation::ctype_test(v, [](int c) { return isalpha(c) != 0; })) return true;
    return qon::validation::fail(self, run, field, qon::validation::key::alpha);
}

}  // namespace

QON_VALIDATOR(Alpha, check)

namespace qon {

QON_CLASS(Validation_Validator_Alpha, extends(ce::Validation_Validator)) {
    // Inside namespace qon an unqualified check would name qon::check, so the :: is needed to
    // register this file's own function.
    validation::register_check(QON_VALIDATE_HANDLER(Alpha), ::check);
}

}  // namespace qon
