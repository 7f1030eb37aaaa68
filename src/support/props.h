// Properties at any visibility, static ones too.
//
// Reads and writes go to the property slots directly, so they never trip
// __get/__set, visibility checks or the dynamic-property deprecation.
#pragma once

#include <string_view>

#include "support/value.h"

namespace qon {

// The slot of a declared or dynamic property, or nullptr when the object has
// none of that name.  References are read through.
zval* prop_slot(zend_object* obj, std::string_view name);

// True when the object's class (or an ancestor) declares a non-static
// property of that name, or the object has such a dynamic property.
bool has_prop(zend_object* obj, std::string_view name);

// Reads a property (null when missing or unset).
Value prop(zend_object* obj, std::string_view name);
inline Value prop(const zval* obj, std::string_view name) { return prop(Z_OBJ_P(obj), name); }

// Writes a property: the declared slot when there is one, otherwise a
// dynamic property added to the object's property table.
void set_prop(zend_object* obj, std::string_view name, const zval* value);
inline void set_prop(zend_object* obj, std::string_view name, const Value& value) { set_prop(obj, name, value.z()); }
inline void set_prop(const zval* obj, std::string_view name, const Value& value) { set_prop(Z_OBJ_P(obj), name, value.z()); }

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
Value static_prop(zend_class_entry* ce, std::string_view name);
void set_static_prop(zend_class_entry* ce, std::string_view name, const Value& value);

// The array held by a property, separated for writing in place; a property
// that holds no array is first given an empty one.
HashTable* prop_array_for_write(zend_object* obj, std::string_view name);

}  // namespace qon
