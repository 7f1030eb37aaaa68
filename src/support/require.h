// Running PHP files from the framework: as `require` does in a scope of its
// own, or as `include` does in the scope of the code that called in.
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
// `known_file` says that the caller has just seen recently_resolved()
// answer true for path, and not for a folder: the file is then handed to
// the compiler by its name, as include_shared does, so that an opcode cache
// serves it without opening it (one that is gone by then gets the engine's
// include warning).
bool require_isolated(zend_string* path, zend_object* self, zend_class_entry* scope, Value& result,
                      bool known_file = false);

// The variables of the nearest frame of PHP code on the call stack, as a
// symbol table (a function's compiled variables become one when they were
// not yet), or nullptr when no PHP code is running (a shutdown function or
// an output callback that is a framework method).
zend_array* caller_symbols();

// Stores `value` as the variable `name` of `symbols` (a table from
// caller_symbols), replacing the variable, as `$name = value` with the
// reference broken would: the frame that owns the table sees the new value
// and the old one is released.
void set_symbol(zend_array* symbols, zend_string* name, const zval* value);

// True when PHP's realpath cache holds `path` unexpired: the engine resolved
// it a moment ago (an include, a realpath), so it existed then; `is_dir`
// tells whether it is a folder.  PHP's own include trusts the same cache.
// Always false under open_basedir, whose checks the cache would skip.
bool recently_resolved(zend_string* path, bool& is_dir);

// Compiles and runs `path` as PHP's include does (include path searched, the
// file recorded among the included files) with `symbols` as its variables,
// so that it reads and writes the variables of the code that owns the table.
// A file that PHP resolved a moment ago is compiled as include compiles it,
// which lets the opcode cache answer without opening it again.
// Inside the file $this is `self` and the class scope is `scope`; the file's
// return value is dropped.  Returns false, without a message, when the file
// cannot be opened; a parse error or an exception stays pending.
// `known_file` says that the caller has just seen recently_resolved() answer
// true for path, and not for a folder.
bool include_shared(zend_string* path, zend_object* self, zend_class_entry* scope, zend_array* symbols,
                    bool known_file = false);

// require_isolated for a file the caller knows to exist, handed to the compiler by
// its name, so that an opcode cache serves it without opening the file.  A
// file that cannot be opened raises the engine's include warning; returns
// false then and after a parse error (pending for the caller's check()).
bool require_by_name(zend_string* path, zend_object* self, zend_class_entry* scope, Value& result);

}  // namespace qon
