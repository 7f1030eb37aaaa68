// Calls by name: methods, static methods and functions.
//
// Every call between the framework's classes goes through the engine by
// name, so that an application subclass overriding a method changes every
// operation that uses it (the one shortcut, for methods the class keeps, is
// qon::call_own in support/own.h).  A public method is found with one look-up
// in its class's method table, without making a string.
//
// Engine functions: call_function is for a function the user may replace or
// observe where the framework's behaviour says so (header, setcookie,
// session_start, headers_sent, ...: tests and applications watch them, and
// extensions may override them).  Everything else uses the engine's C API
// directly: streams (php_stream_*), JSON (php_json_*), string formatting
// (strpprintf, smart_str), trimming (php_trim), constant-time comparison
// (php_safe_bcmp), hashing (PHP_SHA1*, php_hash_*).  Never mix the two on
// one resource: a stream opened by name is read and written by name.
#pragma once

#include <string_view>

#include "support/errors.h"
#include "support/value.h"

namespace qon {

// zend_call_known_function(fn, object, scope, rv, argc, argv) without
// named arguments: the one way the layer calls a function it has found.
// An engine function (an internal method, constructor or function) runs in
// a call frame of its own pushed on the engine's stack, as the engine's
// generic call would make it (same call flags, same scope handling, the
// same interrupt check and exception hand-over), without the generic
// machinery's set-up; user functions, and every call while an observer or
// an execute hook watches calls, go through the engine's generic call.
// `rv` receives the result (UNDEF when an exception is pending).
void call_known(zend_function* fn, zend_object* object, zend_class_entry* scope, zval* rv, uint32_t argc, zval* argv);

// Calls the method `name` of the object held by `object` with argc
// arguments.  Raises RuntimeException "Trying to call method %s on a
// non-object" when `object` holds no object and "Call to undefined method
// %s::%s()" when the method does not exist (the method name in lower case,
// as the framework calls it).  Stops with qon::Thrown when the callee throws.
Value call_method_argv(const zval* object, std::string_view name, uint32_t argc, zval* argv);
Value call_static_argv(zend_class_entry* ce, std::string_view name, uint32_t argc, zval* argv);
// Raises "Call to undefined function %s()" when the function does not exist.
Value call_function_argv(std::string_view name, uint32_t argc, zval* argv);
// Frees what call_function keeps of the names it has found (at module
// shutdown).
void release_found_functions();
// Calls any PHP callable value (closure, "name", [object, "method"], ...).
Value call_callable_argv(const zval* callable, uint32_t argc, zval* argv);

// parent::__construct(...) of `parent` on the object held by `self`: the
// parent's own constructor, whatever the object's class overrides.  Stops
// with qon::Thrown when it throws.
void call_constructor_argv(zend_class_entry* parent, const zval* self, uint32_t argc, zval* argv);

// parent::name(...) on the object held by `self`: the method as `parent`
// has it (declared or inherited), whatever the object's class overrides.
// Raises "Call to undefined method %s::%s()" when `parent` has none.
Value call_parent_argv(zend_class_entry* parent, const zval* self, std::string_view name, uint32_t argc, zval* argv);

// True when the object's class (or an ancestor) has a method of that name.
bool has_method(const zval* object, std::string_view name);

// zend_lookup_class(name) for a name made at run time (a handler's class
// name): the lower-case key and the check of the name's characters that
// the engine makes before it autoloads are one pass here.  The same
// answer: a class of the table (any name), else the autoloader's, which is
// asked only for a name of valid characters.
zend_class_entry* lookup_class(zend_string* name);

// An argument for a parameter that the callee declares string, where the
// caller's value may be null: "" in its place, as the framework's own method
// would read it (an override declared with string refuses null).  Any other
// value is handed on as it is.
inline Value string_arg(const Value& value) { return value.is_null() ? Value(std::string_view()) : value; }

namespace detail {
inline void put_arg(zval* slot, const zval* value) { ZVAL_COPY_VALUE(slot, value); }

template <class... A>
inline void fill_args(zval* argv, const A&... args) {
    [[maybe_unused]] size_t i = 0;
    (put_arg(&argv[i++], as_zval(args)), ...);
}
}  // namespace detail

template <class... A>
Value call(const zval* object, std::string_view name, const A&... args) {
    zval argv[sizeof...(A) + 1];
    detail::fill_args(argv, args...);
    return call_method_argv(object, name, sizeof...(A), argv);
}
template <class... A>
Value call(const Value& object, std::string_view name, const A&... args) {
    return call(object.z(), name, args...);
}
template <class... A>
Value call_static(zend_class_entry* ce, std::string_view name, const A&... args) {
    zval argv[sizeof...(A) + 1];
    detail::fill_args(argv, args...);
    return call_static_argv(ce, name, sizeof...(A), argv);
}
template <class... A>
Value call_function(std::string_view name, const A&... args) {
    zval argv[sizeof...(A) + 1];
    detail::fill_args(argv, args...);
    return call_function_argv(name, sizeof...(A), argv);
}
template <class... A>
void call_constructor(zend_class_entry* parent, const zval* self, const A&... args) {
    zval argv[sizeof...(A) + 1];
    detail::fill_args(argv, args...);
    call_constructor_argv(parent, self, sizeof...(A), argv);
}
template <class... A>
Value call_parent(zend_class_entry* parent, const zval* self, std::string_view name, const A&... args) {
    zval argv[sizeof...(A) + 1];
    detail::fill_args(argv, args...);
    return call_parent_argv(parent, self, name, sizeof...(A), argv);
}
template <class... A>
Value call_callable(const zval* callable, const A&... args) {
    zval argv[sizeof...(A) + 1];
    detail::fill_args(argv, args...);
    return call_callable_argv(callable, sizeof...(A), argv);
}

}  // namespace qon
