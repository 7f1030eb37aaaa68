// What the validators call on a validation run.
//
// Each helper calls the run's method of that name, or runs the method's own
// body when the run's class keeps Qon\Validation's method (qon::call_own),
// so an application subclass that overrides one still sees every call.
#pragma once

#include <string_view>

#include "support/value.h"

namespace qon::validation {

// getValue(field): the filtered read; a missing field and "" read as null.
Value get_value(zval* run, zend_string* field);
// The same for a field given as any value (another field's name taken
// from a validator's options): scalars go in their string form, as the
// method's string parameter takes them; anything else goes to the method
// by name, whose parameter check rejects it.
Value get_value(zval* run, const Value& field);
// hasValue(field), as a PHP value.
Value has_value(zval* run, const Value& field);
Value get_label(zval* run, zend_string* field);
// Whether getLabel(field) is the run's own and reads only arrays (no
// ArrayAccess labels, no human form through the filter service): then
// taking the label later gives the same text and nobody sees when.
bool label_is_plain(zval* run, zend_string* field);
Value get_label(zval* run, const Value& field);
Value get_default_message(zval* run, zend_string* type);
Value get_translate(zval* run);
Value get_di(zval* run);
// True when the run is seen not to translate without running any code:
// it keeps getTranslate and getDi, and getTranslate() is not exactly true
// or its container (keeping Qon\Arr's has) holds no "i18n".  False when
// it may translate or only the calls can tell.
bool no_translator(zval* run);
// Whether s is one of the default messages, which the module keeps
// unchanged at one address for as long as it is loaded.
bool is_default_message(const zend_string* s);
// addMessage(field, message); message is a string.
void add_message(zval* run, zend_string* field, const Value& message);

}  // namespace qon::validation
