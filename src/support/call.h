// Calls by name: methods, static methods and functions.
//
// Every call between the framework's classes goes through the engine by
// name, so that an application subclass overriding a method changes every
// operation that uses it.  Look-ups are cached per request (see globals.h),
// which makes a call by name cost close to a direct call.
#pragma once

#include <string_view>

#include "support/errors.h"
#include "support/value.h"

namespace qon {

// Calls the method `name` of the object held by `object` with argc
// arguments.  Raises RuntimeException "Trying to call method %s on a
// non-object" when `object` holds no object and "Call to undefined method
// %s::%s()" when the method does not exist (the method name in lower case,
// as the framework calls it).  Stops with qon::Thrown when the callee throws.
Value call_method_argv(const zval* object, std::string_view name, uint32_t argc, zval* argv);
Value call_static_argv(zend_class_entry* ce, std::string_view name, uint32_t argc, zval* argv);
// Raises "Call to undefined function %s()" when the function does not exist.
Value call_function_argv(std::string_view name, uint32_t argc, zval* argv);
// Calls any PHP callable value (closure, "name", [object, "method"], ...).
Value call_callable_argv(const zval* callable, uint32_t argc, zval* argv);

// parent::__construct(...) of `parent` on the object held by `self`: the
// parent's own constructor, whatever the object's class overrides.  Stops
// with qon::Thrown when it throws.
void call_constructor_argv(zend_class_entry* parent, const zval* self, uint32_t argc, zval* argv);

// True when the object's class (or an ancestor) has a method of that name.
bool has_method(const zval* object, std::string_view name);

// True when the object's class still uses `owner`'s own method `lcname`
// (lower case), so a call by name may be skipped without changing behaviour.
// Hot paths keep a qon::OwnMethod (support/own.h) instead, which interns
// the name once.
bool uses_own(const zval* object, zend_class_entry* owner, std::string_view lcname);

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
Value call_callable(const zval* callable, const A&... args) {
    zval argv[sizeof...(A) + 1];
    detail::fill_args(argv, args...);
    return call_callable_argv(callable, sizeof...(A), argv);
}

}  // namespace qon
