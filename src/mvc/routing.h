// What the two routers share: reading route definition rows, and writing a
// route cache file.
#pragma once

#include <string>
#include <string_view>

#include "support/qon.h"

namespace qon::routing {

// An optional offset of a row (an array, or an ArrayAccess object asked
// with offsetExists first); false when the row has none.
bool row_get(const Value& row, zend_long offset, Value& out);

// An offset that the row must hold: an ArrayAccess object is read as
// $row[offset] reads it; anything else that lacks it gives the notice.
Value row_must(const Value& row, zend_long offset);

// "<?php return " followed by the var_export form of `data` and ";".
Value cache_source(const zval* data);

// Writes the text to a new file beside `target` and renames it into place,
// so readers see the old cache or the whole new one, never a part.  Returns
// an empty string, or why it failed.
std::string write_atomically(const std::string& target, std::string_view text);

// setDefaults: the entries "module", handler_key and "action" that the
// array holds become the router's default module, handler and action.
void set_defaults(zend_object* self, const Value& defaults, std::string_view handler_key);

// What a silent router answers a request no route takes (404) or whose
// method a route refused (405): the DI's "response" with that status and
// its reason phrase as the body.
Value silent_answer(zend_long status);

// The properties a router keeps its route result in, found once per router
// class in its start-up step.
struct ResultProps {
    DeclaredProp method, module, handler, action, params;
    void init(zend_class_entry* ce);
};

// The route result of handle(): keeps the request method, module, handler,
// action and params in the router's properties (in that order, through
// their slots) and returns them as ["module", "handler", "action", "params"].
void keep_result(zend_object* self, const ResultProps& props, const Value& method, const Value& module,
                 const Value& handler, const Value& action, const Value& params, zval* return_value);

}  // namespace qon::routing
