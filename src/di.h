// Qon\Di's own get and set as direct calls.
//
// Array and property syntax on a container, and service reads of
// Qon\Di\Access, reach `get` and `set` by name.  When the container's class
// keeps Qon\Di's own method, these do the same work without a call through
// the engine.  Like the methods, they may stop with qon::Thrown.
#pragma once

#include "support/value.h"

namespace qon {

// The default container as the static property `di` of Qon\Di holds it
// (what Qon\Di::fetch() returns); nullptr when it cannot be read.
zval* di_default();

// True when the object is a Qon\Di whose class keeps Qon\Di's own get / set.
bool di_keeps_get(const zval* object);
bool di_keeps_set(const zval* object);

// get(key, parameters) and set(key, value) of Qon\Di on `self`; `parameters`
// may be nullptr (not given).  The result goes to return_value.
void di_get(zval* self, zend_string* key, zval* parameters, zval* return_value);
void di_set(zval* self, zend_string* key, zval* value, zval* return_value);

// $container->get(name) and $container->set(name, value) on any value: the
// work of Qon\Di's own method when the container's class keeps it, a call
// by name otherwise.
Value di_call_get(const zval* container, zend_string* name);
Value di_call_set(const zval* container, zend_string* name, const zval* value);

// $container->has(name) the same way.
Value di_call_has(const zval* container, zend_string* name);

// $container->build(name) for the class `ce` that `name` names: the
// container's own work when its class keeps build (and the class needs no
// autowiring), a call by name otherwise.
Value di_call_build(const zval* container, const Value& name, zend_class_entry* ce);

// $container->applyHook(name, args) the same way (the result is dropped).
void di_call_apply_hook(const zval* container, zend_string* name, const Value& args);
// The same with the one argument `value` (args [value]).
void di_call_apply_hook_with(const zval* container, zend_string* name, const Value& value);

// $container->applyHook(name, [subject], subject), as models apply their
// hooks: the subject object is the only argument and the context.
void di_call_apply_object_hook(const zval* container, zend_string* name, zval* subject);

}  // namespace qon
