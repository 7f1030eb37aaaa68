// Qon\Auth\Driver\File: users given as an array (username => ["password" =>
// hash, "roles" => [...], ...]), held in memory for the driver's life.  The
// session keeps the username; getUser turns it back into the user's entry.
#include "support/qon.h"
#include "file_arginfo.h"
#include "auth/driver.h"

namespace {

qon::Value users_of(zval* self) { return qon::prop(self, qon::auth::names.users); }

// Reads an element of a user entry: an array or an object with array
// access; anything else raises the engine's notice and reads null.
qon::Value entry_get(const qon::Value& entry, std::string_view key) {
    // Arrays are read directly, without a method call.
    if (entry.is_array()) return qon::must_get(entry.arr(), key);
    if (entry.is_object() && instanceof_function(Z_OBJCE_P(entry.z()), zend_ce_arrayaccess)) {
        return qon::call(entry, "offsetGet", qon::Value(key));
    }
    zend_error(E_NOTICE, "Cannot use a scalar value as an array");
    return qon::Value();
}

// The entry under name in the user list, or nullptr.
zval* find_user(const qon::Value& users, const qon::Value& name) {
    // setUsers accepts any value, so a list that is no array is possible and simply holds nobody.
    if (!users.is_array()) return nullptr;
    return qon::find(users.arr(), name.z());
}

}  // namespace

// Replaces the whole list and returns the driver for chaining.
QON_METHOD(Qon_Auth_Driver_File, setUsers) {
    zval* users;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(users)
    ZEND_PARSE_PARAMETERS_END();
    qon::set_prop(ZEND_THIS, qon::auth::names.users, qon::Value(users));
    qon::return_this(ZEND_THIS, return_value);
}

// Splits the options: "users" goes to this driver's property and the rest to the parent's
// constructor.
QON_METHOD(Qon_Auth_Driver_File, __construct) {
    zval* given = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY(given)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    qon::Value options = given ? qon::Value(given) : qon::Value::array();
    qon::Value users;
    if (zval* u = qon::find(options.arr(), "users")) {
        // u points into the options array, so the value has to be taken before the removal below.
        users = qon::Value(u);
        // The removal works on this method's own copy, so the caller's array keeps its "users"
        // entry.
        qon::remove(options.arr_for_write(), qon::Value("users").z());
    }
    qon::call_constructor(qon::ce::Auth_Driver, self, options);
    qon::set_prop(self, qon::auth::names.users, users.truthy() ? users : qon::Value::array());
}

// Gets the username from the session through the parent, finds its entry and wraps it in an Arr.
// The plain array is what is cached, so each call returns a new Arr.
QON_METHOD(Qon_Auth_Driver_File, getUser) {
    zval* fallback_z = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(fallback_z)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    qon::Value fallback(fallback_z);
    qon::Value cache = qon::prop(self, qon::auth::names.user);
    if (!cache.truthy()) {
        qon::Value name = qon::call_parent(qon::ce::Auth_Driver, self, "getUser", fallback);
        // Getting the default back means the session holds no user, so it is used as it is and not
        // looked up as a name.
        if (zend_is_identical(name.z(), fallback.z())) {
            cache = fallback;
        } else {
            qon::Value users = users_of(self);
            // Only strings and integers can be keys of a PHP array, so other session values are
            // not looked up.
            zval* entry = (name.is_string() || name.is_long()) ? find_user(users, name) : nullptr;
            if (entry && Z_TYPE_P(entry) == IS_ARRAY) {
                // Adding "username" separates the copy from the list, so the stored entry stays as
                // it was given.
                qon::Value copy(entry);
                qon::store(copy.arr_for_write(), "username", name);
                cache = copy;
            } else {
                // A name the list does not hold (a stale or forged session)
                // gives nobody.
                zend_error(E_WARNING, "Cannot use a scalar value as an array (3)");
                cache = qon::Value();
            }
        }
        qon::set_prop(self, qon::auth::names.user, cache);
    }
    if (cache.truthy()) {
        // The cache can also hold the caller's default. A truthy one that is no array, such as
        // "guest", cannot be wrapped and raises a TypeError.
        if (!cache.is_array()) {
            qon::raise(zend_ce_type_error, "Qon\\Arr::__construct(): Argument #1 ($data) must be of type array, %s given",
                       zend_zval_type_name(cache.z()));
        }
        zval obj;
        object_init_ex(&obj, qon::ce::Arr);
        qon::Value arr = qon::Value::adopt(&obj);
        qon::call_constructor(qon::ce::Arr, arr.z(), cache);
        std::move(arr).ret(return_value);
        return;
    }
    std::move(cache).ret(return_value);
}

// Accepts a raw entry or the Arr that getUser returns; anything else is an error.
QON_METHOD(Qon_Auth_Driver_File, hasRole) {
    zval* user;
    zend_string* role = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        Z_PARAM_ZVAL(user)
        Z_PARAM_OPTIONAL
        QON_PARAM_STR(role)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value roles;
    qon::Value u(user);
    if (u.is_array()) {
        roles = qon::must_get(u.arr(), "roles");
    } else if (u.instance_of(qon::ce::Arr)) {
        roles = qon::call(u, "get", qon::Value("roles"));
    } else {
        qon::fail("User must be an array");
    }
    // An entry without a role list has no roles, which is an answer and not an error.
    if (!roles.is_array()) RETURN_FALSE;
    // The argument count decides, so "login" stands in only when the role was left out.
    qon::Value wanted = ZEND_NUM_ARGS() < 2 ? qon::Value("login") : (role ? qon::Value(role) : qon::Value(""));
    zval* r;
    ZEND_HASH_FOREACH_VAL(roles.arr(), r) {
        if (qon::loose_equals(r, wanted.z())) RETURN_TRUE;
    }
    ZEND_HASH_FOREACH_END();
    RETURN_FALSE;
}

// Returns null for an unknown name, false for a refused password and true after a login. force
// lets a known user in whatever the password, but does not help an unknown one.
QON_METHOD(Qon_Auth_Driver_File, login) {
    zval* username;
    zend_string* password;
    bool remember = false, force = false;
    ZEND_PARSE_PARAMETERS_START(2, 4)
        Z_PARAM_ZVAL(username)
        QON_PARAM_STR(password)
        Z_PARAM_OPTIONAL
        Z_PARAM_BOOL(remember)
        Z_PARAM_BOOL(force)
    ZEND_PARSE_PARAMETERS_END();
    (void)remember;
    zval* self = ZEND_THIS;
    qon::Value name(username);
    if (!name.is_string()) qon::fail("Username must be a string");
    // As in PHP, the names "" and "0" are both falsy and end here.
    if (!name.truthy()) RETURN_NULL();
    qon::Value pass(password);
    bool empty = ZSTR_LEN(password) == 0 || (ZSTR_LEN(password) == 1 && ZSTR_VAL(password)[0] == '0');
    zval* found = find_user(users_of(self), name);
    if (!found) {
        if (!empty) qon::auth::check_unknown_user(self, pass);
        RETURN_NULL();
    }
    // Takes its own hold on the entry before checkHash and the other calls run.
    qon::Value entry(found);
    if (empty && !force) RETURN_FALSE;
    qon::Value stored = entry_get(entry, "password");
    qon::Value stored_str = stored.is_string() ? stored : qon::Value("");
    bool ok = qon::call_parent(qon::ce::Auth_Driver, self, "checkHash", pass, stored_str).truthy();
    if (!ok && !force) RETURN_FALSE;
    qon::Value roles = entry_get(entry, "roles");
    // The session gets the name and not the entry, so after a change to the list, a driver with no
    // cached user reads the new data.
    qon::call(self, "completeLogin", name, roles);
    RETURN_TRUE;
}

namespace qon {

// As with the Db driver, parent and interface must be registered first.
QON_CLASS(Auth_Driver_File, extends(ce::Auth_Driver), ce::Auth_Driver_DriverInterface) {}

}  // namespace qon
