// Qon\Auth\Social\Google: the OAuth 2 authorization-code login of the
// provider "google".
#include "support/qon.h"
#include "google_arginfo.h"
#include "auth/social/adapter.h"
extern "C" {
#include "ext/date/php_date.h"
#include "ext/standard/php_string.h"
}

using qon::Value;
namespace social = qon::social;

namespace {

constexpr std::string_view account_host = "accounts.google.com";
constexpr std::string_view api_host = "www.googleapis.com";

// The two scopes on the API host, joined by a space.
std::string default_scope(const zval* self) {
    return social::endpoint(self, "api", api_host, "/auth/userinfo.email") + " " +
           social::endpoint(self, "api", api_host, "/auth/userinfo.profile");
}

}  // namespace

QON_METHOD(Qon_Auth_Social_Google, __construct) {
    social::construct(execute_data, "google",
                      social::field_map({{"socialId", "id"},
                                         {"email", "email"},
                                         {"name", "name"},
                                         {"sex", "gender"},
                                         {"socialPage", "link"},
                                         {"image", "picture"}}));
}

// The birthday as day.month.year; a year given as 0000 (the provider's
// "year not shared") becomes the current year, in the stored profile too.
QON_METHOD(Qon_Auth_Social_Google, getBirthday) {
    ZEND_PARSE_PARAMETERS_NONE();
    zval* self = ZEND_THIS;
    if (!qon::call(self, "has", Value("birthday")).truthy()) return;
    zend_string* year = php_format_date(const_cast<char*>("Y"), 1, time(nullptr), 1);
    Value current = Value::adopt_str(year);

    HashTable* info = qon::prop_array_for_write(Z_OBJ_P(self), social::names.userInfo);
    zval* stored = qon::find(info, "birthday");
    Value rewritten;
    if (stored && Z_TYPE_P(stored) == IS_STRING) {
        rewritten = Value::adopt_str(php_str_to_str(Z_STRVAL_P(stored), Z_STRLEN_P(stored), "0000", 4,
                                                    Z_STRVAL_P(current.z()), Z_STRLEN_P(current.z())));
    } else {
        php_error_docref(nullptr, E_WARNING, "Invalid arguments supplied for str_replace()");
        qon::check();
    }
    info = qon::prop_array_for_write(Z_OBJ_P(self), social::names.userInfo);
    qon::store(info, "birthday", rewritten);

    // strtotime() fills what the text leaves out from the current time; the
    // engine's plain parser does not, so the function is called.
    zend_long ts = 0;
    if (rewritten.is_string()) {
        Value parsed = qon::call_function("strtotime", rewritten);
        if (parsed.is_long()) ts = parsed.lval();
    }
    RETURN_STR(php_format_date(const_cast<char*>("d.m.Y"), 5, ts, 1));
}

QON_METHOD(Qon_Auth_Social_Google, authenticate) {
    ZEND_PARSE_PARAMETERS_NONE();
    zval* self = ZEND_THIS;
    zval* code = social::query_value("code");
    if (!code) RETURN_FALSE;
    Value exchange = Value::array(5);
    HashTable* ht = exchange.arr_for_write();
    qon::store(ht, "client_id", qon::prop(self, social::names.clientId));
    qon::store(ht, "client_secret", qon::prop(self, social::names.clientSecret));
    qon::store(ht, "redirect_uri", qon::prop(self, social::names.redirectUri));
    qon::store(ht, "grant_type", Value("authorization_code"));
    qon::store(ht, "code", Value(code));
    Value token = social::code_for_token(self, 1, "account", account_host, "/o/oauth2/token", exchange);
    if (!token.truthy()) RETURN_FALSE;

    // The profile request carries the access token alone: the client secret
    // and the code stay out of a URL that servers and proxies log.
    Value query = Value::array(1);
    qon::store(query.arr_for_write(), "access_token", token);
    Value profile = social::send(self, 0, social::endpoint(self, "api", api_host, "/oauth2/v1/userinfo"), query);
    RETURN_BOOL(social::keep_profile(self, profile, false));
}

QON_METHOD(Qon_Auth_Social_Google, prepareAuthParams) {
    ZEND_PARSE_PARAMETERS_NONE();
    zval* self = ZEND_THIS;
    std::string url = social::endpoint(self, "account", account_host, "/o/oauth2/auth");
    Value params = Value::array(5);
    HashTable* ht = params.arr_for_write();
    qon::store(ht, "redirect_uri", qon::prop(self, social::names.redirectUri));
    qon::store(ht, "response_type", Value("code"));
    qon::store(ht, "client_id", qon::prop(self, social::names.clientId));
    qon::store(ht, "scope", social::option(self, "scope", Value(std::string_view(default_scope(self)))));
    qon::store(ht, "state", Value(std::string_view(social::new_state(self))));
    social::auth_request(url, params).ret(return_value);
}

namespace qon {

QON_CLASS(Auth_Social_Google, extends(ce::Auth_Social_Adapter)) {}

}  // namespace qon
