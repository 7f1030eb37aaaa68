// Class registration at module start-up, and the per-class start-up and
// request hooks.
//
// Each class file ends with one registration line naming the class (as in
// classes.h), its parent (qon::extends(...)) and its interfaces, followed by
// the class's start-up step, which runs right after the engine accepted the
// class (often empty):
//
//   namespace qon {
//   QON_CLASS(Http_Response_Headers, extends(ce::Arr), ce::Http_Response_HeadersInterface) {}
//   QON_CLASS(Arr, zend_ce_arrayaccess, zend_ce_countable, zend_ce_aggregate) {
//       data.init(ce::Arr, names::data);
//   }
//   }  // namespace qon
//
// The line defines qon::ce::<Name> and qon::register_<Name>(), which module
// start-up calls in the order of classes.h.  A failed registration is
// reported as the framework always reported it (see define_class below) and
// makes start-up fail.
#pragma once

#include <initializer_list>

#include "support/engine.h"

namespace qon {

// The engine's class entry for a lower-case class name, or nullptr.  For a
// class of an extension that may be missing (dom, ...); classes that are
// always compiled in are used through their engine symbols (zend_ce_*,
// spl_ce_*, reflection_*_ptr).
zend_class_entry* find_class_lc(const char* lcname);

// The parent of a class being registered.
struct Parent {
    zend_class_entry* ce;
};
inline Parent extends(zend_class_entry* ce) { return Parent{ce}; }

namespace detail {

// Reports a failed registration of the class `id` (its classes.h name, such
// as "Http_Response_Headers"), always returning false:
//   - a class without parent that the engine refused: the fatal error
//     "%s\%s: class registration has failed." (namespace, short name);
//   - a subclass whose parent is missing: "Can't register class %s::%s with
//     null parent" on standard error;
//   - a subclass that the engine refused: "Error: Class to extend '%s' was
//     not found when registering class '%s'" on standard error.
bool refused(const char* id);
bool null_parent(const char* id);
bool subclass_refused(const char* id, zend_class_entry* parent);
// An interface entry that does not exist (yet): reported as a refusal.
bool any_null(std::initializer_list<zend_class_entry*> interfaces);

template <class Make>
struct Definition {
    zend_class_entry*& out;
    const char* id;
    Make make;

    template <class... I>
    bool operator()(I... interfaces) const {
        if (any_null({interfaces...})) return refused(id);
        out = make(interfaces...);
        return out ? true : refused(id);
    }
    template <class... I>
    bool operator()(Parent parent, I... interfaces) const {
        if (!parent.ce) return null_parent(id);
        if (any_null({interfaces...})) return subclass_refused(id, parent.ce);
        out = make(parent.ce, interfaces...);
        return out ? true : subclass_refused(id, parent.ce);
    }
};

}  // namespace detail

// Registers a class through its generated register_class_Qon_* function;
// QON_CLASS is the form class files use.
template <class Make>
detail::Definition<Make> define_class(zend_class_entry*& out, const char* id, Make make) {
    return detail::Definition<Make>{out, id, make};
}

// Gives the class an object initialiser: when an object of the class (or of
// a subclass without an initialiser of its own) is created, each named
// property that still holds null receives an empty array, before any
// constructor runs: the engine's shared immutable one, so C++ code writes
// such a property only through props.h's writers (which separate it).
// The names must be declared properties of the class.
void array_initialiser(zend_class_entry* ce, std::initializer_list<const char*> props);

// object_properties_init(obj, ce), for a create handler of a class's own:
// the slots of an engine class whose property defaults hold no counted
// value are filled as one copy of the defaults.
void init_properties(zend_object* obj, zend_class_entry* ce);

// Gives objects of the class (and of its subclasses) these object handlers,
// from the initialiser above (which the class or an ancestor must have).
void object_handlers(zend_class_entry* ce, const zend_object_handlers* handlers);

// Implements engine interfaces from a class's start-up step, for a class
// whose methods leave out a result type that the interfaces declare as
// tentative (ArrayAccess::offsetGet's mixed, ...): the methods are marked
// #[\ReturnTypeWillChange] first, so the engine accepts them without a
// deprecation, and application subclasses may override them untyped.  The
// stub of such a class names these interfaces in a comment, not in its
// class line, since the generated registration would implement them before
// the methods are marked.
void implement_untyped(zend_class_entry* ce, std::initializer_list<const char*> untyped_methods,
                       std::initializer_list<zend_class_entry*> interfaces);

// Hooks a class adds from its start-up step: run at every request start-up
// (after the support layer's own per-request state is reset) and at every
// request shutdown (before that state is freed), in registration order.
// Hooks cannot fail.
void on_request_start(void (*hook)());
void on_request_end(void (*hook)());

// Called by the module entry.
void run_request_start_hooks();

// The engine gives every internal method a per-request slot that it clears
// at each request start-up, for the function-call observers' data.  Module
// start-up records the slot count before its classes register
// (method_slots_mark) and afterwards (release_method_slots) gives back the
// slots its methods took, so a request does not clear ~1,700 of them; when
// an observer (or another user of those slots) turns out to be loaded, at
// the end of the engine's start-up, the methods get slots again.  Nothing
// else reads them.  PHP 8.2 only (other versions keep the engine's slots).
size_t method_slots_mark();
void release_method_slots(size_t mark);
void run_request_end_hooks();

}  // namespace qon

// QON_CLASS(Name, [extends(parent),] interfaces...) { start-up step }
// Used inside namespace qon, in the class's own source file.
#define QON_CLASS(name, ...)                                                                    \
    zend_class_entry* ce::name = nullptr;                                                       \
    static void startup_##name();                                                               \
    bool register_##name() {                                                                    \
        if (!define_class(ce::name, #name, register_class_Qon_##name)(__VA_ARGS__)) return false; \
        startup_##name();                                                                       \
        return true;                                                                            \
    }                                                                                           \
    static void startup_##name()
