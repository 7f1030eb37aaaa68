// Qon\Cookies: signed, and by default encrypted, HTTP cookies.
//
// A cookie value is "<signature>~<stored value>", the signature being the
// SHA-1 (hex) of the client's user-agent string, the cookie name, the stored
// value and the application's salt.  With encryption on, the stored value is
// a payload of the "crypt" service.  Cookies are read from $_COOKIE in place
// and written with PHP's setcookie; a cookie whose signature does not match
// is removed.  Every step calls the others by method name, so a subclass
// overriding one of them changes every operation that uses it.
#include "support/qon.h"
#include "support/accessors.h"

#include "cookies_arginfo.h"

namespace {

// A service of the container held in `di`, looked up at the time of the call.
qon::Value service(zval* self, const char* name) {
    qon::Value di = qon::prop(self, qon::names::di);
    return qon::call(di, "get", qon::Value(name));
}

std::string text_of(const qon::Value& v) {
    qon::Value s = v.to_string();
    qon::check();
    return std::string(s.sv());
}

// Writes a cookie through the object's own setcookie, with the attributes
// that the properties hold at the time of the call.
// setcookie declares its value, path and domain strings: null (the removed
// cookie's value, an attribute never set) goes to it as "", so an override
// declared the same way takes it.
qon::Value write_cookie(zval* self, zend_string* key, const qon::Value& value, zend_long expire) {
    qon::Value path = qon::prop(self, qon::names::path);
    qon::Value domain = qon::prop(self, qon::names::domain);
    qon::Value secure(qon::prop(self, qon::names::secure).truthy());
    qon::Value http_only(qon::prop(self, qon::names::httpOnly).truthy());
    return qon::call(self, "setcookie", qon::Value(key), qon::string_arg(value), qon::Value(expire),
                     qon::string_arg(path), qon::string_arg(domain), secure, http_only);
}

}  // namespace

QON_GETTER(Qon_Cookies, getSalt, salt)
QON_SETTER(Qon_Cookies, setSalt, salt)
QON_GETTER(Qon_Cookies, getExpiration, expiration)
QON_SETTER(Qon_Cookies, setExpiration, expiration)
QON_GETTER(Qon_Cookies, getPath, path)
QON_SETTER(Qon_Cookies, setPath, path)
QON_GETTER(Qon_Cookies, getDomain, domain)
QON_SETTER(Qon_Cookies, setDomain, domain)
QON_GETTER(Qon_Cookies, getSecure, secure)
QON_SETTER(Qon_Cookies, setSecure, secure)
QON_GETTER(Qon_Cookies, getHttpOnly, httpOnly)
QON_SETTER(Qon_Cookies, setHttpOnly, httpOnly)
QON_GETTER(Qon_Cookies, getEncrypt, encrypt)
QON_SETTER(Qon_Cookies, setEncrypt, encrypt)

QON_METHOD(Qon_Cookies, __construct) {
    zend_string* salt = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_STR_OR_NULL(salt)
    ZEND_PARSE_PARAMETERS_END();
    qon::set_prop(ZEND_THIS, qon::names::di, qon::call_static(qon::ce::Di, "fetch"));
    qon::set_prop(ZEND_THIS, qon::names::salt, salt ? qon::Value(salt) : qon::Value(std::string_view()));
}

QON_METHOD(Qon_Cookies, has) {
    zend_string* key;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(key)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value k(key);
    RETURN_BOOL(qon::has_key(qon::Superglobal("_COOKIE").read(), k.z()));
}

QON_METHOD(Qon_Cookies, get) {
    zend_string* key;
    zval* default_value = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        QON_PARAM_STR(key)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(default_value)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    qon::Value k(key);
    qon::Value fallback(default_value);

    zval* slot = qon::find(qon::Superglobal("_COOKIE").read(), k.z());
    if (!slot) return std::move(fallback).ret(return_value);
    qon::Value element(slot);

    // PHP builds arrays for cookie names with brackets ("name[x]=1"): such
    // a value was never written by set, so it is treated as tampered with,
    // quietly, since it comes from the client.
    if (!element.is_string()) {
        qon::call(self, "remove", k);
        return std::move(fallback).ret(return_value);
    }
    std::string_view text = element.sv();
    size_t tilde = text.find('~');
    if (tilde == std::string_view::npos) return std::move(fallback).ret(return_value);
    qon::Value signature(text.substr(0, tilde));
    qon::Value stored(text.substr(tilde + 1));

    qon::Value expected = qon::call(self, "salt", k, stored);
    qon::Value expected_text = expected.to_string();
    qon::check();
    // Compared in constant time: the time taken tells nothing about where
    // the signatures differ.
    if (php_safe_bcmp(signature.str(), expected_text.str()) == 0) {
        if (!qon::prop(self, qon::names::encrypt).truthy()) return std::move(stored).ret(return_value);
        // set writes "" and "0" without encrypting them; they read back as
        // they are.
        if (!stored.truthy()) return std::move(stored).ret(return_value);
        qon::Value crypt = service(self, "crypt");
        qon::call(crypt, "decrypt", stored).ret(return_value);
        return;
    }
    qon::call(self, "remove", k);
    std::move(fallback).ret(return_value);
}

QON_METHOD(Qon_Cookies, set) {
    zend_string* key;
    zend_string* value_arg;
    zend_long lifetime = 0;
    ZEND_PARSE_PARAMETERS_START(2, 3)
        QON_PARAM_STR(key)
        QON_PARAM_STR(value_arg)
        Z_PARAM_OPTIONAL
        QON_PARAM_LONG(lifetime)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    if (lifetime == 0) lifetime = qon::prop(self, qon::names::expiration).to_long();

    qon::Value value(value_arg);
    if (qon::prop(self, qon::names::encrypt).truthy() && value.truthy()) {
        qon::Value crypt = service(self, "crypt");
        value = qon::Value(text_of(qon::call(crypt, "encrypt", value)));
    }
    qon::Value k(key);
    std::string signed_value = text_of(qon::call(self, "salt", k, value));
    signed_value += '~';
    signed_value.append(value.sv());
    write_cookie(self, key, qon::Value(signed_value), lifetime).ret(return_value);
}

QON_METHOD(Qon_Cookies, remove) {
    zend_string* key;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(key)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value k(key);
    qon::remove(qon::Superglobal("_COOKIE").write(), k.z());
    write_cookie(ZEND_THIS, key, qon::Value(), -86400).ret(return_value);
}

QON_METHOD(Qon_Cookies, salt) {
    zval* name;
    zval* value;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_ZVAL(name)
        Z_PARAM_ZVAL(value)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    qon::Value salt = qon::prop(self, qon::names::salt);
    if (!salt.truthy()) qon::fail("A valid cookie salt is required.");
    qon::Value request = service(self, "request");
    std::string text = text_of(qon::call(request, "getUserAgent"));
    text += text_of(qon::Value(name));
    text += text_of(qon::Value(value));
    text += text_of(salt);
    qon::call_function("sha1", qon::Value(text)).ret(return_value);
}

QON_METHOD(Qon_Cookies, setcookie) {
    zend_string* name;
    zend_string* value = nullptr;
    zend_long expire;
    zend_string* path = nullptr;
    zend_string* domain = nullptr;
    bool secure, http_only;
    ZEND_PARSE_PARAMETERS_START(7, 7)
        QON_PARAM_STR(name)
        Z_PARAM_STR_OR_NULL(value)
        QON_PARAM_LONG(expire)
        Z_PARAM_STR_OR_NULL(path)
        Z_PARAM_STR_OR_NULL(domain)
        Z_PARAM_BOOL(secure)
        Z_PARAM_BOOL(http_only)
    ZEND_PARSE_PARAMETERS_END();
    auto text = [](zend_string* s) { return s ? qon::Value(s) : qon::Value(std::string_view()); };
    qon::call_function("setcookie", qon::Value(name), text(value), qon::Value(expire), text(path), text(domain),
                       qon::Value(secure), qon::Value(http_only))
        .ret(return_value);
}

namespace qon {

QON_CLASS(Cookies) {}

}  // namespace qon
