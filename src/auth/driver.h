// What the authentication classes share beside their PHP API: the property
// names they read on their own objects and the check an unknown user pays.
#pragma once

#include "support/qon.h"

namespace qon::auth {

// Property names of the drivers and models, interned at start-up
// (Qon\Auth\Driver's start-up step, which runs before every other
// authentication class).
struct Names {
    zend_string* session;
    zend_string* cookies;
    zend_string* request;
    zend_string* user;
    zend_string* users;
    zend_string* userClass;
    zend_string* roleClass;
    zend_string* tokenClass;
    zend_string* socialClass;
};
extern Names names;
void init_names();

// An unknown user name costs one password check against a fixed hash made
// under the driver's settings, as a known one costs a check against its
// stored hash, so the answer's timing tells nothing about which names exist.
void check_unknown_user(zval* self, const Value& password);

// The default container's "auth" service option "users", with the default
// given (the user model class of the link, social-account and token models).
Value user_class(const Value& di, const Value& fallback);

}  // namespace qon::auth

namespace qon::auth {

// The class a string names, as `new $name` and `$name::m()` find it: a
// name that is no string raises the warning "class name must be a string"
// and gives stdClass; a string naming no class raises the engine's Error.
zend_class_entry* class_named(const Value& name);

// A new object of ce, its constructor called with args.
template <class... A>
Value make(zend_class_entry* ce, const A&... args) {
    zval z;
    if (object_init_ex(&z, ce) == FAILURE) throw Thrown{};
    Value obj = Value::adopt(&z);
    if (ce->constructor) call_constructor(ce, obj.z(), args...);
    return obj;
}

// PHP's serialize() and unserialize() through the engine's C API.
Value serialize(const Value& v);
Value unserialize(std::string_view text);

// The lower-case hexadecimal SHA-1 of text.
Value sha1_hex(std::string_view text);

}  // namespace qon::auth
