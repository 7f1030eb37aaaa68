// What the social login adapters share beside their PHP API: the property
// names, the query encoding, the session-kept login state and the provider
// hosts.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "support/qon.h"

namespace qon::social {

// Property names of the adapters, interned in Qon\Auth\Social\Adapter's
// start-up step (which runs before the providers').
struct Names {
    zend_string* accessToken;
    zend_string* clientId;
    zend_string* clientSecret;
    zend_string* redirectUri;
    zend_string* provider;
    zend_string* socialFieldsMap;
    zend_string* userInfo;
    zend_string* responseType;
};
extern Names names;

// RFC 3986 percent-encoding: letters, digits, "-", ".", "_" and "~" stay,
// every other byte becomes "%" and two upper-case hexadecimal digits.
std::string encode(std::string_view text);

// A query string from an array: name=value pairs joined by "&", names and
// values encoded as above, nested arrays written as name[key]=value, null
// values skipped, booleans as 1 and 0 (what http_build_query writes).
std::string build_query(HashTable* params);

// A query string or form body parsed into a flat array of its pairs
// ("+" and %XX decoded; a later pair of a name replaces an earlier one).
Value parse_query(std::string_view text);

// The value of `name` in the request's query ($_GET), or nullptr.
zval* query_value(std::string_view name);

// 2 * bytes lower-case hexadecimal characters from the system's CSPRNG.
std::string random_hex(size_t bytes);

// Login state kept in $_SESSION between the request that sends the browser
// to the provider and the request the provider sends it back with: under
// "auth_social_<provider>_<what>".
void keep(const zval* self, std::string_view what, const Value& value);
// Reads the kept value and forgets it (each is good for one callback).
Value take(const zval* self, std::string_view what);

// A fresh OAuth 2 `state` for the login URL, kept for the callback.
std::string new_state(const zval* self);
// Whether the callback's "state" is the string kept for it (compared in
// constant time); the kept value is forgotten either way.
bool state_matches(const zval* self);

// "https://" (or the scheme given) and the host a provider uses for `role`:
// the option `<role>_host` when the configuration holds a string there,
// else the provider's published host.
std::string endpoint(const zval* self, std::string_view role, std::string_view fallback,
                     std::string_view path, std::string_view scheme = "https://");

// Adapter methods called by name.
Value option(const zval* self, std::string_view key, const Value& fallback);
Value send(const zval* self, zend_long method, std::string_view url, const Value& params, bool parse = true);
inline Value send(const zval* self, zend_long method, const std::string& url, const Value& params, bool parse = true) {
    return send(self, method, std::string_view(url), params, parse);
}

// Steps the providers share.

// A social field map: each pair is the adapter's field name and the key the
// provider's profile holds it under, in that order.
Value field_map(std::initializer_list<std::pair<std::string_view, std::string_view>> fields);

// What every provider's constructor (?$config = null) does: names the
// provider (the adapter's constructor looks its configuration up by that
// name), runs the adapter's constructor with the configuration given (an
// empty array when none) and sets the provider's field map. False (with the
// engine's exception thrown) when the parameters do not fit.
bool construct(zend_execute_data* execute_data, std::string_view provider, const Value& fields);

// The OAuth 2 access token. When none is held yet, the callback's code is
// exchanged for one (a request of `method` to the endpoint of role/host/path
// carrying `exchange`), only for the browser this login started in, and the
// "access_token" of the answer kept. Returns the token held afterwards; a
// falsy value when there is none.
Value code_for_token(zval* self, zend_long method, std::string_view role, std::string_view host,
                     std::string_view path, const Value& exchange);

// Keeps `profile` as the user information when it is an array holding the
// key the field map gives for "socialId"; whether it was kept. A map without
// "socialId" gives the undefined-index notice when `notice` is set.
bool keep_profile(zval* self, const Value& profile, bool notice);

// The endpoint of role/host (on "http://") followed by "/", the user field
// `field` and `suffix`; null when the user information lacks the field.
Value profile_url(zval* self, std::string_view field, std::string_view role, std::string_view host,
                  std::string_view suffix = {});

// What prepareAuthParams returns: ["auth_url" => url, "auth_params" => params].
Value auth_request(std::string_view url, const Value& params);

}  // namespace qon::social
