// Qon\Validation\Validator\In: the value equals (loosely, as in_array
// compares) an element of the list: the positional options, or the option
// "values" when there are none.
#include "validation/validator.h"
#include "validation/validator/in_arginfo.h"

namespace {

using qon::Value;

bool check(zval* self, zval* run, zend_string* field) {
    Value v = qon::validation::get_value(run, field);
    if (qon::validation::is_empty(v)) return true;
    Value list = qon::validation::list_of(self, qon::validation::key::values, "Values must be an array");
    if (qon::validation::has_text_form(v) && qon::validation::in_list(v, list)) return true;
    return qon::validation::fail(self, run, field, qon::validation::key::in, {{":values", qon::validation::join(list)}});
}

}  // namespace

QON_VALIDATOR(In, check)

namespace qon {

QON_CLASS(Validation_Validator_In, extends(ce::Validation_Validator)) {
    validation::register_check(QON_VALIDATE_HANDLER(In), ::check);
}

}  // namespace qon
