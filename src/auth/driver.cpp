// Qon\Auth\Driver: options, password hashing and the login kept in the
// session, shared by the concrete authentication drivers.
//
// The logged-in state lives in the PHP session only: the user value under
// the option "session_key" and, when "session_roles" is truthy, the role
// list under that key.  Every method reads the options when it runs, so a
// later setOption moves where the following calls read and write.
#include <map>
#include <string>

#include "support/qon.h"
#include "driver_arginfo.h"
#include "auth/driver.h"
extern "C" {
#include "ext/standard/php_array.h"
#include "ext/standard/php_var.h"
#include "ext/standard/sha1.h"
#include "ext/standard/md5.h"
}

namespace {

qon::Value option(zval* self, std::string_view key) { return qon::call(self, "getOption", qon::Value(key)); }

qon::Value session(zval* self) { return qon::prop(self, qon::auth::names.session); }

zend_string* interned(const char* name) { return zend_new_interned_string(zend_string_init(name, strlen(name), 1)); }

// The default options, keys in this order.
qon::Value default_options() {
    qon::Value o = qon::Value::array(6);
    HashTable* ht = o.arr_for_write();
    qon::store(ht, "hash_method", qon::Value("2y"));
    qon::store(ht, "hash_option", qon::Value::array());
    qon::store(ht, "hash_key", qon::Value(""));
    qon::store(ht, "session_key", qon::Value("auth_user"));
    qon::store(ht, "session_roles", qon::Value("auth_user_roles"));
    qon::store(ht, "lifetime", qon::Value(static_cast<zend_long>(1209600)));
    return o;
}

qon::DeclaredProp options_prop;
zend_object* (*inherited_create)(zend_class_entry*) = nullptr;

// Objects of every driver start with the default options in place, before
// any constructor runs.
zend_object* create_driver(zend_class_entry* ce) {
    zend_object* obj = inherited_create ? inherited_create(ce) : zend_objects_new(ce);
    if (!inherited_create) object_properties_init(obj, ce);
    zval* slot = options_prop.slot(obj);
    if (slot && Z_TYPE_P(slot) == IS_NULL) {
        qon::Value d = default_options();
        ZVAL_COPY(slot, d.z());
    }
    return obj;
}

// An entry of the option array that the hashing reads; a missing one raises
// the notice and reads as null.
qon::Value hash_setting(zval* self, std::string_view key) {
    qon::Value options = qon::prop(self, qon::names::options);
    if (!options.is_array()) {
        qon::undefined_index(key);
        return qon::Value();
    }
    return qon::must_get(options.arr(), key);
}

// Password mode: a method that is no string, or a string that PHP's
// password hashing API lists as an algorithm.  Any other string names an
// HMAC algorithm.
bool password_mode(const qon::Value& method) {
    if (!method.is_string()) return true;
    qon::Value algos = qon::call_function("password_algos");
    if (!algos.is_array()) return false;
    zval* algo;
    ZEND_HASH_FOREACH_VAL(algos.arr(), algo) {
        if (Z_TYPE_P(algo) == IS_STRING && zend_string_equals(Z_STR_P(algo), method.str())) return true;
    }
    ZEND_HASH_FOREACH_END();
    return false;
}

}  // namespace

namespace qon::auth {

Names names;

void init_names() {
    names.session = interned("session");
    names.cookies = interned("cookies");
    names.request = interned("request");
    names.user = interned("user");
    names.users = interned("users");
    names.userClass = interned("userClass");
    names.roleClass = interned("roleClass");
    names.tokenClass = interned("tokenClass");
    names.socialClass = interned("socialClass");
}

zend_class_entry* class_named(const Value& name) {
    if (!name.is_string()) {
        zend_error(E_WARNING, "class name must be a string");
        return zend_standard_class_def;
    }
    zend_class_entry* ce = zend_lookup_class(name.str());
    if (!ce) {
        check();
        raise(zend_ce_error, "Class \"%s\" not found", ZSTR_VAL(name.str()));
    }
    return ce;
}

Value serialize(const Value& v) {
    smart_str out = {};
    php_serialize_data_t state;
    PHP_VAR_SERIALIZE_INIT(state);
    php_var_serialize(&out, const_cast<zval*>(v.z()), &state);
    PHP_VAR_SERIALIZE_DESTROY(state);
    if (EG(exception)) {
        smart_str_free(&out);
        throw Thrown{};
    }
    return out.s ? Value::adopt_str(smart_str_extract(&out)) : Value("");
}

Value unserialize(std::string_view text) {
    zval result;
    ZVAL_UNDEF(&result);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text.data());
    php_unserialize_data_t state;
    PHP_VAR_UNSERIALIZE_INIT(state);
    bool ok = php_var_unserialize(&result, &p, p + text.size(), &state);
    PHP_VAR_UNSERIALIZE_DESTROY(state);
    Value v = Value::adopt(&result);
    check();
    return ok ? v : Value(false);
}

Value sha1_hex(std::string_view text) {
    PHP_SHA1_CTX ctx;
    unsigned char digest[20];
    char hex[41];
    PHP_SHA1Init(&ctx);
    PHP_SHA1Update(&ctx, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    PHP_SHA1Final(digest, &ctx);
    make_digest_ex(hex, digest, 20);
    return Value(std::string_view(hex, 40));
}

Value user_class(const Value& di, const Value& fallback) {
    Value auth = call(di, "get", Value("auth"));
    return call(auth, "getOption", Value("users"), fallback);
}

void check_unknown_user(zval* self, const Value& password) {
    // The hash of a fixed text under the driver's settings, made once per
    // process for each password-mode setting (making it costs as much as
    // checking it).
    static std::map<std::string, std::string> dummies;
    Value method = hash_setting(self, "hash_method");
    Value stored;
    if (password_mode(method)) {
        Value setting = Value::array(2);
        append(setting.arr_for_write(), method);
        append(setting.arr_for_write(), hash_setting(self, "hash_option"));
        smart_str key = {};
        php_serialize_data_t state;
        PHP_VAR_SERIALIZE_INIT(state);
        php_var_serialize(&key, setting.z(), &state);
        PHP_VAR_SERIALIZE_DESTROY(state);
        std::string k = key.s ? std::string(ZSTR_VAL(key.s), ZSTR_LEN(key.s)) : std::string();
        smart_str_free(&key);
        auto found = dummies.find(k);
        if (found == dummies.end()) {
            Value made = call(self, "hash", Value("qon: no such user"));
            if (!made.is_string()) return;
            found = dummies.emplace(k, std::string(made.sv())).first;
        }
        stored = Value(std::string_view(found->second));
    } else {
        // checkHash computes the digest of the password once, like for a
        // known user, and no digest equals the empty text.
        stored = Value("");
    }
    call_parent(ce::Auth_Driver, self, "checkHash", password.to_string(), stored);
}

}  // namespace qon::auth

QON_METHOD(Qon_Auth_Driver, __construct) {
    HashTable* given = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY_HT(given)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    qon::Value di = qon::call_static(qon::ce::Di, "fetch");
    qon::Value options = qon::prop(self, qon::names::options);
    if (!options.is_array()) options = qon::Value::array();
    if (given) php_array_merge(options.arr_for_write(), given);
    qon::set_prop(self, qon::names::options, options);
    qon::Value s = qon::call(di, "get", qon::Value("session"));
    qon::set_prop(self, qon::auth::names.session, s);
    qon::set_prop(self, qon::auth::names.cookies, qon::call(di, "get", qon::Value("cookies")));
    qon::set_prop(self, qon::auth::names.request, qon::call(di, "get", qon::Value("request")));
}

QON_METHOD(Qon_Auth_Driver, checkHash) {
    zend_string* password;
    zend_string* hash;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        QON_PARAM_STR(password)
        QON_PARAM_STR(hash)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    qon::Value method = hash_setting(self, "hash_method");
    if (password_mode(method)) {
        RETURN_BOOL(qon::call_function("password_verify", qon::Value(password), qon::Value(hash)).truthy());
    }
    qon::Value computed = qon::call(self, "hash", qon::Value(password));
    if (!computed.is_string()) RETURN_FALSE;
    // php_safe_bcmp is false at once for different lengths and otherwise
    // compares every byte without an early exit.
    RETURN_BOOL(php_safe_bcmp(computed.str(), hash) == 0);
}

QON_METHOD(Qon_Auth_Driver, completeLogin) {
    zval* user;
    HashTable* roles = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        Z_PARAM_ZVAL(user)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY_HT(roles)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    qon::Value s = session(self);
    qon::call(s, "regenerate");
    qon::call(s, "set", option(self, "session_key"), user);
    qon::Value roles_key = option(self, "session_roles");
    if (roles_key.truthy()) {
        qon::Value list = roles ? qon::Value::adopt_arr(zend_array_dup(roles)) : qon::Value::array();
        qon::call(s, "set", roles_key, list);
    }
}

QON_METHOD(Qon_Auth_Driver, getOption) {
    zend_string* key;
    zval* fallback = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        QON_PARAM_STR(key)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(fallback)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value options = qon::prop(ZEND_THIS, qon::names::options);
    if (options.is_array()) {
        if (zval* found = qon::find(options.arr(), qon::sv(key))) {
            RETURN_COPY_DEREF(found);
        }
    }
    if (fallback) RETURN_COPY(fallback);
}

QON_METHOD(Qon_Auth_Driver, setOption) {
    zend_string* key;
    zval* value;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        QON_PARAM_STR(key)
        Z_PARAM_ZVAL(value)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    HashTable* options = qon::prop_array_for_write(Z_OBJ_P(self), qon::names::options);
    qon::store(options, qon::sv(key), qon::Value(value));
    qon::return_this(self, return_value);
}

QON_METHOD(Qon_Auth_Driver, getUser) {
    zval* fallback = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(fallback)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    qon::Value dflt(fallback);
    qon::call(session(self), "get", option(self, "session_key"), dflt).ret(return_value);
}

QON_METHOD(Qon_Auth_Driver, hash) {
    zend_string* password;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(password)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    qon::Value method = hash_setting(self, "hash_method");
    if (password_mode(method)) {
        qon::call_function("password_hash", qon::Value(password), method, hash_setting(self, "hash_option"))
            .ret(return_value);
        return;
    }
    qon::call_function("hash_hmac", method, qon::Value(password), hash_setting(self, "hash_key")).ret(return_value);
}

QON_METHOD(Qon_Auth_Driver, loggedIn) {
    zend_string* role = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_STR_OR_NULL(role)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    qon::Value user = qon::call(self, "getUser");
    if (!user.truthy()) RETURN_FALSE;
    if (!role || ZSTR_LEN(role) == 0) RETURN_TRUE;
    qon::Value roles_key = option(self, "session_roles");
    qon::Value wanted(role);
    if (roles_key.truthy()) {
        qon::Value roles = qon::call(session(self), "get", roles_key);
        if (!roles.is_array()) RETURN_FALSE;
        zval* r;
        ZEND_HASH_FOREACH_VAL(roles.arr(), r) {
            if (qon::loose_equals(r, wanted.z())) RETURN_TRUE;
        }
        ZEND_HASH_FOREACH_END();
        RETURN_FALSE;
    }
    RETURN_BOOL(qon::call(self, "hasRole", user, wanted).truthy());
}

QON_METHOD(Qon_Auth_Driver, logout) {
    bool destroy = false, all = false;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_BOOL(destroy)
        Z_PARAM_BOOL(all)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    qon::Value s = session(self);
    qon::Value roles_key;
    if (destroy) {
        qon::call(s, "destroy");
    }
    // The login's keys go in both cases: a destroyed session still shows
    // its values to the rest of this request, which must not count as
    // logged in after a logout.
    qon::call(s, "remove", option(self, "session_key"));
    roles_key = option(self, "session_roles");
    if (roles_key.truthy()) qon::call(s, "remove", roles_key);
    if (!destroy) qon::call(s, "regenerate");
    // The user a driver resolved earlier in this request is forgotten too.
    qon::set_prop(self, qon::auth::names.user, qon::Value());
    RETURN_BOOL(!qon::call(self, "loggedIn").truthy());
}

namespace qon {

QON_CLASS(Auth_Driver) {
    auth::init_names();
    options_prop.init(ce::Auth_Driver, names::options);
    inherited_create = ce::Auth_Driver->create_object;
    ce::Auth_Driver->create_object = create_driver;
}

}  // namespace qon
