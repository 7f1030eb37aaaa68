// Values whose zval is written in full.
//
// Null and boolean zvals carry no payload, but copying a zval copies its
// payload word all the same.  These helpers write that word first, so the
// copies stay defined (and g++'s -Wmaybe-uninitialized has nothing to
// report) wherever the value travels.
#pragma once

#include "support/value.h"

namespace qon {

// A PHP boolean.
inline Value boolean(bool b) {
    zval z;
    ZVAL_LONG(&z, 0);
    ZVAL_BOOL(&z, b);
    return Value::adopt(&z);
}

// The argument a method was given, or null for one it was not given.
inline Value given(const zval* arg) {
    if (arg) return Value(arg);
    zval z;
    ZVAL_LONG(&z, 0);
    ZVAL_NULL(&z);
    return Value::adopt(&z);
}

}  // namespace qon
