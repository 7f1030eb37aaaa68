#include "support/register.h"

#include "zend_attributes.h"
extern "C" {
#include "zend_extensions.h"
}
#include "zend_observer.h"

#include <cstdio>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qon {

namespace {

// Property slots to fill, by the class that declared the initialiser.  Built
// at start-up and only read afterwards.
std::unordered_map<const zend_class_entry*, std::vector<uint32_t>>& initialisers() {
    static std::unordered_map<const zend_class_entry*, std::vector<uint32_t>> table;
    return table;
}

std::unordered_map<const zend_class_entry*, const zend_object_handlers*>& handler_table() {
    static std::unordered_map<const zend_class_entry*, const zend_object_handlers*> table;
    return table;
}

// What objects of one class get: the handlers and the array slots of the
// nearest class (itself or an ancestor) that registered them.  The answer
// for the class asked last is kept until the request ends (a user class
// ends with the request; its entry's address may be reused).
struct Making {
    const zend_class_entry* ce = nullptr;
    const zend_object_handlers* handlers = nullptr;
    const std::vector<uint32_t>* offsets = nullptr;
    // An engine class whose property defaults hold no counted value: a
    // new object's slots are a plain copy of the defaults table.
    bool plain_defaults = false;
};
Making last_made;
#ifndef ZTS
// The answers for the framework's own classes, which live as long as the
// process: kept by class in a direct-mapped table (a class that meets
// another's place replaces it), emptied when start-up registers more.
Making internal_made[64];
#endif

const Making& made_for(const zend_class_entry* ce);

Making making_of(const zend_class_entry* ce) {
    Making m;
    m.ce = ce;
    auto& handlers = handler_table();
    for (const zend_class_entry* c = ce; c && !handlers.empty(); c = c->parent) {
        auto it = handlers.find(c);
        if (it == handlers.end()) continue;
        m.handlers = it->second;
        break;
    }
    auto& table = initialisers();
    for (const zend_class_entry* c = ce; c; c = c->parent) {
        auto it = table.find(c);
        if (it == table.end()) continue;
        m.offsets = &it->second;
        break;
    }
    if (ce->type == ZEND_INTERNAL_CLASS) {
        m.plain_defaults = true;
        const zval* defaults = CE_DEFAULT_PROPERTIES_TABLE(const_cast<zend_class_entry*>(ce));
        for (int i = 0; i < ce->default_properties_count; i++) {
            if (Z_REFCOUNTED(defaults[i])) m.plain_defaults = false;
        }
    }
    return m;
}

const Making& made_for(const zend_class_entry* ce) {
#ifndef ZTS
    if (ce->type == ZEND_INTERNAL_CLASS) {
        Making& kept = internal_made[(reinterpret_cast<uintptr_t>(ce) >> 6) & 63];
        if (kept.ce != ce) kept = making_of(ce);
        return kept;
    }
#endif
    if (last_made.ce != ce) last_made = making_of(ce);
    return last_made;
}

void forget_made() {
    last_made = Making();
#ifndef ZTS
    for (Making& m : internal_made) m = Making();
#endif
}

void init_from(zend_object* obj, zend_class_entry* ce, const Making& made) {
    if (made.plain_defaults) {
        // What object_properties_init does for such a class, as one copy
        // (each slot's value and property flags).
        obj->properties = nullptr;
        if (ce->default_properties_count) {
            memcpy(obj->properties_table, CE_DEFAULT_PROPERTIES_TABLE(ce), sizeof(zval) * ce->default_properties_count);
        }
    } else {
        object_properties_init(obj, ce);
    }
}

zend_object* create_with_arrays(zend_class_entry* ce) {
    zend_object* obj = zend_objects_new(ce);
    const Making& made = made_for(ce);
    init_from(obj, ce, made);
    if (made.handlers) obj->handlers = made.handlers;
    if (made.offsets) {
        for (uint32_t offset : *made.offsets) {
            zval* slot = OBJ_PROP(obj, offset);
            // The engine's shared empty array, as a literal [] default
            // gives it: nothing is allocated until the first write, which
            // separates a copy of its own (props.h's writers do).
            if (Z_TYPE_P(slot) == IS_NULL) ZVAL_EMPTY_ARRAY(slot);
        }
    }
    return obj;
}

}  // namespace

void init_properties(zend_object* obj, zend_class_entry* ce) { init_from(obj, ce, made_for(ce)); }

zend_class_entry* find_class_lc(const char* lcname) {
    return static_cast<zend_class_entry*>(zend_hash_str_find_ptr(CG(class_table), lcname, strlen(lcname)));
}

void implement_untyped(zend_class_entry* ce, std::initializer_list<const char*> untyped_methods,
                       std::initializer_list<zend_class_entry*> interfaces) {
    zend_string* attribute = zend_string_init_interned("ReturnTypeWillChange", sizeof("ReturnTypeWillChange") - 1, 1);
    for (const char* method : untyped_methods) {
        auto* fn = static_cast<zend_function*>(zend_hash_str_find_ptr_lc(&ce->function_table, method, strlen(method)));
        if (fn) zend_add_function_attribute(fn, attribute, 0);
    }
    zend_string_release(attribute);
    for (zend_class_entry* iface : interfaces) zend_class_implements(ce, 1, iface);
}

namespace {

// The class id "Http_Response_Headers" as its namespace Qon\Http\Response
// and its short name Headers.
void split(const char* id, std::string& ns, std::string& name) {
    std::string full = std::string("Qon\\") + id;
    for (char& c : full) {
        if (c == '_') c = '\\';
    }
    size_t last = full.rfind('\\');
    ns = full.substr(0, last);
    name = full.substr(last + 1);
}

std::vector<void (*)()>& start_hooks() {
    static std::vector<void (*)()> hooks;
    return hooks;
}

std::vector<void (*)()>& end_hooks() {
    static std::vector<void (*)()> hooks;
    return hooks;
}

}  // namespace

namespace detail {

bool refused(const char* id) {
    std::string ns, name;
    split(id, ns, name);
    zend_error(E_CORE_ERROR, "%s\\%s: class registration has failed.", ns.c_str(), name.c_str());
    return false;
}

bool null_parent(const char* id) {
    std::string ns, name;
    split(id, ns, name);
    fprintf(stderr, "Can't register class %s::%s with null parent\n", ns.c_str(), name.c_str());
    return false;
}

bool subclass_refused(const char* id, zend_class_entry* parent) {
    std::string ns, name;
    split(id, ns, name);
    fprintf(stderr, "Error: Class to extend '%s' was not found when registering class '%s\\%s'\n",
            parent ? ZSTR_VAL(parent->name) : "(null)", ns.c_str(), name.c_str());
    return false;
}

bool any_null(std::initializer_list<zend_class_entry*> interfaces) {
    for (zend_class_entry* ce : interfaces) {
        if (!ce) return true;
    }
    return false;
}

}  // namespace detail

void on_request_start(void (*hook)()) { start_hooks().push_back(hook); }
void on_request_end(void (*hook)()) { end_hooks().push_back(hook); }

uint32_t request_serial = 0;

void run_request_start_hooks() {
    last_made = Making();
    // 0 stays "no request": a wrapped count skips it.
    if (++request_serial == 0) ++request_serial;
    for (auto hook : start_hooks()) hook();
}

void run_request_end_hooks() {
    for (auto hook : end_hooks()) hook();
    last_made = Making();
    ++request_serial;
}

void object_handlers(zend_class_entry* ce, const zend_object_handlers* handlers) {
    handler_table()[ce] = handlers;
    forget_made();
}

void array_initialiser(zend_class_entry* ce, std::initializer_list<const char*> props) {
    std::vector<uint32_t> offsets;
    for (const char* name : props) {
        auto* info = static_cast<zend_property_info*>(zend_hash_str_find_ptr(&ce->properties_info, name, strlen(name)));
        if (info && !(info->flags & ZEND_ACC_STATIC)) offsets.push_back(info->offset);
    }
    initialisers()[ce] = std::move(offsets);
    forget_made();
    ce->create_object = create_with_arrays;
}

#if PHP_VERSION_ID >= 80200 && PHP_VERSION_ID < 80300 && !defined(ZTS)
namespace {

// The methods whose slot was given back, with the slot they had (copies
// of an inherited method shared one), until the engine's start-up ends.
std::vector<std::pair<zend_function*, size_t>> slotless;
zend_result (*next_post_startup)() = nullptr;

size_t slot_index(const void* offset) {
    return static_cast<size_t>(ZEND_MAP_PTR_OFFSET2PTR(reinterpret_cast<uintptr_t>(offset)) -
                               static_cast<void**>(CG(map_ptr_real_base)));
}

// End of the engine's start-up: the observers and the other users of the
// slots are known.  With any of them, every method gets a slot as the
// engine would have given it.
zend_result after_startup() {
    if (ZEND_OBSERVER_ENABLED || zend_internal_run_time_cache_reserved_size() != 0) {
        // Methods that shared a slot share a new one.
        std::sort(slotless.begin(), slotless.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        size_t from = SIZE_MAX;
        void* slot = nullptr;
        for (const auto& [fn, index] : slotless) {
            if (index != from) {
                from = index;
                slot = zend_map_ptr_new();
            }
            ZEND_MAP_PTR(fn->common.run_time_cache) = static_cast<void**>(slot);
        }
    }
    std::vector<std::pair<zend_function*, size_t>>().swap(slotless);
    return next_post_startup ? next_post_startup() : SUCCESS;
}

}  // namespace

size_t method_slots_mark() { return CG(map_ptr_last); }

void release_method_slots(size_t mark) {
    size_t last = CG(map_ptr_last);
    if (last <= mark) return;
    // Every slot taken since the mark must belong to this module's classes:
    // its methods' slots (given back) or the classes' own (moved down).
    std::vector<char> owner(last - mark, 0);
    std::vector<std::pair<zend_function*, size_t>> methods;
    // The classes' slots: their static properties and mutable data, and the
    // class look-up cache of their names.
    struct Held {
        size_t index;
        void** field;
        zend_string* name;
    };
    std::vector<Held> class_slots;
    auto in_range = [&](const void* field) {
        if (!field || !(reinterpret_cast<uintptr_t>(field) & 1)) return false;
        size_t i = slot_index(field);
        return i >= mark && i < last;
    };
    zval* entry;
    ZEND_HASH_MAP_FOREACH_VAL(CG(class_table), entry) {
        auto* ce = static_cast<zend_class_entry*>(Z_PTR_P(entry));
        if (ce->type != ZEND_INTERNAL_CLASS || ce->info.internal.module != EG(current_module)) continue;
        zval* method;
        ZEND_HASH_MAP_FOREACH_VAL(&ce->function_table, method) {
            auto* fn = static_cast<zend_function*>(Z_PTR_P(method));
            if (fn->type != ZEND_INTERNAL_FUNCTION || fn->common.scope == nullptr) continue;
            const void* field = ZEND_MAP_PTR(fn->common.run_time_cache);
            if (!in_range(field)) continue;
            owner[slot_index(field) - mark] = 1;
            methods.emplace_back(fn, slot_index(field));
        } ZEND_HASH_FOREACH_END();
        for (void** field : {reinterpret_cast<void**>(&ZEND_MAP_PTR(ce->static_members_table)),
                             reinterpret_cast<void**>(&ZEND_MAP_PTR(ce->mutable_data))}) {
            if (!in_range(*field)) continue;
            owner[slot_index(*field) - mark] = 2;
            class_slots.push_back({slot_index(*field), field, nullptr});
        }
        if (ZSTR_HAS_CE_CACHE(ce->name)) {
            auto* offset = reinterpret_cast<const void*>(static_cast<uintptr_t>(GC_REFCOUNT(ce->name)));
            if (in_range(offset) && !owner[slot_index(offset) - mark]) {
                owner[slot_index(offset) - mark] = 2;
                class_slots.push_back({slot_index(offset), nullptr, ce->name});
            }
        }
    } ZEND_HASH_FOREACH_END();
    for (char o : owner) {
        if (!o) return;
    }
    CG(map_ptr_last) = mark;
    // The classes' slots move down in their order (a slot is never moved
    // above one still to be read), keeping what they hold.
    std::sort(class_slots.begin(), class_slots.end(), [](const Held& a, const Held& b) { return a.index < b.index; });
    void** base = static_cast<void**>(CG(map_ptr_real_base));
    size_t from = SIZE_MAX;
    uintptr_t moved = 0;
    for (const Held& h : class_slots) {
        // (fields that shared a slot keep sharing one)
        if (h.index != from) {
            from = h.index;
            void* held = base[h.index];
            moved = reinterpret_cast<uintptr_t>(zend_map_ptr_new());
            *ZEND_MAP_PTR_OFFSET2PTR(moved) = held;
        }
        if (h.field) {
            *h.field = reinterpret_cast<void*>(moved);
        } else {
            GC_SET_REFCOUNT(h.name, static_cast<uint32_t>(moved));
        }
    }
    for (const auto& method : methods) ZEND_MAP_PTR_INIT(method.first->common.run_time_cache, nullptr);
    slotless = std::move(methods);
    next_post_startup = zend_post_startup_cb;
    zend_post_startup_cb = after_startup;
}
#else
size_t method_slots_mark() { return 0; }
void release_method_slots(size_t) {}
#endif

}  // namespace qon
