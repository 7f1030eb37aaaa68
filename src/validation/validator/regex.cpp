// Qon\Validation\Validator\Regex: the value must match the pattern (option 0
// or "pattern") as a whole.  The first match has to be the value's whole
// string form, compared byte for byte: a pattern matching "12" refuses " 12"
// and "12.0", while the integer 123 still matches /\d+/.
#include "validation/validator.h"
// PHP builds PCRE2 for 8-bit code units.
#ifndef PCRE2_CODE_UNIT_WIDTH
#define PCRE2_CODE_UNIT_WIDTH 8
#endif
extern "C" {
#include "ext/pcre/php_pcre.h"
}
#include "validation/validator/regex_arginfo.h"

namespace {

using qon::Value;

// True when the first match of pattern in subject is the whole subject.  A
// pattern that PCRE refuses, and a matching error, count as no match (PCRE
// reports the first itself).
bool whole_match(zend_string* pattern, zend_string* subject) {
    pcre_cache_entry* pce = pcre_get_compiled_regex_cache(pattern);
    qon::check();
    if (!pce) return false;
    zval result, matches;
    ZVAL_UNDEF(&result);
    ZVAL_NULL(&matches);
    php_pcre_pce_incref(pce);
    php_pcre_match_impl(pce, subject, &result, &matches, 0, 0, 0, 0);
    php_pcre_pce_decref(pce);
    bool ok = false;
    if (Z_TYPE(result) == IS_LONG && Z_LVAL(result) > 0 && Z_TYPE(matches) == IS_ARRAY) {
        zval* whole = zend_hash_index_find(Z_ARRVAL(matches), 0);
        ok = whole && Z_TYPE_P(whole) == IS_STRING && zend_string_equals(Z_STR_P(whole), subject);
    }
    zval_ptr_dtor(&result);
    zval_ptr_dtor(&matches);
    qon::check();
    return ok;
}

bool check(zval* self, zval* run, zend_string* field) {
    Value v = qon::validation::get_value(run, field);
    if (qon::validation::is_empty(v)) return true;
    Value pattern = qon::validation::arg(self, 0, qon::validation::key::pattern);
    if (!pattern.is_string()) {
        zend_error(E_WARNING, "Invalid arguments supplied for the pattern match: the pattern must be a string, %s given",
                   zend_zval_type_name(pattern.z()));
        qon::check();
    } else if (qon::validation::has_text_form(v)) {
        Value subject = qon::validation::text_of(v);
        qon::check();
        if (whole_match(pattern.str(), subject.str())) return true;
    }
    return qon::validation::fail(self, run, field, qon::validation::key::regex);
}

}  // namespace

QON_VALIDATOR(Regex, check)

namespace qon {

QON_CLASS(Validation_Validator_Regex, extends(ce::Validation_Validator)) {
    validation::register_check(QON_VALIDATE_HANDLER(Regex), ::check);
}

}  // namespace qon
