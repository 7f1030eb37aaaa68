// Qon\Validation\Validator\Same: the value equals another field's value
// (option 0 or "other"), or that option itself when the data has no such
// field.  The two are compared as strings, byte for byte: "1" is not "01"
// and "1e3" is not "1000".  Option 1 or "allowEmpty" lets an empty value
// pass; "labelOther" names the other field in the message.
#include "validation/validator.h"
#include "validation/validator/same_arginfo.h"

namespace {

using qon::Value;

bool same_text(const Value& a, const Value& b) {
    if (!qon::validation::has_text_form(a) || !qon::validation::has_text_form(b)) return false;
    Value x = qon::validation::text_of(a);
    qon::check();
    Value y = qon::validation::text_of(b);
    qon::check();
    return zend_string_equals(x.str(), y.str());
}

bool check(zval* self, zval* run, zend_string* field) {
    Value v = qon::validation::get_value(run, field);
    if (qon::validation::arg(self, 1, qon::validation::key::allowEmpty).truthy() && qon::validation::is_empty(v)) return true;
    Value other = qon::validation::arg(self, 0, qon::validation::key::other);
    Value against = qon::validation::has_value(run, other).truthy() ? qon::validation::get_value(run, other) : other;
    if (same_text(v, against)) return true;

    Value label = qon::validation::label_of(self, run, field);
    zend_string* key = qon::validation::key::labelOther;
    Value label_other = qon::validation::option_has(self, key) ? qon::validation::option_get(self, key)
                                                                : qon::validation::get_label(run, other);
    Value message = qon::validation::message_of(self, run, qon::validation::key::message, qon::validation::key::same);
    if (auto i18n = qon::validation::translator(run)) {
        label = qon::validation::translate(*i18n, label);
        label_other = qon::validation::translate(*i18n, label_other);
        message = qon::validation::translate(*i18n, message);
    }
    return qon::validation::report(run, field, message, {{":field", label}, {":other", label_other}});
}

}  // namespace

QON_VALIDATOR(Same, check)

namespace qon {

QON_CLASS(Validation_Validator_Same, extends(ce::Validation_Validator)) {
    validation::register_check(QON_VALIDATE_HANDLER(Same), ::check);
}

}  // namespace qon
