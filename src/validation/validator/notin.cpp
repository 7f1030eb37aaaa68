// Qon\Validation\Validator\NotIn: the value equals (loosely, as in_array
// compares) no element of the list: the positional options, or the option
// "values" when there are none.
#include "validation/validator.h"
#include "validation/validator/notin_arginfo.h"

namespace {

using qon::Value;

bool check(zval* self, zval* run, zend_string* field) {
    Value v = qon::validation::get_value(run, field);
    if (qon::validation::is_empty(v)) return true;
    Value list = qon::validation::list_of(self, qon::validation::key::values, "Values must be an array");
    // A value without a string form (a list sent for the field) fails.
    if (qon::validation::has_text_form(v) && !qon::validation::in_list(v, list)) return true;
    return qon::validation::fail(self, run, field, qon::validation::key::notIn, {{":values", qon::validation::join(list)}});
}

}  // namespace

QON_VALIDATOR(NotIn, check)

namespace qon {

QON_CLASS(Validation_Validator_NotIn, extends(ce::Validation_Validator)) {
    validation::register_check(QON_VALIDATE_HANDLER(NotIn), ::check);
}

}  // namespace qon
