// What the dispatchers (Qon\Dispatcher and its subclasses) and the front
// controller share: the dispatch loop, services by name, silent answers and
// the method-existence test of optional handler methods.
#pragma once

#include "support/own.h"
#include "support/props.h"
#include "support/call.h"
#include "support/errors.h"
#include "support/value.h"

namespace qon {

// A value as text, as PHP's string conversion gives it; stops when the
// conversion throws (an object without __toString).
inline Value text(const Value& v) {
    Value s = v.to_string();
    check();
    return s;
}

// The container's service `name` (get(name)), without a call through the
// engine when the container keeps Qon\Di's own get.  `name` is one of qon::names.
Value service(const zval* di, zend_string* name);

// The method of that (lower-case) name that the object's class declares or
// inherits, at any visibility; nullptr when there is none (a method only
// __call serves does not count).  As PHP's method_exists reports it.
zend_function* find_method_lc(const zval* object, zend_string* lcname);
// The same for a name in any case, lowered on the stack.
zend_function* find_method_named(const zval* object, std::string_view name);

// Answers a silent-mode case: the response's setStatus(status), then
// setBody(getMessage(status)); the response is the result.
Value silent_answer(const Value& response, zend_long status);

// The dispatch loop of Qon\Dispatcher on `self`; its result goes to
// return_value.  Subclasses that wrap dispatch() run it from their own.
void dispatch_loop(zval* self, zval* return_value);

// Qon\Dispatcher's own accessors that the front controller calls on every
// request: while the dispatcher's class keeps them, it reads and writes the
// properties directly (qon::call_own).
struct DispatcherAccessors {
    OwnMethod set_modules, set_module, set_handler, set_action, set_params;
    OwnMethod get_handler, get_action, get_params, get_returned_value;
};
extern DispatcherAccessors dispatcher_accessors;

// The property of Qon\Dispatcher that an accessor above reads or writes,
// by its fixed name (a qon::names entry); nullptr for any other name.
const DeclaredProp* dispatcher_prop(zend_string* name);

// A dispatcher setter or getter as the front controllers call it: the
// property directly while the dispatcher's class keeps the framework's own
// method, by name otherwise (which also reports a dispatcher that is no
// object, or lacks the method).
inline void dispatcher_set(const Value& dispatcher, const OwnMethod& method, zend_string* prop, const Value& value) {
    if (dispatcher.is_object()) {
        call_own(
            dispatcher.z(), method,
            [&] {
                if (const DeclaredProp* declared = dispatcher_prop(prop)) {
                    declared->set(dispatcher.obj(), value.z());
                } else {
                    set_prop(dispatcher.obj(), prop, value);
                }
            },
            value);
    } else {
        call(dispatcher, method.name(), value);
    }
}

inline Value dispatcher_get(const Value& dispatcher, const OwnMethod& method, zend_string* prop) {
    if (dispatcher.is_object()) {
        return call_own(dispatcher.z(), method, [&] {
            const DeclaredProp* declared = dispatcher_prop(prop);
            return declared ? Value(declared->slot(dispatcher.obj())) : qon::prop(dispatcher.obj(), prop);
        });
    }
    return call(dispatcher, method.name());
}

// $dispatcher->setMethod(method) as the front controller calls it: the
// property directly while the dispatcher's class keeps Qon\Mvc\Dispatcher's
// own setMethod, by name otherwise.
void mvc_dispatcher_set_method(const Value& dispatcher, const Value& method);

// Qon\Mvc\Dispatcher's own dispatch, and its work on `self` (the result to
// return_value; may stop with qon::Thrown).
extern OwnMethod mvc_dispatcher_dispatch;
void mvc_dispatch(zval* self, zval* return_value);

// A subclass's own getActiveMethod, for the loop to run directly while the
// object's class keeps it (so the name costs no call through the engine).
struct ActiveMethod {
    OwnMethod own;
    Value (*body)(zval* self) = nullptr;
};
void add_active_method(const ActiveMethod& method);

}  // namespace qon
