// Qon\Auth\Social\Twitter: the three-legged OAuth 1.0a login of the
// provider "twitter", every request signed with HMAC-SHA1 (RFC 5849).
//
// The temporary credentials issued for the login URL are kept in the
// session: the callback must bring back the same token, and the token
// credentials request is signed with its secret.
#include <algorithm>
#include <ctime>
#include <utility>
#include <vector>

#include "support/qon.h"
#include "twitter_arginfo.h"
#include "auth/social/adapter.h"
extern "C" {
#include "ext/standard/base64.h"
#include "ext/standard/php_string.h"
#include "ext/standard/sha1.h"
}

using qon::Value;
namespace social = qon::social;

namespace {

// Serves the signed requests and also the login page the user is sent to; the other host is used
// only for the public profile page.
constexpr std::string_view api_host = "api.twitter.com";
constexpr std::string_view site_host = "twitter.com";

std::string api(const zval* self, std::string_view path) { return social::endpoint(self, "api", api_host, path); }

// HMAC-SHA1 (RFC 2104) of text under key, base64-encoded.
std::string hmac_sha1_base64(std::string_view key, std::string_view text) {
    // Zero-filled, so a key shorter than 64 bytes is already padded as HMAC demands.
    unsigned char block[64] = {0};
    // A longer key is replaced by its 20-byte SHA-1 digest, which leaves 44 zero bytes behind it.
    // A key of exactly 64 bytes is copied as it is.
    if (key.size() > sizeof block) {
        PHP_SHA1_CTX ctx;
        PHP_SHA1Init(&ctx);
        PHP_SHA1Update(&ctx, reinterpret_cast<const unsigned char*>(key.data()), key.size());
        PHP_SHA1Final(block, &ctx);
    } else {
        memcpy(block, key.data(), key.size());
    }
    unsigned char inner_pad[64], outer_pad[64], inner[20], digest[20];
    // A padding byte of zero becomes 0x36 in the inner pad and 0x5c in the outer one.
    for (int i = 0; i < 64; i++) {
        inner_pad[i] = block[i] ^ 0x36;
        outer_pad[i] = block[i] ^ 0x5c;
    }
    PHP_SHA1_CTX ctx;
    PHP_SHA1Init(&ctx);
    PHP_SHA1Update(&ctx, inner_pad, 64);
    PHP_SHA1Update(&ctx, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    PHP_SHA1Final(inner, &ctx);
    // The context is finished after the inner hash and must be initialised again before the outer
    // one, which covers the outer pad followed by the 20 inner bytes.
    PHP_SHA1Init(&ctx);
    PHP_SHA1Update(&ctx, outer_pad, 64);
    PHP_SHA1Update(&ctx, inner, 20);
    PHP_SHA1Final(digest, &ctx);
    // The raw 20 bytes are encoded, not their hex form, which gives 28 characters. The engine's
    // string is copied and then released here.
    zend_string* encoded = php_base64_encode(digest, sizeof digest);
    std::string out(ZSTR_VAL(encoded), ZSTR_LEN(encoded));
    zend_string_release(encoded);
    return out;
}

// A string entry of an array value, or "" (with the notice for a missing
// index when the value is an array, as reading $a['k'] would).
Value entry(const Value& from, std::string_view key) {
    if (!from.is_array()) {
        qon::undefined_index(key);
        return Value();
    }
    return qon::must_get(from.arr(), key);
}

// Both overloads leave out the type argument, so the signature is made for GET and holds only for
// a request sent that way to the same URL.
Value sign(zval* self, std::string_view url, const Value& params, const Value& token_secret) {
    return qon::call(self, "prepareUrlParams", Value(url), params, token_secret);
}
// For the step before a token exists: without a token secret the signing key ends in a bare "&".
Value sign(zval* self, const std::string& url, const Value& params) {
    return qon::call(self, "prepareUrlParams", Value(std::string_view(url)), params);
}

}  // namespace

// The map has no page or picture entry, because getSocialPage() and getImage() work from
// screen_name and profile_image_url instead.
QON_METHOD(Qon_Auth_Social_Twitter, __construct) {
    bool built = social::construct(
        execute_data, "twitter",
        social::field_map(
            {{"socialId", "id"}, {"email", "email"}, {"name", "name"}, {"sex", "sex"}, {"birthday", "bdate"}}));
    // Set only when construct() returned true.
    if (built) qon::set_prop(ZEND_THIS, social::names.responseType, Value("oauth_token"));
}

QON_METHOD(Qon_Auth_Social_Twitter, getSocialPage) {
    ZEND_PARSE_PARAMETERS_NONE();
    social::profile_url(ZEND_THIS, "screen_name", "site", site_host).ret(return_value);
}

// The picture URL without "_normal": the provider's full-size picture.
QON_METHOD(Qon_Auth_Social_Twitter, getImage) {
    ZEND_PARSE_PARAMETERS_NONE();
    zval* self = ZEND_THIS;
    // Returns null when the profile has no picture, since the return value is left untouched.
    if (!qon::call(self, "has", Value("profile_image_url")).truthy()) return;
    Value picture = qon::call(self, "get", Value("profile_image_url"));
    // A value that is not a string gives two warnings and an empty string. A user error handler
    // may turn a warning into an exception, so check() follows each one.
    if (!picture.is_string()) {
        php_error_docref(nullptr, E_WARNING, "Invalid arguments supplied for explode()");
        qon::check();
        php_error_docref(nullptr, E_WARNING, "Invalid arguments supplied for fast_join()");
        qon::check();
        RETURN_EMPTY_STRING();
    }
    // Every occurrence is removed: "a_normal.png" becomes "a.png".
    RETURN_STR(php_str_to_str(picture.sv().data(), picture.sv().size(), "_normal", 7, "", 0));
}

// Second half of the login. The callback's token and verifier are exchanged for token credentials,
// which are kept in the accessToken property and then used to sign the profile request.
QON_METHOD(Qon_Auth_Social_Twitter, authenticate) {
    ZEND_PARSE_PARAMETERS_NONE();
    zval* self = ZEND_THIS;
    zval* token = social::query_value("oauth_token");
    zval* verifier = social::query_value("oauth_verifier");
    // Both are required even when an access token is already stored and no exchange will follow.
    if (!token || !verifier) RETURN_FALSE;
    Value params = Value::array(2);
    qon::store(params.arr_for_write(), "oauth_token", Value(token));
    qon::store(params.arr_for_write(), "oauth_verifier", Value(verifier));

    // With credentials already in place the exchange is skipped and only the profile is fetched.
    if (!qon::prop(self, social::names.accessToken).truthy()) {
        // Only the token issued to this browser's login is exchanged, signed
        // with the secret that came with it.
        Value issued = social::take(self, "request_token");
        // If prepareAuthParams() stored nothing, both pointers are null and the test below ends
        // the login.
        zval* issued_token = issued.is_array() ? qon::find(issued.arr(), "oauth_token") : nullptr;
        zval* issued_secret = issued.is_array() ? qon::find(issued.arr(), "oauth_token_secret") : nullptr;
        // The type tests must come before Z_STR_P, which is valid only on strings; a query such as
        // oauth_token[]=x delivers an array.
        if (!issued_token || !issued_secret || Z_TYPE_P(issued_token) != IS_STRING ||
            Z_TYPE_P(issued_secret) != IS_STRING || Z_TYPE_P(token) != IS_STRING ||
            !zend_string_equals(Z_STR_P(issued_token), Z_STR_P(token)) ||
            php_safe_bcmp(Z_STR_P(issued_token), Z_STR_P(token)) != 0) {
            RETURN_FALSE;
        }
        std::string url = api(self, "/oauth/access_token");
        // The token in params replaces the empty default inside prepareUrlParams(), while its
        // secret goes only into the signing key and is never a request parameter.
        Value signed_params = sign(self, url, params, Value(issued_secret));
        Value body = social::send(self, 0, url, signed_params, false);
        // The reply is form-encoded, like a query string. A body that is not a string is parsed as
        // empty, which fails the key tests below.
        Value answer = social::parse_query(body.is_string() ? body.sv() : std::string_view());
        HashTable* ht = answer.arr();
        // All three keys must be there. Otherwise accessToken stays falsy and the method returns
        // false a few lines down.
        if (zend_hash_num_elements(ht) > 0 && qon::has_key(ht, "oauth_token") && qon::has_key(ht, "oauth_token_secret") &&
            qon::has_key(ht, "screen_name")) {
            Value credentials = Value::array(3);
            for (const char* key : {"oauth_token", "oauth_token_secret", "screen_name"}) {
                qon::store(credentials.arr_for_write(), key, Value(qon::find(ht, key)));
            }
            qon::set_prop(self, social::names.accessToken, credentials);
        }
    }
    // Read back from the property, so that new and previously stored credentials take the same
    // path.
    Value credentials = qon::prop(self, social::names.accessToken);
    if (!credentials.truthy()) RETURN_FALSE;

    Value query = Value::array(3);
    qon::store(query.arr_for_write(), "oauth_token", entry(credentials, "oauth_token"));
    qon::store(query.arr_for_write(), "screen_name", entry(credentials, "screen_name"));
    // A string, because boolean false would turn into an empty string when the parameters are
    // converted for signing.
    qon::store(query.arr_for_write(), "include_entities", Value("false"));
    std::string url = api(self, "/1.1/users/show.json");
    Value secret = entry(credentials, "oauth_token_secret").to_string();
    Value profile = social::send(self, 0, url, sign(self, url, query, secret));
    // An answer without an id, such as an error object, leaves the stored userInfo as it was.
    if (profile.is_array() && qon::has_key(profile.arr(), "id")) {
        qon::set_prop(self, social::names.userInfo, profile);
        RETURN_TRUE;
    }
    RETURN_FALSE;
}

// First half of the login: obtains temporary credentials with a signed request, stores them for
// authenticate(), and builds the login URL from the token alone.
QON_METHOD(Qon_Auth_Social_Twitter, prepareAuthParams) {
    ZEND_PARSE_PARAMETERS_NONE();
    zval* self = ZEND_THIS;
    Value params = Value::array(1);
    qon::store(params.arr_for_write(), "oauth_callback", qon::prop(self, social::names.redirectUri));
    std::string url = api(self, "/oauth/request_token");
    Value body = social::send(self, 0, url, sign(self, url, params), false);
    Value answer = social::parse_query(body.is_string() ? body.sv() : std::string_view());
    zval* token = qon::find(answer.arr(), "oauth_token");
    zval* secret = qon::find(answer.arr(), "oauth_token_secret");
    // Stored only as a complete pair, as authenticate() needs the token for comparison and the
    // secret for signing.
    if (token && secret) {
        Value issued = Value::array(2);
        qon::store(issued.arr_for_write(), "oauth_token", Value(token));
        qon::store(issued.arr_for_write(), "oauth_token_secret", Value(secret));
        social::keep(self, "request_token", issued);
    }
    Value auth_params = Value::array(1);
    qon::store(auth_params.arr_for_write(), "oauth_token", token ? Value(token) : Value());
    social::auth_request(api(self, "/oauth/authenticate"), auth_params).ret(return_value);
}

// Signs one request (RFC 5849, HMAC-SHA1) and returns its parameters, sorted,
// with "oauth_signature" last.  oauthToken is the token secret of the key;
// the request's own token comes in params as "oauth_token".  Values are
// returned unencoded: call() encodes them once.
QON_METHOD(Qon_Auth_Social_Twitter, prepareUrlParams) {
    zend_string* url;
    zval* params = nullptr;
    zend_string* token_secret = nullptr;
    zend_string* type = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 4)
        QON_PARAM_STR(url)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(params)
        QON_PARAM_STR(token_secret)
        QON_PARAM_STR(type)
    ZEND_PARSE_PARAMETERS_END();
    // Leaving params out is accepted, but an explicit null is not an array and is rejected.
    if (params && Z_TYPE_P(params) != IS_ARRAY) {
        qon::bad_argument_type(2, "must be of type array, %s given", zend_zval_type_name(params));
    }
    zval* self = ZEND_THIS;
    Value merged = Value::array(8);
    HashTable* ht = merged.arr_for_write();
    // The protocol parameters go in first so that entries of params with the same name replace
    // them.
    qon::store(ht, "oauth_consumer_key", qon::prop(self, social::names.clientId));
    qon::store(ht, "oauth_nonce", Value(std::string_view(social::random_hex(16))));
    qon::store(ht, "oauth_signature_method", Value("HMAC-SHA1"));
    qon::store(ht, "oauth_timestamp", Value(static_cast<zend_long>(time(nullptr))));
    // Stays empty when the caller passes no token, as in prepareAuthParams(), and is then signed
    // and returned empty.
    qon::store(ht, "oauth_token", Value(""));
    qon::store(ht, "oauth_version", Value("1.0"));
    if (params) {
        zend_string* skey;
        zval* val;
        ZEND_HASH_FOREACH_STR_KEY_VAL(Z_ARRVAL_P(params), skey, val) {
            if (skey) {
                qon::store(ht, qon::sv(skey), Value(val));
            } else {
                // Entries with integer keys are appended under the next free index, so they cannot
                // overwrite one another.
                qon::append(ht, Value(val));
            }
        }
        ZEND_HASH_FOREACH_END();
    }

    // Normalised parameters: encoded names and values, sorted by name, then
    // by value.
    std::vector<std::pair<std::string, std::string>> pairs;
    // Runs parallel to pairs: index i is the same parameter, encoded in pairs for signing and
    // unencoded here for the result.
    std::vector<std::pair<Value, Value>> raw;
    zend_string* skey;
    zend_ulong ikey;
    zval* val;
    ZEND_HASH_FOREACH_KEY_VAL(ht, ikey, skey, val) {
        ZVAL_DEREF(val);
        // Nulls are left out of both lists, so the signature never covers a parameter that is not
        // returned.
        if (Z_TYPE_P(val) == IS_NULL) continue;
        Value key = skey ? Value(skey) : Value(static_cast<zend_long>(ikey));
        Value text = Value(val).to_string();
        // The conversion to a string can run user code and throw, so this is checked before the
        // text is used.
        qon::check();
        pairs.emplace_back(social::encode(key.to_string().sv()), social::encode(text.sv()));
        raw.emplace_back(key, text);
    }
    ZEND_HASH_FOREACH_END();
    // Indexes are sorted instead of the pairs, which keeps both lists aligned. With b=1 and a=2
    // the order becomes 1, 0 and the text "a=2&b=1".
    std::vector<size_t> order(pairs.size());
    for (size_t i = 0; i < order.size(); i++) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return pairs[a] < pairs[b]; });
    std::string normalised;
    for (size_t i : order) {
        if (!normalised.empty()) normalised += '&';
        normalised += pairs[i].first + "=" + pairs[i].second;
    }
    std::string base(type ? qon::sv(type) : std::string_view("GET"));
    base += '&';
    base += social::encode(qon::sv(url));
    base += '&';
    // Encoded a second time, as the RFC requires: a space in a value is %20 in the pair and %2520
    // here.
    base += social::encode(normalised);
    Value secret = qon::prop(self, social::names.clientSecret).to_string();
    // The "&" stays even without a token secret, so a client secret of "abc" gives the key "abc&".
    std::string key = social::encode(secret.sv()) + "&" + social::encode(token_secret ? qon::sv(token_secret) : "");

    Value result = Value::array(static_cast<uint32_t>(order.size() + 1));
    HashTable* out = result.arr_for_write();
    // Stored in sorted order with the original keys and values, since encoded ones would be
    // encoded twice on sending.
    for (size_t i : order) qon::store(out, raw[i].first.z(), raw[i].second);
    qon::store(out, "oauth_signature", Value(std::string_view(hmac_sha1_base64(key, base))));
    std::move(result).ret(return_value);
}

namespace qon {

// The parent supplies what this class calls but does not define, such as has() and get().
QON_CLASS(Auth_Social_Twitter, extends(ce::Auth_Social_Adapter)) {}

}  // namespace qon
