#include "support/call.h"

#include <string>

#include <algorithm>

#include <pthread.h>

#include "Zend/zend_observer.h"

#include "support/globals.h"
#include "support/exception.h"
#include "support/own.h"
#include "support/pending.h"
#include "classes.h"

namespace qon {

// Framework calls that nest without end (an object given itself as its own
// collaborator, overrides that call each other) would overflow the C stack
// and end the process.  When less than a sixteenth of the thread's stack
// (at least 128 KiB) is left, a framework method or a call by name raises
// the engine's Error instead, which unwinds like any other.  (The dumper
// stops nesting earlier, with its own marker.)
const char* stack_low = nullptr;

void guard_stack_slow() {
    if (!stack_low) {
        pthread_attr_t attr;
        void* base = nullptr;
        size_t size = 0;
        if (pthread_getattr_np(pthread_self(), &attr) != 0) return;
        pthread_attr_getstack(&attr, &base, &size);
        pthread_attr_destroy(&attr);
        size_t margin = std::max<size_t>(size / 16, 128 * 1024);
        stack_low = static_cast<const char*>(base) + std::min(margin, size / 2);
    }
    char here;
    if (&here < stack_low) {
        zend_throw_error(nullptr, "Maximum call stack size reached. Infinite recursion?");
        throw Thrown{};
    }
}

void request_start() {
    QON_G(request_ready) = 1;
    pending_reset();
}

void request_end() {
    QON_G(request_ready) = 0;
    pending_reset();
}

namespace {

// A method or function name in lower case, as the engine's tables hold it:
// the name itself when it has no capital letter, else a copy (on the stack
// for the usual short names).
class LowerName {
  public:
    explicit LowerName(std::string_view name) : view_(name) {
        for (char c : name) {
            if (c >= 'A' && c <= 'Z') {
                char* out = name.size() < sizeof small_ ? small_ : (big_.resize(name.size() + 1), big_.data());
                zend_str_tolower_copy(out, name.data(), name.size());
                view_ = std::string_view(out, name.size());
                return;
            }
        }
    }
    const char* data() const { return view_.data(); }
    size_t size() const { return view_.size(); }
    int len() const { return static_cast<int>(view_.size()); }

  private:
    std::string_view view_;
    char small_[64];
    std::string big_;
};

// A public method found in the class's own table is what the engine's
// look-up returns from any scope, so it is taken directly (one hash look-up,
// no string made); the rest (non-public methods, __call, objects with a
// look-up of their own) goes through the engine.
zend_function* public_method(zend_class_entry* ce, const LowerName& lc) {
    auto* fn = static_cast<zend_function*>(zend_hash_str_find_ptr(&ce->function_table, lc.data(), lc.size()));
    if (fn && (fn->common.fn_flags & (ZEND_ACC_PUBLIC | ZEND_ACC_CHANGED)) == ZEND_ACC_PUBLIC) return fn;
    return nullptr;
}

// Finds the method the engine would call for $object->name(), honouring
// visibility from the executing scope and __call.
zend_function* find_method(zend_object* obj, std::string_view name, const LowerName& lc) {
    if (obj->handlers->get_method == zend_std_get_method) {
        if (zend_function* fn = public_method(obj->ce, lc)) return fn;
    }
    zend_string* zname = zend_string_init(name.data(), name.size(), 0);
    zend_object* target = obj;
    zend_function* fn = obj->handlers->get_method(&target, zname, nullptr);
    zend_string_release(zname);
    return fn;
}

Value finish(zval* rv) {
    Value result = Value::adopt(rv);
    check();
    return result;
}

}  // namespace

namespace {

// True when the engine function can run in a frame of its own (call_known):
// an internal function the generic call would run as it stands (no
// deprecation notice, no trampoline, no argument to wrap in a reference),
// from inside a running frame, with nobody watching calls.  The frame
// follows the engine's generic call of PHP 8.2; other versions take that
// call itself.
bool light_call(const zend_function* fn, uint32_t argc, const zval* argv) {
#if PHP_VERSION_ID >= 80200 && PHP_VERSION_ID < 80300 && !ZEND_DEBUG
    if (fn->type != ZEND_INTERNAL_FUNCTION) return false;
    if (fn->common.fn_flags & (ZEND_ACC_DEPRECATED | ZEND_ACC_CALL_VIA_TRAMPOLINE | ZEND_ACC_CLOSURE)) return false;
    if (ZEND_OBSERVER_ENABLED || zend_execute_internal) return false;
    if (!EG(active) || EG(exception) || !EG(current_execute_data)) return false;
    for (uint32_t i = 0; i < argc; ++i) {
        if (Z_ISUNDEF(argv[i]) || ARG_SHOULD_BE_SENT_BY_REF(fn, i + 1)) return false;
    }
    return true;
#else
    (void)fn;
    (void)argc;
    (void)argv;
    return false;
#endif
}

}  // namespace

void call_known(zend_function* fn, zend_object* object, zend_class_entry* scope, zval* rv, uint32_t argc, zval* argv) {
    if (!light_call(fn, argc, argv)) {
        zend_call_known_function(fn, object, scope, rv, argc, argv, nullptr);
        return;
    }
#if PHP_VERSION_ID >= 80200 && PHP_VERSION_ID < 80300 && !ZEND_DEBUG
    uint32_t info = ZEND_CALL_TOP_FUNCTION | ZEND_CALL_DYNAMIC;
    void* object_or_scope = scope;
    if (object && !(fn->common.fn_flags & ZEND_ACC_STATIC)) {
        object_or_scope = object;
        info |= ZEND_CALL_HAS_THIS;
    }
    zend_execute_data* call = zend_vm_stack_push_call_frame(info, fn, argc, object_or_scope);
    for (uint32_t i = 0; i < argc; ++i) {
        zval* arg = &argv[i];
        if (Z_ISREF_P(arg)) arg = Z_REFVAL_P(arg);
        ZVAL_COPY(ZEND_CALL_ARG(call, i + 1), arg);
    }
    zend_class_entry* fake_scope = EG(fake_scope);
    EG(fake_scope) = nullptr;
    ZVAL_NULL(rv);
    call->prev_execute_data = EG(current_execute_data);
    EG(current_execute_data) = call;
    fn->internal_function.handler(call, rv);
    EG(current_execute_data) = call->prev_execute_data;
    zend_vm_stack_free_args(call);
    if (UNEXPECTED(ZEND_CALL_INFO(call) & ZEND_CALL_HAS_EXTRA_NAMED_PARAMS))
        zend_array_release(call->extra_named_params);
    if (EG(exception)) {
        zval_ptr_dtor(rv);
        ZVAL_UNDEF(rv);
    }
    // The engine checks for a timeout or an interrupt between user
    // opcodes only; one raised while the function ran is handled here.
    if (zend_atomic_bool_exchange_ex(&EG(vm_interrupt), false)) {
        if (zend_atomic_bool_load_ex(&EG(timed_out))) {
            zend_timeout();
        } else if (zend_interrupt_function) {
            zend_interrupt_function(EG(current_execute_data));
        }
    }
    EG(fake_scope) = fake_scope;
    zend_vm_stack_free_call_frame(call);
    if (UNEXPECTED(EG(exception))) {
        zend_execute_data* current = EG(current_execute_data);
        if (!current) {
            zend_throw_exception_internal(nullptr);
        } else if (current->func && ZEND_USER_CODE(current->func->common.type)) {
            zend_rethrow_exception(current);
        }
    }
#endif
}

Value call_method_argv(const zval* object, std::string_view name, uint32_t argc, zval* argv) {
    guard_stack();
    LowerName lc(name);
    if (object && Z_TYPE_P(object) == IS_REFERENCE) object = Z_REFVAL_P(object);
    if (!object || Z_TYPE_P(object) != IS_OBJECT) {
        raise(runtime_exception(), "Trying to call method %.*s on a non-object", lc.len(), lc.data());
    }
    zend_object* obj = Z_OBJ_P(object);
    zend_function* fn = find_method(obj, name, lc);
    if (!fn) {
        if (EG(exception)) throw Thrown{};
        raise(runtime_exception(), "Call to undefined method %s::%.*s()", ZSTR_VAL(obj->ce->name), lc.len(), lc.data());
    }
    zval rv;
    ZVAL_UNDEF(&rv);
    GC_ADDREF(obj);  // the callee may drop the caller's last reference
    if (fn->common.fn_flags & ZEND_ACC_STATIC) {
        call_known(fn, nullptr, obj->ce, &rv, argc, argv);
    } else {
        call_known(fn, obj, obj->ce, &rv, argc, argv);
    }
    OBJ_RELEASE(obj);
    return finish(&rv);
}

Value call_static_argv(zend_class_entry* ce, std::string_view name, uint32_t argc, zval* argv) {
    guard_stack();
    LowerName lc(name);
    zend_function* fn = public_method(ce, lc);
    if (!fn || !(fn->common.fn_flags & ZEND_ACC_STATIC)) {
        zend_string* zname = zend_string_init(name.data(), name.size(), 0);
        fn = zend_std_get_static_method(ce, zname, nullptr);
        zend_string_release(zname);
        if (!fn) {
            if (EG(exception)) throw Thrown{};
            raise(runtime_exception(), "Call to undefined method %s::%.*s()", ZSTR_VAL(ce->name), lc.len(), lc.data());
        }
    }
    zval rv;
    ZVAL_UNDEF(&rv);
    call_known(fn, nullptr, ce, &rv, argc, argv);
    return finish(&rv);
}

namespace {

// The functions call_function has found, by the name as the caller gave it
// (short names): an entry stands for the same text at the same address, as
// a caller's literal name comes back at every call.  The entry keeps the
// name in lower case with its hash, for the process, and the function for
// the request in which it was found: a request finds it again once, by that
// hash (an extension may put another function under the name between
// requests); within a request a function found stays the same (functions
// cannot be undefined).  A name not found is looked up again at every call,
// as it may be defined later.
struct FoundFunction {
    const char* at = nullptr;
    size_t len = 0;
    char name[32];
    zend_string* lcname = nullptr;
    uint32_t request = 0;
    zend_function* fn = nullptr;
};
constexpr size_t found_slots = 64;
FoundFunction found_functions[found_slots];

zend_function* function_named(std::string_view name) {
#ifndef ZTS
    FoundFunction* slot = nullptr;
    if (request_serial && name.size() <= sizeof slot->name) {
        uintptr_t at = reinterpret_cast<uintptr_t>(name.data());
        slot = &found_functions[((at >> 3) ^ (at >> 9) ^ name.size()) % found_slots];
        if (slot->at == name.data() && slot->len == name.size() && memcmp(slot->name, name.data(), name.size()) == 0) {
            if (slot->request == request_serial) return slot->fn;
            if (zval* found = zend_hash_find_known_hash(EG(function_table), slot->lcname)) {
                slot->fn = static_cast<zend_function*>(Z_PTR_P(found));
                slot->request = request_serial;
                return slot->fn;
            }
        }
    }
#endif
    LowerName lc(name);
    auto* fn = static_cast<zend_function*>(zend_hash_str_find_ptr(EG(function_table), lc.data(), lc.size()));
    if (!fn) raise(runtime_exception(), "Call to undefined function %.*s()", lc.len(), lc.data());
#ifndef ZTS
    if (slot) {
        if (slot->lcname) zend_string_release(slot->lcname);
        // The function's own name, when it is the table's key (an internal
        // function named in lower case), is the very string the table holds
        // it under: the next requests find it by identity.
        zend_string* own = fn->common.function_name;
        if (fn->type == ZEND_INTERNAL_FUNCTION && own && ZSTR_IS_INTERNED(own) && (GC_FLAGS(own) & IS_STR_PERMANENT) &&
            ZSTR_LEN(own) == lc.size() && memcmp(ZSTR_VAL(own), lc.data(), lc.size()) == 0) {
            slot->lcname = own;
        } else {
            slot->lcname = zend_string_init(lc.data(), lc.size(), 1);
        }
        zend_string_hash_val(slot->lcname);
        slot->at = name.data();
        slot->len = name.size();
        memcpy(slot->name, name.data(), name.size());
        slot->request = request_serial;
        slot->fn = fn;
    }
#endif
    return fn;
}

}  // namespace

void release_found_functions() {
    for (FoundFunction& slot : found_functions) {
        if (slot.lcname) zend_string_release(slot.lcname);
        slot = FoundFunction();
    }
}

Value call_function_argv(std::string_view name, uint32_t argc, zval* argv) {
    guard_stack();
    zend_function* fn = function_named(name);
    zval rv;
    ZVAL_UNDEF(&rv);
    call_known(fn, nullptr, nullptr, &rv, argc, argv);
    return finish(&rv);
}

Value call_callable_argv(const zval* callable, uint32_t argc, zval* argv) {
    guard_stack();
    zval rv;
    ZVAL_UNDEF(&rv);
    if (call_user_function(nullptr, nullptr, const_cast<zval*>(callable), &rv, argc, argv) == FAILURE) {
        check();
        raise(runtime_exception(), "Value is not callable");
    }
    return finish(&rv);
}

void call_constructor_argv(zend_class_entry* parent, const zval* self, uint32_t argc, zval* argv) {
    guard_stack();
    zval rv;
    ZVAL_UNDEF(&rv);
    call_known(parent->constructor, Z_OBJ_P(self), Z_OBJCE_P(self), &rv, argc, argv);
    zval_ptr_dtor(&rv);
    check();
}

Value call_parent_argv(zend_class_entry* parent, const zval* self, std::string_view name, uint32_t argc, zval* argv) {
    LowerName lc(name);
    auto* fn = static_cast<zend_function*>(zend_hash_str_find_ptr(&parent->function_table, lc.data(), lc.size()));
    if (!fn) raise(runtime_exception(), "Call to undefined method %s::%.*s()", ZSTR_VAL(parent->name), lc.len(), lc.data());
    zend_object* obj = Z_OBJ_P(self);
    zval rv;
    ZVAL_UNDEF(&rv);
    GC_ADDREF(obj);
    call_known(fn, obj, obj->ce, &rv, argc, argv);
    OBJ_RELEASE(obj);
    return finish(&rv);
}

bool has_method(const zval* object, std::string_view name) {
    if (!object || Z_TYPE_P(object) != IS_OBJECT) return false;
    LowerName lc(name);
    return zend_hash_str_exists(&Z_OBJCE_P(object)->function_table, lc.data(), lc.size());
}

namespace {

// The characters the engine accepts in a class name it autoloads: ASCII
// letters, digits, "_", "\\" and every byte from 0x80.
struct ClassNameChars {
    bool ok[256] = {};
    ClassNameChars() {
        for (int c = 0; c < 256; c++) {
            ok[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '\\' || c >= 0x80;
        }
    }
};
const ClassNameChars class_name_chars;

}  // namespace

zend_class_entry* lookup_class(zend_string* name) {
#if PHP_VERSION_ID >= 80100
    // A name that caches its class takes the engine's own path.
    if (ZSTR_HAS_CE_CACHE(name)) return zend_lookup_class(name);
#endif
    const char* text = ZSTR_VAL(name);
    size_t length = ZSTR_LEN(name);
    // The table's key has no leading backslash, as the engine's.
    if (length > 0 && text[0] == '\\') {
        text++;
        length--;
    }
    zend_string* key = zend_string_alloc(length, 0);
    char* out = ZSTR_VAL(key);
    bool valid = true;
    for (size_t i = 0; i < length; i++) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        valid &= class_name_chars.ok[c];
        out[i] = static_cast<char>(zend_tolower_ascii(c));
    }
    out[length] = '\0';
    zend_class_entry* ce = zend_lookup_class_ex(name, key, valid ? 0 : ZEND_FETCH_CLASS_NO_AUTOLOAD);
    zend_string_release_ex(key, 0);
    return ce;
}

}  // namespace qon
