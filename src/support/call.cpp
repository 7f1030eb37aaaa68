#include "support/call.h"

#include <string>
#include <unordered_map>

#include "support/globals.h"
#include "support/exception.h"
#include "support/pending.h"
#include "classes.h"

namespace qon {

// Methods are cached by class and lower-case name, functions by lower-case
// name.  Only what is the same for every caller is kept: public methods that
// are not __call trampolines.  Class entries and functions live at least
// until the end of the request, when the cache is dropped.
struct LookupCache {
    struct Key {
        const zend_class_entry* ce;
        std::string name;
        bool operator==(const Key& o) const noexcept { return ce == o.ce && name == o.name; }
    };
    struct Hash {
        size_t operator()(const Key& k) const noexcept {
            return std::hash<std::string_view>()(k.name) ^ (reinterpret_cast<uintptr_t>(k.ce) >> 4);
        }
    };
    std::unordered_map<Key, zend_function*, Hash> methods;
    std::unordered_map<std::string, zend_function*> functions;
};

void request_start() {
    delete QON_G(cache);
    QON_G(cache) = new LookupCache();
    QON_G(request_ready) = 1;
    pending_reset();
}

void request_end() {
    delete QON_G(cache);
    QON_G(cache) = nullptr;
    QON_G(request_ready) = 0;
    pending_reset();
}

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = zend_tolower_ascii(c);
    return out;
}

// Finds the method the engine would call for $object->name(), honouring
// visibility from the executing scope and __call.
zend_function* find_method(zend_object* obj, std::string_view name, const std::string& lc) {
    LookupCache* cache = QON_G(cache);
    if (cache) {
        auto it = cache->methods.find(LookupCache::Key{obj->ce, lc});
        if (it != cache->methods.end()) return it->second;
    }
    zend_string* zname = zend_string_init(name.data(), name.size(), 0);
    zend_object* target = obj;
    zend_function* fn = obj->handlers->get_method(&target, zname, nullptr);
    zend_string_release(zname);
    if (fn && cache && !(fn->common.fn_flags & ZEND_ACC_CALL_VIA_TRAMPOLINE) &&
        (fn->common.fn_flags & ZEND_ACC_PUBLIC) && target == obj) {
        cache->methods.emplace(LookupCache::Key{obj->ce, lc}, fn);
    }
    return fn;
}

Value finish(zval* rv) {
    Value result = Value::adopt(rv);
    check();
    return result;
}

}  // namespace

Value call_method_argv(const zval* object, std::string_view name, uint32_t argc, zval* argv) {
    std::string lc = lower(name);
    if (object && Z_TYPE_P(object) == IS_REFERENCE) object = Z_REFVAL_P(object);
    if (!object || Z_TYPE_P(object) != IS_OBJECT) {
        raise(runtime_exception(), "Trying to call method %s on a non-object", lc.c_str());
    }
    zend_object* obj = Z_OBJ_P(object);
    zend_function* fn = find_method(obj, name, lc);
    if (!fn) {
        if (EG(exception)) throw Thrown{};
        raise(runtime_exception(), "Call to undefined method %s::%s()", ZSTR_VAL(obj->ce->name), lc.c_str());
    }
    zval rv;
    ZVAL_UNDEF(&rv);
    GC_ADDREF(obj);  // the callee may drop the caller's last reference
    if (fn->common.fn_flags & ZEND_ACC_STATIC) {
        zend_call_known_function(fn, nullptr, obj->ce, &rv, argc, argv, nullptr);
    } else {
        zend_call_known_function(fn, obj, obj->ce, &rv, argc, argv, nullptr);
    }
    OBJ_RELEASE(obj);
    return finish(&rv);
}

Value call_static_argv(zend_class_entry* ce, std::string_view name, uint32_t argc, zval* argv) {
    std::string lc = lower(name);
    zend_function* fn = nullptr;
    LookupCache* cache = QON_G(cache);
    if (cache) {
        auto it = cache->methods.find(LookupCache::Key{ce, lc});
        if (it != cache->methods.end()) fn = it->second;
    }
    if (!fn) {
        zend_string* zname = zend_string_init(name.data(), name.size(), 0);
        fn = zend_std_get_static_method(ce, zname, nullptr);
        zend_string_release(zname);
        if (!fn) {
            if (EG(exception)) throw Thrown{};
            raise(runtime_exception(), "Call to undefined method %s::%s()", ZSTR_VAL(ce->name), lc.c_str());
        }
        if (cache && !(fn->common.fn_flags & ZEND_ACC_CALL_VIA_TRAMPOLINE) && (fn->common.fn_flags & ZEND_ACC_PUBLIC)) {
            cache->methods.emplace(LookupCache::Key{ce, lc}, fn);
        }
    }
    zval rv;
    ZVAL_UNDEF(&rv);
    zend_call_known_function(fn, nullptr, ce, &rv, argc, argv, nullptr);
    return finish(&rv);
}

Value call_function_argv(std::string_view name, uint32_t argc, zval* argv) {
    std::string lc = lower(name);
    zend_function* fn = nullptr;
    LookupCache* cache = QON_G(cache);
    if (cache) {
        auto it = cache->functions.find(lc);
        if (it != cache->functions.end()) fn = it->second;
    }
    if (!fn) {
        fn = static_cast<zend_function*>(zend_hash_str_find_ptr(EG(function_table), lc.data(), lc.size()));
        if (!fn) raise(runtime_exception(), "Call to undefined function %s()", lc.c_str());
        if (cache) cache->functions.emplace(lc, fn);
    }
    zval rv;
    ZVAL_UNDEF(&rv);
    zend_call_known_function(fn, nullptr, nullptr, &rv, argc, argv, nullptr);
    return finish(&rv);
}

Value call_callable_argv(const zval* callable, uint32_t argc, zval* argv) {
    zval rv;
    ZVAL_UNDEF(&rv);
    if (call_user_function(nullptr, nullptr, const_cast<zval*>(callable), &rv, argc, argv) == FAILURE) {
        check();
        raise(runtime_exception(), "Value is not callable");
    }
    return finish(&rv);
}

void call_constructor_argv(zend_class_entry* parent, const zval* self, uint32_t argc, zval* argv) {
    zval rv;
    ZVAL_UNDEF(&rv);
    zend_call_known_function(parent->constructor, Z_OBJ_P(self), Z_OBJCE_P(self), &rv, argc, argv, nullptr);
    zval_ptr_dtor(&rv);
    check();
}

bool has_method(const zval* object, std::string_view name) {
    if (!object || Z_TYPE_P(object) != IS_OBJECT) return false;
    std::string lc = lower(name);
    return zend_hash_str_exists(&Z_OBJCE_P(object)->function_table, lc.data(), lc.size());
}

bool uses_own(const zval* object, zend_class_entry* owner, std::string_view lcname) {
    zend_class_entry* ce = Z_OBJCE_P(object);
    if (ce == owner) return true;
    // Inheritance may copy an internal method's entry, so the handlers are
    // compared: an override is a user function or another handler.
    auto* mine = static_cast<zend_function*>(zend_hash_str_find_ptr(&ce->function_table, lcname.data(), lcname.size()));
    auto* base = static_cast<zend_function*>(zend_hash_str_find_ptr(&owner->function_table, lcname.data(), lcname.size()));
    if (!mine || !base) return false;
    if (mine == base) return true;
    return mine->type == ZEND_INTERNAL_FUNCTION && base->type == ZEND_INTERNAL_FUNCTION &&
           mine->internal_function.handler == base->internal_function.handler;
}

void raise(zend_class_entry* ce, const char* format, ...) {
    va_list args;
    va_start(args, format);
    zend_string* message = vstrpprintf(0, format, args);
    va_end(args);
    if (ce == ce::Exception) {
        // Framework errors are built through Qon\Exception's constructor.
        Value text(message);
        zend_string_release(message);
        throw_exception(text);
    }
    zend_throw_exception(ce, ZSTR_VAL(message), 0);
    zend_string_release(message);
    throw Thrown{};
}

void raise_str(zend_class_entry* ce, std::string_view message) {
    if (ce == ce::Exception) throw_exception(Value(message));
    zend_string* m = zend_string_init(message.data(), message.size(), 0);
    zend_throw_exception(ce, ZSTR_VAL(m), 0);
    zend_string_release(m);
    throw Thrown{};
}

}  // namespace qon

namespace qon {
void not_built_yet(zend_execute_data* execute_data) {
    zend_function* fn = EX(func);
    zend_throw_error(nullptr, "%s%s%s() is not available yet",
                     fn->common.scope ? ZSTR_VAL(fn->common.scope->name) : "",
                     fn->common.scope ? "::" : "", ZSTR_VAL(fn->common.function_name));
}
}  // namespace qon
