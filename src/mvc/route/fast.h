// The fast router's parts as they call each other: the C++ bodies of the
// methods that one part calls on another, for qon::call_own, and the small
// readers of route data they share.
//
// Each part calls the others by method name, so an application subclass of
// the parser, the data generator, the route data dispatcher or the
// collector changes every operation built on it; where the object keeps the
// framework's method, its body below runs in place of the call.  Each
// OwnMethod is defined and resolved by the class that owns the method.
#pragma once

#include "support/qon.h"
#include "support/own.h"

namespace qon::fast {

// Qon\Mvc\FastRoute::matches(str) on a route object that keeps it.
extern OwnMethod own_route_matches;
bool route_matches(zend_object* route, zend_string* str);

// new Qon\Mvc\FastRoute(httpMethod, handler, regex, variables).
Value new_route(const zval* http_method, const zval* handler, const zval* regex, const zval* variables);

// Qon\Mvc\Route\Parser\Std::parse(route): the list of route variants.
// The parse of a pattern depends on its text alone, so the result of each
// pattern parsed without error is kept for the process (an immutable
// array, support/persistent.h); a malformed pattern is parsed, and
// refused, every time.
extern OwnMethod own_parse;
Value parse(const zval* route);
// Qon\Mvc\Route\DataGenerator\Regex::buildRegexForRoute on a route variant,
// kept for the process with the variant when the variant is one of the
// parser's kept arrays.
Value build_regex_kept(const zval* route_data);
// The slot for the built expression of a variant the parser kept (undefined
// until built), or nullptr for any other value.
zval* kept_regex_slot(const zval* route_data);

// Qon\Mvc\Route\DataGenerator\Regex::addRoute and getData.
extern OwnMethod own_generator_add_route, own_generator_get_data;
void generator_add_route(const zval* self, const zval* http_method, const zval* route_data, const zval* handler);
Value generator_get_data(const zval* self);
// Qon\Mvc\Route\DataGenerator\GroupCount's getApproxChunkSize and
// processChunk, which the base class calls.
extern OwnMethod own_approx_chunk_size, own_process_chunk;
Value process_chunk(const zval* chunk);

// Qon\Mvc\Route\Dispatcher\Regex::dispatch and setData.
extern OwnMethod own_dispatch, own_set_data;
Value dispatch(const zval* self, zend_string* http_method, zend_string* uri);
void set_data(const zval* self, HashTable* data);
// Qon\Mvc\Route\Dispatcher\GroupCount::dispatchVariableRoute.
extern OwnMethod own_dispatch_variable_route;
Value dispatch_variable_route(const zval* route_data, zend_string* uri);

// Qon\Mvc\Route\Collector::addRoute and getData.
extern OwnMethod own_collector_add_route, own_collector_get_data;
void collector_add_route(const zval* self, const zval* http_method, zend_string* route, const zval* handler);
Value collector_get_data(const zval* self);

// Element `key` of a route variant, a placeholder part, a chunk or a route
// map entry, as PHP's `$value[key]` reads it: an array raises "Undefined
// index" for a missing key, an ArrayAccess object answers offsetGet, null
// reads null, and any other value raises "Cannot use a scalar value as an
// array" and reads null.
Value element(const zval* value, const zval* key);
Value element(const zval* value, zend_long index);

// The number of elements as the generator counts them: an array's count,
// an object's count handler or Countable::count(), 0 for null and other
// objects, 1 for any other scalar.
zend_long count_of(const zval* value);

// Builds [status] or [status, a, b] as a dispatch result.
Value result(zend_long status);
Value found(const zval* handler, const Value& variables);

}  // namespace qon::fast

namespace qon::fast {

// $part->method(args...) on a part of the fast router (parser, generator,
// dispatcher, collector): the framework's body when the object keeps the
// method, a call by name otherwise; a part that is no object raises the
// call's "Trying to call method %s on a non-object".
template <class Body, class... A>
Value call_part(const zval* part, const OwnMethod& method, Body&& body, const A&... args) {
    ZVAL_DEREF(part);
    if (Z_TYPE_P(part) != IS_OBJECT) return call(part, method.name(), args...);
    return call_own(part, method, std::forward<Body>(body), args...);
}

// A message formatted as sprintf formats "%s" placeholders, for the errors
// that reach Qon\Exception as plain text.
Value message(std::string_view format, std::initializer_list<Value> args);

}  // namespace qon::fast
