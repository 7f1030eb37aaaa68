// Qon\Auth\Driver\Db: users, roles and remember-me tokens in the database
// through the authentication models.  The session keeps the serialized
// user model and the list of the user's role names; the cookie
// "auth_autologin" carries a remember-me token that brings the user back
// and is rotated at every use.
#include <ctime>

#include "support/qon.h"
#include "db_arginfo.h"
#include "auth/driver.h"

namespace {

// remember, autoLogin and logout share this name. Changing it leaves the cookies browsers already
// hold unread and unremoved.
constexpr std::string_view cookie_name = "auth_autologin";

qon::Value option(zval* self, std::string_view key) { return qon::call(self, "getOption", qon::Value(key)); }
qon::Value cookies(zval* self) { return qon::prop(self, qon::auth::names.cookies); }

// The code that goes on to role_names makes this test first, because a lookup or an unserialized
// session can yield something that is no user model.
bool is_user(const qon::Value& v) { return v.instance_of(qon::ce::Auth_Driver_Model_Users); }

// Builds a lookup condition: one_key("token", "abc") gives ["token" => "abc"]. The same shape
// serves findOne and the token model's delete.
qon::Value one_key(std::string_view key, const qon::Value& value) {
    qon::Value a = qon::Value::array(1);
    qon::store(a.arr_for_write(), key, value);
    return a;
}

// The names of the user's roles, in the order of the user's role links.  A
// link whose role row is gone is skipped.
qon::Value role_names(const qon::Value& user) {
    qon::Value names = qon::Value::array();
    qon::Value links = qon::call(user, "getRoles");
    // An IteratorAggregate has to be asked for its iterator first; an array or any other result is
    // walked as it is.
    qon::Value iterable = links.is_object() && instanceof_function(Z_OBJCE_P(links.z()), zend_ce_aggregate)
                              ? qon::call(links, "getIterator")
                              : links;
    // The callback returns true for a skipped link as well, so one missing role does not cut the
    // list short.
    qon::each(iterable.z(), [&](const qon::Value&, const qon::Value& link) {
        qon::Value role = qon::call(link, "getRole");
        if (role.is_object()) qon::append(names.arr_for_write(), qon::call(role, "get", qon::Value("name")));
        return true;
    });
    return names;
}

// Decides from the list role_names built, without another lookup: ["admin", "login"] matches at
// its second entry, while ["admin"] or an empty list gives false. autoLogin, login and loginBy
// refuse the user on false.
bool may_log_in(const qon::Value& names) {
    qon::Value login("login");
    zval* r;
    ZEND_HASH_FOREACH_VAL(names.arr(), r) {
        if (qon::loose_equals(r, login.z())) return true;
    }
    ZEND_HASH_FOREACH_END();
    return false;
}

// remember stores this digest in the token row and autoLogin compares it with the current
// request's. Both must go through this function, or no stored token would match.
qon::Value agent_digest(zval* self) {
    qon::Value agent = qon::call(qon::prop(self, qon::auth::names.request), "getUserAgent");
    // The request may give something other than a string for the agent, and the digest needs text,
    // so it is converted first.
    qon::Value text = agent.is_string() ? agent : agent.to_string();
    return qon::auth::sha1_hex(text.sv());
}

// Both callers make sure the cookie is a string before they come here, so the condition is a plain
// value and not an array.
qon::Value find_token(const qon::Value& cookie) {
    return qon::call_static(qon::ce::Auth_Driver_Model_Users_Tokens, "findOne", one_key("token", cookie));
}

// Issues a remember-me token row for the user and, once it is stored, the
// cookie that carries it.
void remember(zval* self, const qon::Value& user) {
    // The lifetime is in seconds, as it is added to a Unix time: 1700000000 with a lifetime of
    // 1209600 gives an expiry of 1701209600.
    qon::Value lifetime = option(self, "lifetime");
    qon::Value token = qon::auth::make(qon::ce::Auth_Driver_Model_Users_Tokens);
    qon::Value now(static_cast<zend_long>(time(nullptr)));
    qon::Value expires;
    // This is PHP's own + operator, so a lifetime configured as the numeric string "3600" adds up
    // like the integer.
    add_function(expires.z(), now.z(), lifetime.z());
    // An operand that + rejects, such as an array, leaves a PHP exception pending. It has to be
    // noticed here, before the row is filled and stored with a useless expiry.
    qon::check();
    qon::call(token, "__set", qon::Value("user_id"), qon::call(user, "getId"));
    qon::call(token, "__set", qon::Value("useragent"), agent_digest(self));
    qon::call(token, "__set", qon::Value("created"), now);
    qon::call(token, "__set", qon::Value("expires"), expires);
    // Any truthy result means the row is stored (the document driver
    // answers the number of inserted documents).
    if (qon::call(token, "create").truthy()) {
        // No token value is set above, so the model supplies it. The cookie's values are therefore
        // read back from the model, and only after create has succeeded.
        qon::call(cookies(self), "set", qon::Value(cookie_name), qon::call(token, "get", qon::Value("token")),
                  qon::call(token, "get", qon::Value("expires")));
    }
}

}  // namespace

// Turns the cookie into a logged-in user, or returns false. The checks run from cookie to token
// row, user, browser digest and login role, and each later one is skipped once an earlier one
// fails.
QON_METHOD(Qon_Auth_Driver_Db, autoLogin) {
    ZEND_PARSE_PARAMETERS_NONE();
    zval* self = ZEND_THIS;
    qon::Value cookie = qon::call(cookies(self), "get", qon::Value(cookie_name));
    // A missing cookie, an empty one, "0" or an array ends here without touching the database.
    if (!cookie.truthy() || !cookie.is_string()) RETURN_FALSE;
    qon::Value token = find_token(cookie);
    if (!token.truthy()) RETURN_FALSE;
    qon::Value user = qon::call(token, "getUser");
    qon::Value names;
    bool ok = is_user(user);
    if (ok) {
        qon::Value agent = qon::call(token, "__get", qon::Value("useragent"));
        // The comparison is strict, as with ===, so a row whose digest is null or of another type
        // does not match.
        ok = zend_is_identical(agent.z(), agent_digest(self).z());
    }
    if (ok) {
        // Roles are loaded only after the browser matched. The list is kept because completeLogin
        // below needs it too.
        names = role_names(user);
        ok = may_log_in(names);
    }
    // A token that failed a check is used up: a vanished user, a different browser or a lost login
    // role deletes the row, so the same cookie finds nothing next time.
    if (!ok) {
        qon::call(token, "delete");
        RETURN_FALSE;
    }
    // The update comes before the cookie is written, and the cookie takes its token and expiry
    // from the model afterwards, so browser and row agree on whatever the update changed.
    qon::call(token, "update");
    qon::call(cookies(self), "set", qon::Value(cookie_name), qon::call(token, "__get", qon::Value("token")),
              qon::call(token, "__get", qon::Value("expires")));
    qon::call(self, "completeLogin", user, names);
    std::move(user).ret(return_value);
}

// Last step of autoLogin, login and loginBy, which have already checked the user and the role. It
// hands the parent a serialized string where the caller passed a model; getUser reverses that.
QON_METHOD(Qon_Auth_Driver_Db, completeLogin) {
    zval* user_z;
    zval* roles = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        Z_PARAM_ZVAL(user_z)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY(roles)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    qon::Value user(user_z);
    // A value that is no object only raises a warning, and an object of another class is ignored
    // silently. In both cases the session is left alone.
    if (!user.is_object()) {
        zend_error(E_WARNING, "instanceof expects an object instance");
        return;
    }
    if (!is_user(user)) return;
    // The model's own login step runs before serialize, so anything it changes on the model is
    // part of the session's copy.
    qon::call(user, "completeLogin");
    qon::Value list = roles ? qon::Value(roles) : qon::Value::array();
    qon::call_parent(qon::ce::Auth_Driver, self, "completeLogin", qon::auth::serialize(user), list);
}

// Looks in three places in turn: the user property, the session through the parent, and the
// remember-me cookie through autoLogin. What is found is kept in the property for later calls.
QON_METHOD(Qon_Auth_Driver_Db, getUser) {
    zval* fallback_z = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(fallback_z)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    qon::Value cache = qon::prop(self, qon::auth::names.user);
    if (cache.truthy()) {
        std::move(cache).ret(return_value);
        return;
    }
    qon::Value fallback(fallback_z);
    qon::Value stored = qon::call_parent(qon::ce::Auth_Driver, self, "getUser", fallback);
    // The parent hands back the default when it has no user. A truthy default is then kept as the
    // user and autoLogin is not tried; a falsy one falls through to it.
    if (zend_is_identical(stored.z(), fallback.z())) {
        qon::set_prop(self, qon::auth::names.user, fallback);
    } else if (stored.is_string()) {
        qon::Value user = qon::auth::unserialize(stored.sv());
        // Session text that does not give a user model sets no property, so the cookie still gets
        // its chance below.
        if (!user.is_object()) {
            zend_error(E_WARNING, "instanceof expects an object instance");
        } else if (is_user(user)) {
            qon::set_prop(self, qon::auth::names.user, user);
        }
    }
    cache = qon::prop(self, qon::auth::names.user);
    if (!cache.truthy()) {
        cache = qon::call(self, "autoLogin");
        // When autoLogin gives false, that is stored too, but being falsy it does not count as
        // cached, and the next call searches again.
        qon::set_prop(self, qon::auth::names.user, cache);
    }
    std::move(cache).ret(return_value);
}

// Asks the user model's getRole instead of the session's role list and reduces the answer to true
// or false. A value that is no user model is an error, not a plain false.
QON_METHOD(Qon_Auth_Driver_Db, hasRole) {
    zval* user_z;
    zend_string* role = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        Z_PARAM_ZVAL(user_z)
        Z_PARAM_OPTIONAL
        QON_PARAM_STR(role)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value user(user_z);
    if (!is_user(user)) qon::fail("User must be an object");
    RETURN_BOOL(qon::call(user, "getRole", role ? qon::Value(role) : qon::Value("login")).truthy());
}

// Returns null when no user is found, false when the user is refused and true after a login. force
// overrides the password result but not the login role.
QON_METHOD(Qon_Auth_Driver_Db, login) {
    zval* username;
    zend_string* password;
    bool remember_me = false, force = false;
    ZEND_PARSE_PARAMETERS_START(2, 4)
        Z_PARAM_ZVAL(username)
        QON_PARAM_STR(password)
        Z_PARAM_OPTIONAL
        Z_PARAM_BOOL(remember_me)
        Z_PARAM_BOOL(force)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    qon::Value name(username);
    if (!name.truthy()) RETURN_NULL();
    qon::Value pass(password);
    // Follows PHP's empty(), for which "" and "0" both count as empty.
    bool empty = ZSTR_LEN(password) == 0 || (ZSTR_LEN(password) == 1 && ZSTR_VAL(password)[0] == '0');
    qon::Value user;
    // A user model can be passed in place of a name; it skips the lookup but not the password
    // check.
    if (name.is_object()) {
        user = name;
    } else {
        // Only a scalar is a user name: an array must never become an
        // operator condition of the lookup.
        if (name.is_string() || name.is_long() || name.is_double() || name.is_bool()) {
            qon::Value cls = qon::call(self, "getOption", qon::Value("users"), qon::Value("Qon\\Auth\\Driver\\Model\\Users"));
            user = qon::call_static(qon::auth::class_named(cls), "findOne", one_key("username", name));
        }
        if (!is_user(user)) {
            // An empty password is refused without a hash check for a known user as well, so the
            // cost is matched only for the others.
            if (!empty) qon::auth::check_unknown_user(self, pass);
            RETURN_NULL();
        }
    }
    if (!is_user(user)) RETURN_NULL();
    if (empty && !force) RETURN_FALSE;
    qon::Value stored = qon::call(user, "get", qon::Value("password"));
    if (!stored.is_string()) stored = qon::Value("");
    bool ok = qon::call_parent(qon::ce::Auth_Driver, self, "checkHash", pass, stored).truthy();
    if (!ok && !force) RETURN_FALSE;
    // The role test comes before the token and the session are written, so a refused user leaves
    // neither behind.
    qon::Value names = role_names(user);
    if (!may_log_in(names)) RETURN_FALSE;
    if (remember_me) remember(self, user);
    qon::call(self, "completeLogin", user, names);
    RETURN_TRUE;
}

// Logs in without a password, on the strength of the social object. Null means no linked account
// or no user behind it, false a user without the login role.
QON_METHOD(Qon_Auth_Driver_Db, loginBy) {
    zval* social;
    bool remember_me = false;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        Z_PARAM_OBJECT_OF_CLASS(social, qon::ce::Auth_Social)
        Z_PARAM_OPTIONAL
        Z_PARAM_BOOL(remember_me)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    // Both keys are needed: an id is looked up together with its provider, so equal ids at two
    // providers stay apart.
    qon::Value filter = qon::Value::array(2);
    qon::store(filter.arr_for_write(), "social_id", qon::call(social, "get", qon::Value("socialId")));
    qon::store(filter.arr_for_write(), "type", qon::call(qon::call(social, "getAdapter"), "getProvider"));
    qon::Value account = qon::call_static(qon::ce::Auth_Driver_Model_Users_Social, "findOne", filter);
    if (!account.instance_of(qon::ce::Auth_Driver_Model_Users_Social)) RETURN_NULL();
    qon::Value user = qon::call(account, "getUser");
    if (!is_user(user)) RETURN_NULL();
    qon::Value names = role_names(user);
    if (!may_log_in(names)) RETURN_FALSE;
    if (remember_me) remember(self, user);
    qon::call(self, "completeLogin", user, names);
    RETURN_TRUE;
}

// Ends the remember-me login first and the session last; the result is the parent's.
QON_METHOD(Qon_Auth_Driver_Db, logout) {
    bool destroy = false, all = false;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_BOOL(destroy)
        Z_PARAM_BOOL(all)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    qon::Value jar = cookies(self);
    qon::Value cookie = qon::call(jar, "get", qon::Value(cookie_name));
    if (cookie.truthy()) {
        // The cookie goes even when its value is no string or no row matches; only the row's
        // deletion depends on these.
        qon::call(jar, "remove", qon::Value(cookie_name));
        if (cookie.is_string()) {
            qon::Value token = find_token(cookie);
            if (token.truthy()) qon::call(token, "delete");
        }
    }
    if (all) {
        qon::Value empty = qon::auth::make(qon::ce::Auth_Driver_Model_Users_Tokens);
        // The user is fetched while the session still stands, because the parent's logout comes
        // last and the id is needed to select that user's token rows.
        qon::Value user = qon::call(self, "getUser");
        if (user.truthy()) qon::call(empty, "delete", one_key("user_id", qon::call(user, "getId")));
    }
    qon::call_parent(qon::ce::Auth_Driver, self, "logout", qon::Value(destroy)).ret(return_value);
}

// Returns the current user, reloaded from the database when the "session_roles" option is on.
// Without the option, getUser's result goes back unchanged.
QON_METHOD(Qon_Auth_Driver_Db, refreshUser) {
    ZEND_PARSE_PARAMETERS_NONE();
    zval* self = ZEND_THIS;
    qon::Value user = qon::call(self, "getUser");
    if (!user.truthy()) {
        qon::call(self, "logout");
        RETURN_NULL();
    }
    if (is_user(user) && option(self, "session_roles").truthy()) {
        // getPrimary names the key field, and its value is read before loadOne reloads the same
        // object.
        qon::Value key = qon::call(user, "get", qon::call(user, "getPrimary"));
        // A user deleted since the login is logged out.
        if (!qon::call(user, "loadOne", key).truthy()) {
            qon::call(self, "logout");
            RETURN_NULL();
        }
        qon::Value names = role_names(user);
        // Calls the parent's step directly, so the session gets the fresh model and roles without
        // the model's own completeLogin running as it does at a real login.
        qon::call_parent(qon::ce::Auth_Driver, self, "completeLogin", qon::auth::serialize(user), names);
        qon::set_prop(self, qon::auth::names.user, user);
    }
    std::move(user).ret(return_value);
}

namespace qon {

// The parent and the interface given here correspond to the two arguments of
// register_class_Qon_Auth_Driver_Db, so both must be registered before this class.
QON_CLASS(Auth_Driver_Db, extends(ce::Auth_Driver), ce::Auth_Driver_DriverInterface) {}

}  // namespace qon
