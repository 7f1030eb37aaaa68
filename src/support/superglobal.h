// Superglobals ($_SESSION, $_COOKIE, $_ENV, $_SERVER, ...) read and written
// in place, as PHP code assigning to or unsetting one of their elements
// would.
#pragma once

#include <string_view>

#include "support/value.h"

namespace qon {

// One superglobal for the time of an operation.  Superglobals that PHP
// creates just in time ($_SERVER, $_ENV, $_REQUEST) are created first; one
// that is not defined, or holds no array, is replaced by an empty array.  A
// value replaced that way is released only when this object goes, since
// releasing it may run PHP code while the caller still uses the table.
class Superglobal {
  public:
    explicit Superglobal(std::string_view name);
    // The same for a name interned at start-up (its hash precomputed), for
    // the superglobals read on every request.
    explicit Superglobal(zend_string* name);
    Superglobal(const Superglobal&) = delete;
    Superglobal& operator=(const Superglobal&) = delete;

    HashTable* read() const { return Z_ARRVAL_P(slot_); }
    // The table separated for writing (the session extension keeps a
    // reference on $_SESSION, so writes reach what it saves).
    HashTable* write() {
        SEPARATE_ARRAY(slot_);
        return Z_ARRVAL_P(slot_);
    }
    // The variable itself (an array), for copies of the whole table.
    zval* slot() const { return slot_; }

  private:
    void hold(zval* slot, std::string_view name);

    zval* slot_;
    Value replaced_;
};

}  // namespace qon
