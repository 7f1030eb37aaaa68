// The ten plural rules as plain functions, shared by the rule classes under
// Qon\I18n\Plural and by the translator's plural selection.
//
// Each rule class records itself here when it is registered, so the
// translator can tell whether a rule object still runs the framework's own
// getCategory (and isInt) and pick the category without a call through the
// engine.
#pragma once

#include "support/qon.h"

namespace qon::plural {

enum class Rule { Arabic, Balkan, Czech, French, None, One, Polish, Romanian, Two, Zero };
constexpr int rule_count = 10;

// Records the class of a rule at start-up.
void record(Rule rule, zend_class_entry* ce);

// The category of the integer n under the rule, as an interned string.
// is_int is the answer of the rule object's isInt(n); the rules that never
// ask it ignore it.
zend_string* category(Rule rule, zend_long n, bool is_int);

// getCategory(n) of the rule on `self`: asks the object's isInt(n) by name,
// once, for the rules that use it (directly when the class keeps the
// framework's own isInt).  Stops with qon::Thrown when isInt throws.
zend_string* category_of(Rule rule, zend_object* self, zend_long n);

// The rule whose own getCategory objects of class ce run, or -1 when ce
// replaced it (or is no rule class).
int own_rule(const zend_class_entry* ce);

// The body of isInt(value): numeric and without a fractional part.
bool is_int(const zval* value);

// The rule class for an ISO language code, compared exactly; nullptr when
// no rule covers the code.
zend_class_entry* class_for_code(std::string_view code);

}  // namespace qon::plural

// Defines getCategory (and isInt, for the rules that ask it) of a rule class.
#define QON_PLURAL_GET_CATEGORY(cls, rule)                                             \
    QON_METHOD(cls, getCategory) {                                                     \
        zend_long count;                                                               \
        ZEND_PARSE_PARAMETERS_START(1, 1)                                              \
            QON_PARAM_LONG(count)                                                        \
        ZEND_PARSE_PARAMETERS_END();                                                   \
        RETURN_INTERNED_STR(qon::plural::category_of(rule, Z_OBJ_P(ZEND_THIS), count)); \
    }
#define QON_PLURAL_IS_INT(cls)                                                         \
    QON_METHOD(cls, isInt) {                                                           \
        zval* value;                                                                   \
        ZEND_PARSE_PARAMETERS_START(1, 1)                                              \
            Z_PARAM_ZVAL(value)                                                        \
        ZEND_PARSE_PARAMETERS_END();                                                   \
        RETURN_BOOL(qon::plural::is_int(value));                                       \
    }
