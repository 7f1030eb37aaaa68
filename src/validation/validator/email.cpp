// Qon\Validation\Validator\Email: an e-mail address, as PHP's e-mail filter
// accepts it.
#include "validation/validator.h"
#include "validation/validator/email_arginfo.h"

namespace {

using qon::Value;

bool check(zval* self, zval* run, zend_string* field) {
    Value v = qon::validation::get_value(run, field);
    if (qon::validation::is_empty(v)) return true;
    // FILTER_VALIDATE_EMAIL, no flags; an array gives false.
    if (qon::validation::call_php(qon::validation::key::filter_var, v, Value(static_cast<zend_long>(274))).truthy()) return true;
    return qon::validation::fail(self, run, field, qon::validation::key::email);
}

}  // namespace

QON_VALIDATOR(Email, check)

namespace qon {

QON_CLASS(Validation_Validator_Email, extends(ce::Validation_Validator)) {
    validation::register_check(QON_VALIDATE_HANDLER(Email), ::check);
}

}  // namespace qon
