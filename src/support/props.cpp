#include "support/props.h"

#include "support/errors.h"

namespace qon {

namespace {

// A property name as the caller has it: an engine string (interned names
// carry their hash) or a view of a literal.
struct Name {
    zend_string* z = nullptr;
    std::string_view s;
    Name(zend_string* name) : z(name), s(ZSTR_VAL(name), ZSTR_LEN(name)) {}
    Name(std::string_view name) : s(name) {}
};

zval* find_in(HashTable* ht, const Name& name) {
    return name.z ? zend_hash_find(ht, name.z) : zend_hash_str_find(ht, name.s.data(), name.s.size());
}

zend_property_info* declared(zend_class_entry* ce, const Name& name) {
    zval* found = find_in(&ce->properties_info, name);
    auto* info = found ? static_cast<zend_property_info*>(Z_PTR_P(found)) : nullptr;
    if (info && (info->flags & ZEND_ACC_STATIC)) return nullptr;
    return info;
}

void assign(zval* slot, const zval* value) {
    ZVAL_DEREF(slot);
    zval old;
    ZVAL_COPY_VALUE(&old, slot);
    ZVAL_COPY_DEREF(slot, const_cast<zval*>(value));
    // (a value without a count, the usual null or interned name, needs no call)
    if (Z_REFCOUNTED(old)) zval_ptr_dtor(&old);
}


zval* slot_of(zend_object* obj, const Name& name) {
    if (zend_property_info* info = declared(obj->ce, name)) {
        zval* slot = OBJ_PROP(obj, info->offset);
        if (Z_TYPE_P(slot) == IS_UNDEF) return nullptr;
        ZVAL_DEREF(slot);
        return slot;
    }
    if (obj->properties) {
        zval* slot = find_in(obj->properties, name);
        if (slot && Z_TYPE_P(slot) == IS_INDIRECT) slot = Z_INDIRECT_P(slot);
        if (slot && Z_TYPE_P(slot) != IS_UNDEF) {
            ZVAL_DEREF(slot);
            return slot;
        }
    }
    return nullptr;
}


// A declared property that an application subclass gave a type (or made
// readonly), or a slot holding a typed reference: the value is checked and
// coerced as an assignment in PHP code would, so the slot never holds a
// value of the wrong type.  Returns false when no check applies.
bool set_checked(zend_object* obj, zend_property_info* info, zval* slot, const zval* value) {
    bool typed_ref = Z_ISREF_P(slot) && ZEND_REF_HAS_TYPE_SOURCES(Z_REF_P(slot));
    if (!ZEND_TYPE_IS_SET(info->type) && !typed_ref) return false;
#ifdef ZEND_ACC_READONLY
    if ((info->flags & ZEND_ACC_READONLY) && Z_TYPE_P(slot) != IS_UNDEF) {
        zend_throw_error(nullptr, "Cannot modify readonly property %s::$%s", ZSTR_VAL(obj->ce->name), ZSTR_VAL(info->name));
        throw Thrown{};
    }
#endif
    if (typed_ref) {
        assign_to(slot, value);
        return true;
    }
    zval copy;
    ZVAL_COPY_DEREF(&copy, const_cast<zval*>(value));
    if (!zend_verify_property_type(info, &copy, 0)) {
        zval_ptr_dtor(&copy);
        throw Thrown{};
    }
    zval old;
    ZVAL_COPY_VALUE(&old, slot);
    ZVAL_COPY_VALUE(slot, &copy);
    zval_ptr_dtor(&old);
    return true;
}

}  // namespace

void assign_to(zval* slot, const zval* value, Value& old) {
    zval copy;
    ZVAL_COPY_DEREF(&copy, const_cast<zval*>(value));
    if (Z_ISREF_P(slot) && ZEND_REF_HAS_TYPE_SOURCES(Z_REF_P(slot))) {
        // Checked (and coerced) against every typed source of the reference;
        // on failure the reference keeps its value.  A coercion may run PHP
        // code (__toString), which may move the slot: the reference is held
        // and written instead.
        zend_reference* ref = Z_REF_P(slot);
        GC_ADDREF(ref);
        bool ok = zend_verify_ref_assignable_zval(ref, &copy, ZEND_ARG_USES_STRICT_TYPES());
        if (ok) {
            old = Value::adopt(&ref->val);
            ZVAL_COPY_VALUE(&ref->val, &copy);
        } else {
            zval_ptr_dtor(&copy);
        }
        zval held;
        ZVAL_REF(&held, ref);
        zval_ptr_dtor(&held);
        if (!ok) throw Thrown{};
        return;
    }
    ZVAL_DEREF(slot);
    old = Value::adopt(slot);
    ZVAL_COPY_VALUE(slot, &copy);
}

void assign_to(zval* slot, const zval* value) {
    Value old;
    assign_to(slot, value, old);
}

namespace {

void write(zend_object* obj, const Name& name, const zval* value) {
    if (zend_property_info* info = declared(obj->ce, name)) {
        zval* slot = OBJ_PROP(obj, info->offset);
        if (set_checked(obj, info, slot, value)) return;
        if (Z_TYPE_P(slot) == IS_UNDEF) {
            ZVAL_COPY_DEREF(slot, const_cast<zval*>(value));
        } else {
            assign(slot, value);
        }
        return;
    }
    if (!obj->properties) rebuild_object_properties(obj);
    zval* slot = find_in(obj->properties, name);
    if (slot && Z_TYPE_P(slot) == IS_INDIRECT) slot = Z_INDIRECT_P(slot);
    if (slot && Z_TYPE_P(slot) != IS_UNDEF) {
        assign(slot, value);
        return;
    }
    zval copy;
    ZVAL_COPY_DEREF(&copy, const_cast<zval*>(value));
    if (name.z) {
        zend_hash_update(obj->properties, name.z, &copy);
    } else {
        zend_hash_str_update(obj->properties, name.s.data(), name.s.size(), &copy);
    }
}

// The declarations of the framework's static properties last asked for, by
// class and name string: an internal class and its declarations live as
// long as the process.
struct StaticDecl {
    zend_class_entry* ce = nullptr;
    zend_string* name = nullptr;
    zend_property_info* info = nullptr;
};
StaticDecl static_decls[8];

// The slot of an untyped static property that an engine class declares
// itself, as the engine's look-up from the class's own scope finds it;
// nullptr where that look-up has more to do (a user class, a typed or
// unset slot, a property the class inherits or does not declare static).
zval* declared_static_slot(zend_class_entry* ce, zend_string* name) {
#ifndef ZTS
    // (the cache is keyed by the name's address: only names that live as
    // long as the process)
    if (ce->type != ZEND_INTERNAL_CLASS || !ZSTR_IS_INTERNED(name) || !(GC_FLAGS(name) & IS_STR_PERMANENT)) return nullptr;
    StaticDecl& decl =
        static_decls[((reinterpret_cast<uintptr_t>(ce) >> 4) ^ (reinterpret_cast<uintptr_t>(name) >> 4)) & 7];
    if (decl.ce != ce || decl.name != name) {
        auto* info = static_cast<zend_property_info*>(zend_hash_find_ptr(&ce->properties_info, name));
        if (!info || !(info->flags & ZEND_ACC_STATIC) || info->ce != ce || ZEND_TYPE_IS_SET(info->type)) return nullptr;
        decl = StaticDecl{ce, name, info};
    }
    if (!(ce->ce_flags & ZEND_ACC_CONSTANTS_UPDATED)) return nullptr;
    // The class's statics of this request are made on their first use, as
    // the engine's look-up makes them.
    if (UNEXPECTED(!CE_STATIC_MEMBERS(ce))) zend_class_init_statics(ce);
    zval* slot = CE_STATIC_MEMBERS(ce) + decl.info->offset;
    ZVAL_DEINDIRECT(slot);
    return Z_TYPE_P(slot) == IS_UNDEF ? nullptr : slot;
#else
    (void)ce;
    (void)name;
    return nullptr;
#endif
}

zval* static_slot(zend_class_entry* ce, zend_string* name, int type) {
    if (zval* slot = declared_static_slot(ce, name)) return slot;
    zend_class_entry* old_scope = EG(fake_scope);
    EG(fake_scope) = ce;
    zval* slot = zend_std_get_static_property(ce, name, type);
    EG(fake_scope) = old_scope;
    return slot;
}

HashTable* array_for_write(zend_object* obj, const Name& name) {
    zval* slot = slot_of(obj, name);
    if (!slot || Z_TYPE_P(slot) != IS_ARRAY) {
        Value empty = Value::array();
        write(obj, name, empty.z());
        slot = slot_of(obj, name);
    }
    SEPARATE_ARRAY(slot);
    return Z_ARRVAL_P(slot);
}

}  // namespace

void DeclaredProp::init(zend_class_entry* ce, zend_string* prop) {
    auto* info = static_cast<zend_property_info*>(zend_hash_find_ptr(&ce->properties_info, prop));
    ZEND_ASSERT(info && !(info->flags & ZEND_ACC_STATIC));
    name = prop;
    offset = info->offset;
}

HashTable* DeclaredProp::array_for_write(zend_object* obj) const {
    zval* z = slot(obj);
    if (!z || Z_TYPE_P(z) != IS_ARRAY) return prop_array_for_write(obj, name);
    SEPARATE_ARRAY(z);
    return Z_ARRVAL_P(z);
}

void DeclaredProp::set_other(zend_object* obj, const zval* value) const {
    if (!(obj->ce->ce_flags & ZEND_ACC_HAS_TYPE_HINTS)) {
        // No property of the object's class has a type (a subclass that
        // redeclares the property keeps its slot): only a reference bound
        // to a typed property elsewhere needs the check.
        zval* slot = OBJ_PROP(obj, offset);
        if (Z_TYPE_P(slot) == IS_UNDEF) {
            ZVAL_COPY_DEREF(slot, const_cast<zval*>(value));
            return;
        }
        if (!Z_ISREF_P(slot) || !ZEND_REF_HAS_TYPE_SOURCES(Z_REF_P(slot))) {
            assign(slot, value);
            return;
        }
    }
    write(obj, name, value);
}

zval* prop_slot(zend_object* obj, zend_string* name) { return slot_of(obj, name); }

bool has_prop(zend_object* obj, zend_string* name) {
    return declared(obj->ce, name) != nullptr || slot_of(obj, name) != nullptr;
}

Value prop(zend_object* obj, zend_string* name) { return Value(slot_of(obj, name)); }

void set_prop(zend_object* obj, zend_string* name, const zval* value) { write(obj, name, value); }

Value static_prop(zend_class_entry* ce, zend_string* name) { return Value(static_slot(ce, name, BP_VAR_IS)); }

zval* static_prop_slot(zend_class_entry* ce, zend_string* name) { return static_slot(ce, name, BP_VAR_IS); }

void set_static_prop(zend_class_entry* ce, zend_string* name, const Value& value) {
    zval* slot = static_slot(ce, name, BP_VAR_W);
    if (!slot) { check(); return; }
    assign(slot, value.z());
}

HashTable* prop_array_for_write(zend_object* obj, zend_string* name) { return array_for_write(obj, name); }

}  // namespace qon
