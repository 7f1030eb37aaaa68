// Qon\Validation\Validator\Length: the length of the value (characters when
// mbstring is loaded, bytes otherwise) is at least option 0 or "min" and at
// most option 1 or "max"; a falsy bound switches its side off.  Each side
// has its own message option, "messageMin" and "messageMax".
#include "validation/validator.h"
#include "validation/validator/length_arginfo.h"

namespace {

using qon::Value;

bool ascii(std::string_view s) {
    for (unsigned char c : s) {
        if (c >= 0x80) return false;
    }
    return true;
}

// Whether mbstring counts this run's texts in UTF-8, asked once per run.
bool utf8_run() {
    int& known = qon::validation::run_utf8;
    if (known < 0) return false;
    if (known == 0) {
        Value encoding = qon::validation::call_php(qon::validation::key::mb_internal_encoding);
        known = encoding.is_string() && zend_binary_strcasecmp(encoding.sv().data(), encoding.sv().size(), "UTF-8", 5) == 0 ? 1 : 2;
    }
    return known == 1;
}

// Whether mb_strlen is defined.  mbstring's own function stays for the
// process once seen; a function of that name declared in PHP code (a
// polyfill) is looked up every time, as it may come later.
bool has_mb_strlen() {
    static bool internal = false;
    if (internal) return true;
    auto* fn = static_cast<zend_function*>(zend_hash_find_ptr(CG(function_table), qon::validation::key::mb_strlen));
    if (fn && fn->type == ZEND_INTERNAL_FUNCTION) internal = true;
    return fn != nullptr;
}

Value length_of(const Value& v) {
    if (has_mb_strlen()) {
        // In UTF-8 a text of ASCII bytes has as many characters as bytes.
        if (v.is_string() && ascii(v.sv()) && utf8_run()) return Value(static_cast<zend_long>(v.sv().size()));
        return qon::validation::call_php(qon::validation::key::mb_strlen, v);
    }
    Value text = qon::validation::text_of(v);
    qon::check();
    return Value(static_cast<zend_long>(text.sv().size()));
}

bool side_fails(const Value& length, const Value& bound, bool lower) {
    int order = qon::validation::compare(length, bound);
    return lower ? order < 0 : order > 0;
}

bool check(zval* self, zval* run, zend_string* field) {
    Value v = qon::validation::get_value(run, field);
    if (qon::validation::is_empty(v)) return true;
    Value min = qon::validation::arg(self, 0, qon::validation::key::min);
    Value max = qon::validation::arg(self, 1, qon::validation::key::max);
    // A value without a string form (a list sent for the field) has no
    // length: it fails whichever side is set.
    bool measurable = qon::validation::has_text_form(v);
    Value length = measurable ? length_of(v) : Value();
    // The label is taken before either test, also when the value passes;
    // where nobody can tell when it is taken (no bound is an object, whose
    // comparison may warn and so run an error handler), only a failure
    // takes it.
    bool later = !min.is_object() && !max.is_object() && qon::validation::label_is_quiet(self, run, field);
    Value label = later ? Value() : qon::validation::label_of(self, run, field);
    auto label_now = [&] { return later ? qon::validation::label_of(self, run, field) : label; };
    if (min.truthy() && (!measurable || side_fails(length, min, true))) {
        return qon::validation::fail_with_label(self, run, field, label_now(), qon::validation::key::lengthMin,
                                                {{":min", min}}, qon::validation::key::messageMin);
    }
    if (max.truthy() && (!measurable || side_fails(length, max, false))) {
        return qon::validation::fail_with_label(self, run, field, label_now(), qon::validation::key::lengthMax,
                                                {{":max", max}}, qon::validation::key::messageMax);
    }
    return true;
}

}  // namespace

QON_VALIDATOR(Length, check)

namespace qon {

QON_CLASS(Validation_Validator_Length, extends(ce::Validation_Validator)) {
    validation::register_check(QON_VALIDATE_HANDLER(Length), ::check);
}

}  // namespace qon
