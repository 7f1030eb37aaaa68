// Qon\Validation\Validator\Alnum: letters and digits only, as ctype_alnum tests them
#include <cctype>

#include "validation/validator.h"
#include "validation/validator/alnum_arginfo.h"

namespace {

using qon::Value;

bool check(zval* self, zval* run, zend_string* field) {
    Value v = qon::validation::get_value(run, field);
    // An empty value passes untested, so this check alone does not make a field required.
    if (qon::validation::is_empty(v)) return true;
    // isalnum may return any nonzero int for a match, so the comparison with 0 makes it a plain
    // bool.
    if (qon::validation::ctype_test(v, [](int c) { return isalnum(c) != 0; })) return true;
    return qon::validation::fail(self, run, field, qon::validation::key::alnum);
}

}  // namespace

QON_VALIDATOR(Alnum, check)

namespace qon {

QON_CLASS(Validation_Validator_Alnum, extends(ce::Validation_Validator)) {
    // The leading :: reaches the function above; a bare check would find qon::check first.
    validation::register_check(QON_VALIDATE_HANDLER(Alnum), ::check);
}

}  // namespace qon
