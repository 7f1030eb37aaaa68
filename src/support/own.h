// Overridable methods: the framework's one rule for calls between its own
// methods.
//
// The rule: where one method of the framework uses another method of the
// same object (or of an object the framework made), it calls that method by
// name, so an application subclass that overrides it changes every
// operation built on it.  When the object's class still has the framework's
// own method, the call may be skipped and the method's C++ body run
// directly: that is the only shortcut, and qon::call_own is the only place
// that takes it.
//
//   namespace { qon::OwnMethod arr_get; }            // one per method used
//   QON_CLASS(Arr, ...) { arr_get.init(ce::Arr, "get"); }   // at start-up
//   qon::Value v = qon::call_own(self, arr_get, [&] { return own_get(self, key); }, key);
//
// The body must do what the framework's method does for these arguments;
// the arguments are what the call by name passes.  A class keeps a method
// when it holds it under the same C handler (inheritance may copy the
// function entry); an override is a user function or an internal method
// with another handler.  The method's owner and name are resolved once at
// start-up, so the test is one hash look-up with a precomputed hash, or
// none for the owner class itself.
#pragma once

#include <cstring>
#include <initializer_list>
#include <type_traits>

#include "support/call.h"

namespace qon {

// The number of the current request, counted from 1 at each request start
// (0 outside requests): what OwnMethod learns about a user class holds for
// that request only.
extern uint32_t request_serial;

struct OwnMethod {
    zend_class_entry* owner = nullptr;
    zend_string* lcname = nullptr;
    zif_handler handler = nullptr;
    // The owner's own function entry.
    zend_function* fn = nullptr;
    mutable const zend_class_entry* last_internal = nullptr;
    mutable bool last_kept = false;
    // The same for the last user class asked, valid for the request in
    // which it was asked (a user class lives as long as its request).
    mutable const zend_class_entry* last_user = nullptr;
    mutable uint32_t last_user_request = 0;
    mutable bool last_user_kept = false;

    // Looks the method up in its owner class; called from the start-up step
    // of a class registered after the owner.  `name` in any case.
    void init(zend_class_entry* ce, const char* name) {
        owner = ce;
        size_t len = std::strlen(name);
        zend_string* lc = zend_string_alloc(len, 1);
        zend_str_tolower_copy(ZSTR_VAL(lc), name, len);
        lcname = zend_new_interned_string(lc);
        fn = static_cast<zend_function*>(zend_hash_find_ptr(&ce->function_table, lcname));
        handler = (fn && fn->type == ZEND_INTERNAL_FUNCTION) ? fn->internal_function.handler : nullptr;
    }

    // True when objects of class ce run the owner's own method.  The answer
    // for the last internal class asked is kept (internal classes live as
    // long as the process; a user class may end with the request).
    bool kept_by(const zend_class_entry* ce) const {
        if (ce == owner) return handler != nullptr;
        if (!handler) return false;
#ifndef ZTS
        if (ce == last_internal) return last_kept;
        if (ce == last_user && last_user_request == request_serial) return last_user_kept;
#endif
        auto* found = static_cast<zend_function*>(zend_hash_find_ptr(&ce->function_table, lcname));
        bool kept = found && found->type == ZEND_INTERNAL_FUNCTION && found->internal_function.handler == handler;
#ifndef ZTS
        if (ce->type == ZEND_INTERNAL_CLASS) {
            last_internal = ce;
            last_kept = kept;
        } else {
            last_user = ce;
            last_user_request = request_serial;
            last_user_kept = kept;
        }
#endif
        return kept;
    }
    // A value that is no object keeps nothing: the caller takes the call by
    // name, which gives the engine's own error.
    bool kept_by(const zval* object) const {
        return Z_TYPE_P(object) == IS_OBJECT && kept_by(Z_OBJCE_P(object));
    }

    std::string_view name() const { return {ZSTR_VAL(lcname), ZSTR_LEN(lcname)}; }
};

// True when the object's class keeps every one of these methods (for work
// that stands for several calls at once).
inline bool keeps_all(const zval* object, std::initializer_list<const OwnMethod*> methods) {
    for (const OwnMethod* m : methods) {
        if (!m->kept_by(object)) return false;
    }
    return true;
}

// The engine's frame of a method whose body runs without a call: while the
// frame lives, the engine sees that method running on the object, so every
// call by name made in the body (methods, static methods, callables) sees
// the visibility the method's own PHP code would see (the protected steps of
// its class's family, not those of whichever class's method took the
// shortcut), and warnings and traces name the method as a call by name
// would.  The frame holds no arguments (a trace shows the method without
// them): that keeps it to a few stores, and no value the body may release
// is left in it.  A frame lives on the C stack of the code that made it and
// ends with it; it is the innermost frame until then (calls made inside it
// return to it).
class MethodFrame {
  public:
    MethodFrame(zend_function* fn, const zval* object) {
        frame_.opline = nullptr;
        frame_.call = nullptr;
        frame_.return_value = nullptr;
        frame_.func = fn;
        if (fn->common.fn_flags & ZEND_ACC_STATIC) {
            Z_CE(frame_.This) = Z_OBJCE_P(object);
            Z_TYPE_INFO(frame_.This) = ZEND_CALL_NESTED_FUNCTION;
        } else {
            Z_OBJ(frame_.This) = Z_OBJ_P(object);
            Z_TYPE_INFO(frame_.This) = ZEND_CALL_NESTED_FUNCTION | ZEND_CALL_HAS_THIS;
        }
        ZEND_CALL_NUM_ARGS(&frame_) = 0;
        frame_.symbol_table = nullptr;
        frame_.run_time_cache = nullptr;
        frame_.extra_named_params = nullptr;
        frame_.prev_execute_data = EG(current_execute_data);
        EG(current_execute_data) = &frame_;
    }
    // An exception the body leaves pending is handed to the PHP code that
    // was running, as the engine's own calls do: an object handler called
    // straight from an opcode (a dimension write, a property read) returns
    // to code that looks for it in its frame, not in EG(exception).
    ~MethodFrame() {
        zend_execute_data* prev = frame_.prev_execute_data;
        EG(current_execute_data) = prev;
        if (UNEXPECTED(EG(exception)) && prev && prev->func && ZEND_USER_CODE(prev->func->common.type)) {
            zend_rethrow_exception(prev);
        }
    }
    MethodFrame(const MethodFrame&) = delete;
    MethodFrame& operator=(const MethodFrame&) = delete;

  private:
    zend_execute_data frame_;
};

// $object->method(args...): `body` when the object's class keeps the
// framework's own method, a call by name otherwise.  `body` returns a Value
// (or nothing, read as null) and may stop with qon::Thrown like the method.
// The body runs inside the method's frame (MethodFrame), as the method
// would: calls by name it makes see the method's class as their scope.
template <class Body, class... A>
Value call_own(const zval* object, const OwnMethod& method, Body&& body, const A&... args) {
    if (method.kept_by(object)) {
        MethodFrame frame(method.fn, object);
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            return Value();
        } else {
            return Value(body());
        }
    }
    return call(object, method.name(), args...);
}

}  // namespace qon
