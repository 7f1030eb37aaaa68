// Running a PHP file as `require` does, in a scope of its own.
#pragma once

#include "support/value.h"

namespace qon {

// Compiles and runs `path` as PHP's require does (include path searched,
// the file recorded among the included files, never skipped as already
// included), but its top-level variables live in a fresh table, so they
// never overwrite the variables of the code that asked for the file.
// Inside the file $this is `self` and the class scope is `scope`.
// Returns false, without a message, when the file cannot be opened;
// otherwise the file's return value is in `result` (null after a parse
// error or an exception, which stay pending for the caller's check()).
bool require_isolated(zend_string* path, zend_object* self, zend_class_entry* scope, Value& result);

// The same for a file the caller knows to exist, handed to the compiler by
// its name, so that an opcode cache serves it without opening the file.  A
// file that cannot be opened raises the engine's include warning; returns
// false then and after a parse error (pending for the caller's check()).
bool require_by_name(zend_string* path, zend_object* self, zend_class_entry* scope, Value& result);

}  // namespace qon
