// Qon\Validation\Validator\Url: a URL, as PHP's URL filter accepts it (a
// scheme is needed).
#include "validation/validator.h"
#include "validation/validator/url_arginfo.h"

namespace {

using qon::Value;

bool check(zval* self, zval* run, zend_string* field) {
    Value v = qon::validation::get_value(run, field);
    if (qon::validation::is_empty(v)) return true;
    // FILTER_VALIDATE_URL, no flags; an array gives false.
    if (qon::validation::call_php(qon::validation::key::filter_var, v, Value(static_cast<zend_long>(273))).truthy()) return true;
    return qon::validation::fail(self, run, field, qon::validation::key::url);
}

}  // namespace

QON_VALIDATOR(Url, check)

namespace qon {

QON_CLASS(Validation_Validator_Url, extends(ce::Validation_Validator)) {
    validation::register_check(QON_VALIDATE_HANDLER(Url), ::check);
}

}  // namespace qon
