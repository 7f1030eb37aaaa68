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
constexpr std::string_view default_scope = "email,public_profile";
constexpr std::string_view default_fields = "id,name,email,gender,link,verified,first_name,last_name,birthday,locale,timezone";

Value field_map() {
    Value map = Value::array(6);
    HashTable* ht = map.arr_for_write();
    qon::store(ht, "socialId", Value("id"));
    qon::store(ht, "email", Value("email"));
    qon::store(ht, "name", Value("name"));
    qon::store(ht, "sex", Value("gender"));
    qon::store(ht, "socialPage", Value("link"));
    qon::store(ht, "birthday", Value("birthday"));
    return map;
}

}  // namespace

QON_METHOD(Qon_Auth_Social_Facebook, __construct) {
    zval* config = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(config)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    qon::set_prop(self, social::names.provider, Value("facebook"));
    qon::call_constructor(qon::ce::Auth_Social_Adapter, self, config ? Value(config) : Value::array());
    qon::set_prop(self, social::names.socialFieldsMap, field_map());
}

QON_METHOD(Qon_Auth_Social_Facebook, getImage) {
    ZEND_PARSE_PARAMETERS_NONE();
    zval* self = ZEND_THIS;
    if (!qon::call(self, "has", Value("id")).truthy()) return;
    Value id = qon::call(self, "get", Value("id")).to_string();
    std::string url = social::endpoint(self, "api", api_host, "/", "http://");
    url += id.sv();
    url += "/picture?type=large";
    RETURN_STRINGL(url.data(), url.size());
}

QON_METHOD(Qon_Auth_Social_Facebook, authenticate) {
    ZEND_PARSE_PARAMETERS_NONE();
    zval* self = ZEND_THIS;
    zval* code = social::query_value("code");
    if (!code) RETURN_FALSE;
    Value exchange = Value::array(4);
    HashTable* ht = exchange.arr_for_write();
    qon::store(ht, "client_id", qon::prop(self, social::names.clientId));
    qon::store(ht, "redirect_uri", qon::prop(self, social::names.redirectUri));
    qon::store(ht, "client_secret", qon::prop(self, social::names.clientSecret));
    qon::store(ht, "code", Value(code));

    if (!qon::prop(self, social::names.accessToken).truthy()) {
        // The code is exchanged only for the browser this login started in.
        if (!social::state_matches(self)) RETURN_FALSE;
        Value answer = social::send(self, 0, social::endpoint(self, "api", api_host, "/oauth/access_token"), exchange);
        if (answer.is_array()) {
            if (zval* token = qon::find(answer.arr(), "access_token")) {
                qon::set_prop(self, social::names.accessToken, Value(token));
            }
        }
    }
    Value token = qon::prop(self, social::names.accessToken);
    if (!token.truthy()) RETURN_FALSE;

    Value query = Value::array(2);
    qon::store(query.arr_for_write(), "access_token", token);
    qon::store(query.arr_for_write(), "fields", social::option(self, "fields", Value(default_fields)));
    Value profile = social::send(self, 0, social::endpoint(self, "api", api_host, "/me"), query);
    Value map = qon::prop(self, social::names.socialFieldsMap);
    Value id_key = map.is_array() ? qon::must_get(map.arr(), "socialId") : Value();
    if (profile.is_array() && qon::find(profile.arr(), id_key.z())) {
        qon::set_prop(self, social::names.userInfo, profile);
        RETURN_TRUE;
    }
    RETURN_FALSE;
}

QON_METHOD(Qon_Auth_Social_Facebook, prepareAuthParams) {
    ZEND_PARSE_PARAMETERS_NONE();
    zval* self = ZEND_THIS;
    Value params = Value::array(5);
    HashTable* ht = params.arr_for_write();
    qon::store(ht, "client_id", qon::prop(self, social::names.clientId));
    qon::store(ht, "redirect_uri", qon::prop(self, social::names.redirectUri));
    qon::store(ht, "response_type", Value("code"));
    qon::store(ht, "scope", social::option(self, "scope", Value(default_scope)));
    qon::store(ht, "state", Value(std::string_view(social::new_state(self))));
    Value result = Value::array(2);
    qon::store(result.arr_for_write(), "auth_url", Value(std::string_view(social::endpoint(self, "dialog", dialog_host, "/dialog/oauth"))));
    qon::store(result.arr_for_write(), "auth_params", params);
    std::move(result).ret(return_value);
}

namespace qon {

QON_CLASS(Auth_Social_Facebook, extends(ce::Auth_Social_Adapter)) {}

}  // namespace qon
