// Qon\Validation\Validator\Digit: decimal digits only, as ctype_digit tests
// them; a value of integer type passes as it is.
#include <cctype>

#include "validation/validator.h"
#include "validation/validator/digit_arginfo.h"

namespace {

using qon::Value;

bool check(zval* self, zval* run, zend_string* field) {
    Value v = qon::validation::get_value(run, field);
    if (qon::validation::is_empty(v)) return true;
    if (v.is_long()) return true;  // integers are digits by definition
    if (qon::validation::ctype_test(v, [](int c) { return isdigit(c) != 0; })) return true;
    return qon::validation::fail(self, run, field, qon::validation::key::digit);
}

}  // namespace

QON_VALIDATOR(Digit, check)

namespace qon {

QON_CLASS(Validation_Validator_Digit, extends(ce::Validation_Validator)) {
    validation::register_check(QON_VALIDATE_HANDLER(Digit), ::check);
}

}  // namespace qon
