// Qon\Auth\Social\Facebook: the OAuth 2 authorization-code login of the
// provider "facebook".
#include "support/qon.h"
#include "facebook_arginfo.h"
#include "auth/social/adapter.h"

using qon::Value;
namespace social = qon::social;

namespace {

constexpr std::string_view dialog_host = "www.facebook.com";
constexpr std::string_view api_host = "graph.facebook.com";
// Handed to option() by prepareAuthParams() as the fallback for the "scope" setting. The two
// scopes are joined by a comma, not by a space.
constexpr std::string_view default_scope = "email,public_profile";
// The "fields" fallback for the /me request. The constructor's map names six of these: id, email,
// name, gender, link and birthday. A name dropped here is no longer asked for, so its mapped entry
// has nothing to read.
constexpr std::string_view default_fields = "id,name,email,gender,link,verified,first_name,last_name,birthday,locale,timezone";

}  // namespace

QON_METHOD(Qon_Auth_Social_Facebook, __construct) {
    social::construct(execute_data, "facebook",
                      social::field_map({{"socialId", "id"},
                                         {"email", "email"},
                                         {"name", "name"},
                                         {"sex", "gender"},
                                         {"socialPage", "link"},
                                         {"birthday", "birthday"}}));
}

QON_METHOD(Qon_Auth_Social_Facebook, getImage) {
    ZEND_PARSE_PARAMETERS_NONE();
    social::profile_url(ZEND_THIS, "id", "api", api_host, "/picture?type=large").ret(return_value);
}

// Makes two requests in order: the code from the callback is traded for an access token, then the
// token is used to read the profile. A missing code or a falsy token returns false before the
// profile is asked for.
QON_METHOD(Qon_Auth_Social_Facebook, authenticate) {
    ZEND_PARSE_PARAMETERS_NONE();
    zval* self = ZEND_THIS;
    zval* code = social::query_value("code");
    if (!code) RETURN_FALSE;
    Value exchange = Value::array(4);
    HashTable* ht = exchange.arr_for_write();
    qon::store(ht, "client_id", qon::prop(self, social::names.clientId));
    // OAuth 2 requires this to be identical to the redirect_uri of the login URL, so both methods
    // read the same property.
    qon::store(ht, "redirect_uri", qon::prop(self, social::names.redirectUri));
    qon::store(ht, "client_secret", qon::prop(self, social::names.clientSecret));
    qon::store(ht, "code", Value(code));
    Value token = social::code_for_token(self, 0, "api", api_host, "/oauth/access_token", exchange);
    if (!token.truthy()) RETURN_FALSE;

    Value query = Value::array(2);
    qon::store(query.arr_for_write(), "access_token", token);
    qon::store(query.arr_for_write(), "fields", social::option(self, "fields", Value(default_fields)));
    Value profile = social::send(self, 0, social::endpoint(self, "api", api_host, "/me"), query);
    RETURN_BOOL(social::keep_profile(self, profile, true));
}

// First half of the login: the user is sent to the dialog host with these parameters, and the
// provider calls back with the code that authenticate() reads.
QON_METHOD(Qon_Auth_Social_Facebook, prepareAuthParams) {
    ZEND_PARSE_PARAMETERS_NONE();
    zval* self = ZEND_THIS;
    Value params = Value::array(5);
    HashTable* ht = params.arr_for_write();
    qon::store(ht, "client_id", qon::prop(self, social::names.clientId));
    qon::store(ht, "redirect_uri", qon::prop(self, social::names.redirectUri));
    qon::store(ht, "response_type", Value("code"));
    qon::store(ht, "scope", social::option(self, "scope", Value(default_scope)));
    // new_state() is called for each login request, so the value is not shared between two calls.
    qon::store(ht, "state", Value(std::string_view(social::new_state(self))));
    social::auth_request(social::endpoint(self, "dialog", dialog_host, "/dialog/oauth"), params).ret(return_value);
}

namespace qon {

// Names the adapter's class entry as the parent, which the register function in the arginfo header
// takes as its argument.
QON_CLASS(Auth_Social_Facebook, extends(ce::Auth_Social_Adapter)) {}

}  // namespace qon
