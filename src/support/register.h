// Class registration at module start-up.
#pragma once

#include <initializer_list>

#include "support/engine.h"

namespace qon {

// The engine's class entry for a lower-case class name, or nullptr.
zend_class_entry* find_class_lc(const char* lcname);

// Reports a class that the engine refused ("%s\%s: class registration has
// failed.", as a fatal error) and returns false; returns true otherwise.
bool registered(zend_class_entry* ce, const char* full_name);

// Checks the parent of a class about to be registered: a missing parent
// writes "Can't register class %s::%s with null parent" to standard error.
bool parent_ok(zend_class_entry* parent, const char* full_name);

// After registering a subclass: reports a refused class with "Error: Class
// to extend '%s' was not found when registering class '%s'".
bool subclass_registered(zend_class_entry* ce, zend_class_entry* parent, const char* full_name);

// Gives the class an object initialiser: when an object of the class (or of
// a subclass without an initialiser of its own) is created, each named
// property that still holds null receives an empty array, before any
// constructor runs.  The names must be declared properties of the class.
void array_initialiser(zend_class_entry* ce, std::initializer_list<const char*> props);

}  // namespace qon
