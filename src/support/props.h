// Properties at any visibility, static ones too: the one way the framework
// reaches the properties of its own objects.
//
// Reads and writes go to the property slots directly, so they never trip
// __get/__set, visibility checks or the dynamic-property deprecation.  A
// write replaces the slot's value before releasing the old one (whose
// destructor may run PHP code that reads the property), and honours a type
// that an application subclass gave the property.
//
// Names: a fixed name is a qon::names entry (support/names.h), interned with
// its hash; a name that comes from the caller is the zend_string it came in.
#pragma once

#include "support/names.h"
#include "support/value.h"

namespace qon {

// A property that a framework class declares (not static), its slot found
// once in the class's start-up step:
//
//   namespace { qon::DeclaredProp data; }
//   QON_CLASS(Arr, ...) { data.init(ce::Arr, names::data); }
//   zval* slot = data.slot(Z_OBJ_P(ZEND_THIS));
//
// Only for objects of that class and its subclasses: a subclass that
// redeclares the property keeps its slot.  Reads take the slot directly;
// writes that replace the value go through set_prop (types and readonly
// flags a subclass declares hold there), or straight to the slot when the
// object's class declares no property types at all.
struct DeclaredProp {
    zend_string* name = nullptr;
    uint32_t offset = 0;

    void init(zend_class_entry* ce, zend_string* prop);
    // The value, references read through; nullptr while the slot is unset.
    zval* slot(zend_object* obj) const {
        zval* z = OBJ_PROP(obj, offset);
        if (Z_TYPE_P(z) == IS_UNDEF) return nullptr;
        ZVAL_DEREF(z);
        return z;
    }
    zval* slot(const zval* obj) const { return slot(Z_OBJ_P(obj)); }
    // The array held, separated for writing; a slot that holds no array is
    // first given an empty one.
    HashTable* array_for_write(zend_object* obj) const;
    // Replaces the value, as set_prop.  The usual case (the object's class
    // declares no property types and the slot holds no reference) is done
    // inline: the new value goes in, then the old one is released.
    void set(zend_object* obj, const zval* value) const {
        if (EXPECTED(!(obj->ce->ce_flags & ZEND_ACC_HAS_TYPE_HINTS))) {
            zval* z = OBJ_PROP(obj, offset);
            if (EXPECTED(!Z_ISREF_P(z))) {
                zval old;
                ZVAL_COPY_VALUE(&old, z);
                ZVAL_COPY_DEREF(z, const_cast<zval*>(value));
                if (Z_REFCOUNTED(old)) zval_ptr_dtor(&old);
                return;
            }
        }
        set_other(obj, value);
    }
    // The same for a value the caller gives up: in the usual case its
    // reference moves into the slot, so the count never rises and falls
    // again (a counted array or object released to a non-zero count is a
    // root the cycle collector has to look at later).  The value is left
    // null either way.
    void set(zend_object* obj, Value&& value) const {
        if (EXPECTED(!(obj->ce->ce_flags & ZEND_ACC_HAS_TYPE_HINTS))) {
            zval* z = OBJ_PROP(obj, offset);
            if (EXPECTED(!Z_ISREF_P(z))) {
                zval old;
                ZVAL_COPY_VALUE(&old, z);
                ZVAL_COPY_VALUE(z, value.z());
                ZVAL_NULL(value.z());
                if (Z_REFCOUNTED(old)) zval_ptr_dtor(&old);
                return;
            }
        }
        set_other(obj, value.z());
        value = Value();
    }
    // The other cases of set.
    void set_other(zend_object* obj, const zval* value) const;
};

// The slot of a declared or dynamic property, or nullptr when the object has
// none of that name.  References are read through.
zval* prop_slot(zend_object* obj, zend_string* name);

// True when the object's class (or an ancestor) declares a non-static
// property of that name, or the object has such a dynamic property.
bool has_prop(zend_object* obj, zend_string* name);

// Reads a property (null when missing or unset).
Value prop(zend_object* obj, zend_string* name);
inline Value prop(const zval* obj, zend_string* name) { return prop(Z_OBJ_P(obj), name); }

// Writes a property: the declared slot when there is one, otherwise a
// dynamic property added to the object's property table.
void set_prop(zend_object* obj, zend_string* name, const zval* value);
inline void set_prop(zend_object* obj, zend_string* name, const Value& value) { set_prop(obj, name, value.z()); }
inline void set_prop(const zval* obj, zend_string* name, const Value& value) { set_prop(Z_OBJ_P(obj), name, value.z()); }

// Stores a value into a slot (a property, an array element, a
// superglobal) as an assignment in PHP code would: a reference is written
// through, and a reference bound to typed properties first checks and
// coerces the value against them, raising TypeError with nothing stored
// (qon::Thrown then stops the caller).
void assign_to(zval* slot, const zval* value);
// The same, handing the old value to `old` instead of releasing it, for a
// caller that still uses the table holding the slot: releasing a value may
// run PHP code.
void assign_to(zval* slot, const zval* value, Value& old);

// Static properties of a class (inherited ones included).
Value static_prop(zend_class_entry* ce, zend_string* name);
// The slot itself (references not read through), or nullptr when the
// class has no such static property or it is unset.
zval* static_prop_slot(zend_class_entry* ce, zend_string* name);
void set_static_prop(zend_class_entry* ce, zend_string* name, const Value& value);

// The array held by a property, separated for writing in place; a property
// that holds no array is first given an empty one.
HashTable* prop_array_for_write(zend_object* obj, zend_string* name);


}  // namespace qon
