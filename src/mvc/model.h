// Qon\Mvc\Model: what the model's source files share.
#pragma once

#include "support/value.h"

namespace qon {
namespace model {

// Sets `isLoaded`.
void set_loaded(zval* self, const Value& state);

// Applies one model hook through the model's container: the model is the
// only argument and the context.
void apply_hook(zval* self, std::string_view name);

// The filter on the model's key value or values, read with `get`.  With
// `check` (exists), a key that the data lacks or holds falsy gives false
// (`ok` false) and no filter.  A key value that is an array or an object
// (other than a document identifier) is refused: it would become an
// operator condition and reach other rows.
Value key_filter(zval* self, bool check, bool& ok);

// A value that may stand in a key or relation filter: a scalar, null or a
// document identifier.
bool filter_scalar(const Value& v);

// array_merge(a, b).
Value array_merge(const Value& a, const Value& b);

// The model's `fields(...)` by name.
Value fields_of(zval* self, const Value& fields, bool primary);

// Start-up of the writing methods.
void init_write();

}  // namespace model
}  // namespace qon
