// PHP view rendering, shared by the engines that run PHP view files (the PHP
// engine, and the template engine for its compiled files).
#pragma once

#include "support/qon.h"

namespace qon {

// Renders the PHP file `path` for `engine`:
//   - each entry of the array `data` (or nullptr) with a string key becomes the variable of that
//     name of the nearest PHP code on the call stack (integer keys are
//     skipped); with data but no PHP code running, the warning "Cannot find
//     a valid symbol_table" is raised and null returned;
//   - the file runs with $this the engine, in the engine's class scope, with
//     those variables as its own, so it reads the caller's variables and a
//     partial rendered from it reads the file's;
//   - what it prints is captured in an output buffer and returned.
// Failures close every output buffer opened since the call, so no part of
// the page leaks into the response: a file that cannot be opened raises
// Qon\Exception "The view %s could not be opened", and a parse error or an
// exception in the file passes through.  exit() in the file keeps its
// output, as exit does.
// `known_file`: the caller has just found path in PHP's realpath cache as a
// file (qon::recently_resolved).
Value render_php_view(zend_object* engine, zend_string* path, const zval* data, bool known_file = false);

// $engine->render(path, data) by name, or render_php_view directly when the
// engine's class keeps the PHP engine's own render.
Value call_engine_render(const Value& engine, const Value& path, const Value& data, bool known_file = false);

}  // namespace qon
