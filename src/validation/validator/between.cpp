// Qon\Validation\Validator\Between: the value lies within an inclusive range,
// by PHP's own comparison rules (numeric strings compare as numbers).  The
// bounds are option 0 or "min" and option 1 or "max"; a missing upper bound
// is null, above which every non-empty value ranks.
#include "validation/validator.h"
#include "validation/validator/between_arginfo.h"

namespace {

using qon::Value;

bool check(zval* self, zval* run, zend_string* field) {
    Value v = qon::validation::get_value(run, field);
    if (qon::validation::is_empty(v)) return true;
    Value min = qon::validation::arg(self, 0, qon::validation::key::min);
    Value max = qon::validation::arg(self, 1, qon::validation::key::max);
    // A value without a string form (a list sent for the field) fails.
    if (qon::validation::has_text_form(v)) {
        if (qon::validation::compare(v, min) >= 0 && qon::validation::compare(v, max) <= 0) return true;
    }
    return qon::validation::fail(self, run, field, qon::validation::key::between, {{":min", min}, {":max", max}});
}

}  // namespace

QON_VALIDATOR(Between, check)

namespace qon {

QON_CLASS(Validation_Validator_Between, extends(ce::Validation_Validator)) {
    validation::register_check(QON_VALIDATE_HANDLER(Between), ::check);
}

}  // namespace qon
