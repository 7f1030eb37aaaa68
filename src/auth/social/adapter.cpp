// Qon\Auth\Social\Adapter: the provider configuration, the login URL, the
// HTTP calls to the provider and the user information it returned, shared by
// every social login provider.
#include <ctime>

#include "support/qon.h"
#include "adapter_arginfo.h"
#include "auth/social/adapter.h"
extern "C" {
#include "ext/json/php_json.h"
#include "ext/random/php_random.h"
#include "ext/standard/php_string.h"
#include "ext/standard/url.h"
}

namespace qon::social {

// The class start-up step at the end fills these names before any method here reads a property
// through them.
Names names;

namespace {

// The final 1 asks for persistent memory, so the name outlives a single request and can be shared
// by all of them.
zend_string* interned(const char* name) { return zend_new_interned_string(zend_string_init(name, strlen(name), 1)); }

// libcurl's option numbers, as the curl extension's CURLOPT_* constants.
constexpr zend_long opt_url = 10002;
// curl_setopt is called by its PHP name with these numbers, so each must equal the constant it
// stands in for.
constexpr zend_long opt_post = 47;
constexpr zend_long opt_postfields = 10015;
// Unlike its neighbours this is an option of PHP's curl extension itself, not one that libcurl
// knows.
constexpr zend_long opt_returntransfer = 19913;
constexpr zend_long opt_ssl_verifypeer = 64;
constexpr zend_long opt_ssl_verifyhost = 81;
constexpr zend_long opt_connecttimeout = 78;
constexpr zend_long opt_timeout = 13;

// Time-outs of every provider call, in seconds; the options
// "connect_timeout" and "timeout" replace them.
constexpr zend_long default_connect_timeout = 5;
// libcurl counts the connection phase inside the total, so at most 10 of these 15 seconds remain
// after a connect that took the full 5.
constexpr zend_long default_timeout = 15;

// Walks the array depth first and adds one pair per scalar to out, with prefix holding the already
// encoded name of the enclosing array. ["a" => 1, "b" => ["x" => true]] becomes a=1&b%5Bx%5D=1:
// the call for "b" runs with the prefix "b".
void append_pairs(std::string& out, HashTable* ht, const std::string& prefix) {
    zend_string* skey;
    zend_ulong ikey;
    zval* val;
    ZEND_HASH_FOREACH_KEY_VAL(ht, ikey, skey, val) {
        ZVAL_DEREF(val);
        // Skipped entries leave no trace, not even an empty "name=", and an empty array likewise
        // adds nothing.
        if (Z_TYPE_P(val) == IS_NULL || Z_TYPE_P(val) == IS_OBJECT) continue;
        std::string key = skey ? std::string(ZSTR_VAL(skey), ZSTR_LEN(skey)) : std::to_string(ikey);
        std::string name = prefix.empty() ? encode(key) : prefix + "%5B" + encode(key) + "%5D";
        if (Z_TYPE_P(val) == IS_ARRAY) {
            // An array that holds itself is left out where it comes back,
            // as http_build_query does.
            HashTable* inner = Z_ARRVAL_P(val);
            // The mark is set only while an array is being walked, so the same array under two
            // sibling keys is written twice and only a true cycle is cut. The TRY forms leave
            // immutable arrays unmarked, as those cannot be written to.
            if (GC_IS_RECURSIVE(inner)) continue;
            GC_TRY_PROTECT_RECURSION(inner);
            append_pairs(out, inner, name);
            GC_TRY_UNPROTECT_RECURSION(inner);
            continue;
        }
        std::string text;
        if (Z_TYPE_P(val) == IS_TRUE) {
            text = "1";
        } else if (Z_TYPE_P(val) == IS_FALSE) {
            // Written out by hand because PHP's own string form of false is empty.
            text = "0";
        } else {
            Value s = Value(val).to_string();
            text = encode(s.sv());
        }
        // The separator depends on what out already holds, not on the position in this array, so
        // nested calls and skipped entries never cause a doubled or leading "&".
        if (!out.empty()) out += '&';
        out += name;
        out += '=';
        out += text;
    }
    ZEND_HASH_FOREACH_END();
}

// For the provider "demo" and what "state" the key is "auth_social_demo_state". The provider name
// in it keeps logins at two providers in one session apart, so the provider property must be set
// before any state is kept or taken.
Value session_key(const zval* self, std::string_view what) {
    Value provider = prop(self, names.provider).to_string();
    std::string key = "auth_social_";
    key += provider.sv();
    key += '_';
    key += what;
    return Value(std::string_view(key));
}

// Decides whether the constructor looks for the configuration in the container. An object that
// cannot be counted is treated as empty, while a scalar is not, so a scalar goes on to fail the
// check for required options.
bool counts_as_empty(const Value& config) {
    if (config.is_null()) return true;
    if (config.is_array()) return zend_hash_num_elements(config.arr()) == 0;
    if (config.is_object()) {
        if (!instanceof_function(Z_OBJCE_P(config.z()), zend_ce_countable)) return true;
        return call(config, "count").to_long() == 0;
    }
    return false;
}

// A configuration entry: from an array by key (a null entry is present),
// from an object with array access through offsetExists and offsetGet.
bool config_entry(const Value& config, std::string_view key, Value& out) {
    if (config.is_array()) {
        // The test is on the pointer and not on the value, which is why getOption gives null, not
        // its fallback, for an entry that is set to null.
        zval* z = find(config.arr(), key);
        if (!z) return false;
        out = Value(z);
        return true;
    }
    if (config.instance_of(zend_ce_arrayaccess)) {
        if (!call(config, "offsetExists", Value(key)).truthy()) return false;
        out = call(config, "offsetGet", Value(key));
        return true;
    }
    return false;
}

// An absolute URI ("scheme://..." or "//host/...") goes to the provider as
// it stands; only a relative one is completed by the URL service.
bool absolute_uri(const Value& uri) {
    // A value that is no string counts as relative and is handed to the URL service.
    if (!uri.is_string()) return false;
    std::string_view s = uri.sv();
    if (s.substr(0, 2) == "//") return true;
    size_t i = 0;
    while (i < s.size() && (isalnum(static_cast<unsigned char>(s[i])) || s[i] == '+' || s[i] == '-' || s[i] == '.')) i++;
    return i > 0 && isalpha(static_cast<unsigned char>(s[0])) && s.substr(i, 3) == "://";
}

}  // namespace

// Works on bytes, so a multi-byte UTF-8 character becomes several escapes. A space is byte 0x20
// and gives "%20", never "+".
std::string encode(std::string_view text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string build_query(HashTable* params) {
    std::string out;
    // The outermost array is marked here because append_pairs marks only the arrays it descends
    // into; without it a reference back to params would be written out once more.
    GC_TRY_PROTECT_RECURSION(params);
    append_pairs(out, params, "");
    GC_TRY_UNPROTECT_RECURSION(params);
    return out;
}

Value parse_query(std::string_view text) {
    Value result = Value::array();
    HashTable* ht = result.arr_for_write();
    size_t pos = 0;
    // With <= the loop may run once at the very end of the text, where find and substr are still
    // valid and give an empty pair. Setting pos to end + 1 then passes the size and ends it.
    while (pos <= text.size()) {
        size_t end = text.find('&', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view pair = text.substr(pos, end - pos);
        if (!pair.empty()) {
            size_t eq = pair.find('=');
            // Without "=" eq is npos, so the whole pair is the name and the value is empty:
            // "a=1&b&a=2" gives a => "2" and b => "".
            std::string name(pair.substr(0, eq));
            std::string value(eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1));
            // php_url_decode writes the shorter result over its input and returns the new length,
            // so the string has to be cut to it. Splitting comes first, so an encoded "&" or "="
            // stays part of its name or value.
            name.resize(php_url_decode(name.data(), name.size()));
            value.resize(php_url_decode(value.data(), value.size()));
            if (!name.empty()) store(ht, std::string_view(name), Value(std::string_view(value)));
        }
        pos = end + 1;
    }
    return result;
}

// The result points at the entry inside the request array, so the caller must not free it, and its
// type has to be checked: a query such as a[]=1 yields an array.
zval* query_value(std::string_view name) {
    Superglobal get("_GET");
    return find(get.read(), name);
}

std::string random_hex(size_t bytes) {
    static const char hex[] = "0123456789abcdef";
    unsigned char buffer[32];
    // A request for more than 32 bytes is cut to 32, so the result never exceeds 64 characters.
    if (bytes > sizeof buffer) bytes = sizeof buffer;
    // The engine's exception is already set at this point; Thrown only unwinds the C++ frames, so
    // no weaker value is ever returned.
    if (php_random_bytes_throw(buffer, bytes) == FAILURE) throw Thrown{};
    std::string out;
    for (size_t i = 0; i < bytes; i++) {
        // The high half of the byte comes first: 0x3f is written as "3f".
        out += hex[buffer[i] >> 4];
        out += hex[buffer[i] & 15];
    }
    return out;
}

// Storing under the same key replaces what an earlier login attempt at this provider left there.
void keep(const zval* self, std::string_view what, const Value& value) {
    Value key = session_key(self, what);
    Superglobal session("_SESSION");
    store(session.write(), key.z(), value);
}

Value take(const zval* self, std::string_view what) {
    Value key = session_key(self, what);
    Superglobal session("_SESSION");
    zval* z = find(session.read(), key.z());
    if (!z) return Value();
    // z points into the session array, so the value is taken over into kept before the entry it
    // belongs to is removed.
    Value kept(z);
    remove(session.write(), key.z());
    return kept;
}

// 16 random bytes give 32 characters. Each call overwrites the state kept before, so only the
// login URL built last in a session can complete.
std::string new_state(const zval* self) {
    std::string state = random_hex(16);
    keep(self, "state", Value(std::string_view(state)));
    return state;
}

bool state_matches(const zval* self) {
    // Taken before anything else is checked, so a callback with a wrong or missing state uses the
    // kept one up as well.
    Value kept = take(self, "state");
    zval* given = query_value("state");
    // The test for an empty kept value matters when no login was started: an empty "state" in the
    // query must not match it.
    if (!kept.is_string() || kept.sv().empty() || !given || Z_TYPE_P(given) != IS_STRING) return false;
    return zend_string_equals(kept.str(), Z_STR_P(given)) && php_safe_bcmp(kept.str(), Z_STR_P(given)) == 0;
}

// The role "api" reads the option "api_host". An option that is empty or not a string falls back
// to the given host. The path is appended as it is, so it has to bring its own leading slash.
std::string endpoint(const zval* self, std::string_view role, std::string_view fallback, std::string_view path,
                     std::string_view scheme) {
    std::string key(role);
    key += "_host";
    Value host = option(self, key, Value());
    std::string url(scheme);
    if (host.is_string() && !host.sv().empty()) {
        url += host.sv();
    } else {
        url += fallback;
    }
    url += path;
    return url;
}

Value option(const zval* self, std::string_view key, const Value& fallback) {
    return call(self, "getOption", Value(key), fallback);
}

// Leads to the adapter's protected call method: with parse set the result is the decoded JSON or
// null, otherwise the raw body.
Value send(const zval* self, zend_long method, std::string_view url, const Value& params, bool parse) {
    return call(self, "call", Value(method), Value(url), params, Value(parse));
}

Value field_map(std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
    Value map = Value::array(static_cast<uint32_t>(fields.size()));
    HashTable* ht = map.arr_for_write();
    for (const auto& [field, key] : fields) store(ht, field, Value(key));
    return map;
}

// The parameter has to be called execute_data, because the parsing macros and ZEND_THIS refer to
// it by that name.
bool construct(zend_execute_data* execute_data, std::string_view provider, const Value& fields) {
    zval* config = nullptr;
    ZEND_PARSE_PARAMETERS_START_EX(ZEND_PARSE_PARAMS_THROW, 0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(config)
    ZEND_PARSE_PARAMETERS_END_EX(return false);
    zval* self = ZEND_THIS;
    // Must precede the adapter's constructor, which uses this property as the key of the
    // provider's section in the container's configuration.
    set_prop(self, names.provider, Value(provider));
    call_constructor(ce::Auth_Social_Adapter, self, config ? Value(config) : Value::array());
    set_prop(self, names.socialFieldsMap, fields);
    return true;
}

// A token already held, whether from an earlier exchange or from setAccessToken, skips both the
// state check and the request. Since the check uses the state up, a failed exchange cannot be
// repeated within the same callback.
Value code_for_token(zval* self, zend_long method, std::string_view role, std::string_view host,
                     std::string_view path, const Value& exchange) {
    if (!prop(self, names.accessToken).truthy()) {
        // The code is exchanged only for the browser this login started in.
        if (!state_matches(self)) return Value();
        Value answer = send(self, method, endpoint(self, role, host, path), exchange);
        // An answer that is no array or has no "access_token" leaves the property as it was, so
        // the caller sees a falsy value.
        if (answer.is_array()) {
            if (zval* token = find(answer.arr(), "access_token")) set_prop(self, names.accessToken, Value(token));
        }
    }
    return prop(self, names.accessToken);
}

// The map is read for the provider's own key first: if "socialId" maps to "uid", the profile must
// hold "uid". A refused profile leaves the earlier user information untouched.
bool keep_profile(zval* self, const Value& profile, bool notice) {
    Value map = prop(self, names.socialFieldsMap);
    Value id_key;
    if (map.is_array()) {
        if (notice) {
            id_key = must_get(map.arr(), "socialId");
        } else if (zval* z = find(map.arr(), "socialId")) {
            id_key = Value(z);
        }
    }
    if (!profile.is_array() || !find(profile.arr(), id_key.z())) return false;
    set_prop(self, names.userInfo, profile);
    return true;
}

// The field goes through has and get and so through the field map. A value of 42 with the suffix
// "/photo" ends the URL in "/42/photo"; the value is not encoded.
Value profile_url(zval* self, std::string_view field, std::string_view role, std::string_view host,
                  std::string_view suffix) {
    if (!call(self, "has", Value(field)).truthy()) return Value();
    Value value = call(self, "get", Value(field)).to_string();
    std::string url = endpoint(self, role, host, "/", "http://");
    url += value.sv();
    url += suffix;
    return Value(std::string_view(url));
}

// getAuthUrl reads exactly these two keys, so they must change together.
Value auth_request(std::string_view url, const Value& params) {
    Value result = Value::array(2);
    store(result.arr_for_write(), "auth_url", Value(url));
    store(result.arr_for_write(), "auth_params", params);
    return result;
}

}  // namespace qon::social

using qon::Value;
namespace social = qon::social;

QON_METHOD(Qon_Auth_Social_Adapter, getAccessToken) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::prop(ZEND_THIS, social::names.accessToken).ret(return_value);
}

// With a token set here, code_for_token returns it without contacting the provider.
QON_METHOD(Qon_Auth_Social_Adapter, setAccessToken) {
    zval* token;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(token)
    ZEND_PARSE_PARAMETERS_END();
    qon::set_prop(Z_OBJ_P(ZEND_THIS), social::names.accessToken, token);
    qon::return_this(ZEND_THIS, return_value);
}

// Null until the provider's constructor has stored its name through construct.
QON_METHOD(Qon_Auth_Social_Adapter, getProvider) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::prop(ZEND_THIS, social::names.provider).ret(return_value);
}

QON_METHOD(Qon_Auth_Social_Adapter, getResponseType) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::prop(ZEND_THIS, social::names.responseType).ret(return_value);
}

// Settles the configuration first, then copies the three required entries into properties, and
// keeps the whole configuration as options only when all three are present.
QON_METHOD(Qon_Auth_Social_Adapter, __construct) {
    zval* arg = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(arg)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    Value config = arg ? Value(arg) : Value::array();
    Value di = qon::call_static(qon::ce::Di, "fetch");

    // When the container has no section for this provider, config stays what the caller passed,
    // and an empty one then fails at the end.
    if (social::counts_as_empty(config)) {
        Value auth = qon::call(qon::call(di, "get", Value("config")), "get", Value("auth"));
        Value provider = qon::prop(self, social::names.provider);
        if (auth.truthy() && qon::call(auth, "has", provider).truthy()) {
            config = qon::call(qon::call(auth, "get", provider), "toArray");
        }
    }

    Value id, secret, redirect;
    // An entry the configuration lacks leaves the property alone, so a default declared by a
    // subclass survives and counts in the check below.
    if (social::config_entry(config, "client_id", id)) qon::set_prop(self, social::names.clientId, id);
    if (social::config_entry(config, "client_secret", secret)) qon::set_prop(self, social::names.clientSecret, secret);
    if (social::config_entry(config, "redirect_uri", redirect)) {
        if (!social::absolute_uri(redirect) && qon::call(di, "has", Value("url")).truthy()) {
            redirect = qon::call(qon::call(di, "get", Value("url")), "href", redirect);
        }
        qon::set_prop(self, social::names.redirectUri, redirect);
    }

    // Tests the properties and not the configuration, and by truthiness, so an empty string or "0"
    // counts as missing.
    if (qon::prop(self, social::names.clientId).truthy() && qon::prop(self, social::names.clientSecret).truthy() &&
        qon::prop(self, social::names.redirectUri).truthy()) {
        qon::set_prop(self, qon::names::options, config);
        return;
    }
    qon::fail("Option `%s`, `%s`, `%s` are required", "client_id", "client_secret", "redirect_uri");
}

namespace {

// The field name the social field map gives for key, or key itself.
Value mapped_key(zval* self, zend_string* key) {
    // With "email" mapped to "mail", a lookup of "email" reads "mail" from the profile. Keys the
    // map does not name can still be used directly under the provider's own name.
    Value map = qon::prop(self, social::names.socialFieldsMap);
    if (map.is_array()) {
        if (zval* z = qon::find(map.arr(), qon::sv(key))) return Value(z).to_string();
    }
    return Value(key);
}

// The returned pointer lies inside the array that info holds, so the caller must keep info alive
// as long as it uses the pointer. Before a profile is kept the property is no array and the result
// is nullptr.
zval* user_field(zval* self, zend_string* key, Value& info) {
    Value mapped = mapped_key(self, key);
    info = qon::prop(self, social::names.userInfo);
    if (!info.is_array()) return nullptr;
    return qon::find(info.arr(), mapped.z());
}

}  // namespace

QON_METHOD(Qon_Auth_Social_Adapter, __call) {
    zend_string* name;
    zval* arguments = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        QON_PARAM_STR(name)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(arguments)
    ZEND_PARSE_PARAMETERS_END();
    std::string_view n = qon::sv(name);
    // Names without the "get" prefix give null instead of an undefined-method error.
    if (n.size() < 3 || n.substr(0, 3) != "get") return;
    std::string field(n.substr(3));
    // Only the first letter changes: getSocialId asks for "socialId".
    if (!field.empty()) field[0] = static_cast<char>(tolower(static_cast<unsigned char>(field[0])));
    Value key{std::string_view(field)};
    if (!qon::call(ZEND_THIS, "has", key).truthy()) return;
    Value fallback;
    if (arguments && Z_TYPE_P(arguments) == IS_ARRAY) {
        if (zval* first = zend_hash_index_find(Z_ARRVAL_P(arguments), 0)) fallback = Value(first);
    }
    qon::call(ZEND_THIS, "get", key, fallback).ret(return_value);
}

QON_METHOD(Qon_Auth_Social_Adapter, has) {
    zend_string* key;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(key)
    ZEND_PARSE_PARAMETERS_END();
    Value info;
    // A field the provider returned as null is still present, so this is true for it.
    RETURN_BOOL(user_field(ZEND_THIS, key, info) != nullptr);
}

QON_METHOD(Qon_Auth_Social_Adapter, get) {
    zend_string* key;
    zval* fallback = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        QON_PARAM_STR(key)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(fallback)
    ZEND_PARSE_PARAMETERS_END();
    Value info;
    // The fallback stands in only for an absent field; one that holds null is returned as null.
    if (zval* z = user_field(ZEND_THIS, key, info)) {
        Value(z).ret(return_value);
    } else if (fallback) {
        RETVAL_COPY_DEREF(fallback);
    }
}

QON_METHOD(Qon_Auth_Social_Adapter, getAuthUrl) {
    ZEND_PARSE_PARAMETERS_NONE();
    // Every provider declares it; the magic __call must not stand in for it.
    if (!qon::has_method(ZEND_THIS, "prepareAuthParams")) {
        qon::raise(qon::runtime_exception(), "Call to undefined method %s::%s()", ZSTR_VAL(Z_OBJCE_P(ZEND_THIS)->name),
                   "prepareauthparams");
    }
    Value prepared = qon::call(ZEND_THIS, "prepareAuthParams");
    Value url, params;
    if (prepared.is_array()) {
        url = qon::must_get(prepared.arr(), "auth_url");
        params = qon::must_get(prepared.arr(), "auth_params");
    } else {
        // Gives the same notices as reading both keys from a value that is no array; params then
        // stays null and ends in the type error below.
        qon::undefined_index("auth_url");
        qon::undefined_index("auth_params");
    }
    if (!params.is_array()) {
        qon::raise(zend_ce_type_error, "http_build_query(): Argument #1 ($data) must be of type array, %s given",
                   zend_zval_type_name(params.z()));
    }
    std::string result(url.to_string().sv());
    // Added unconditionally, so the provider's auth_url must come without a query of its own.
    result += '?';
    result += social::build_query(params.arr());
    RETURN_STRINGL(result.data(), result.size());
}

QON_METHOD(Qon_Auth_Social_Adapter, getOption) {
    zend_string* key;
    zval* fallback = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        QON_PARAM_STR(key)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(fallback)
    ZEND_PARSE_PARAMETERS_END();
    // Null until the constructor has accepted the configuration; up to then each lookup gives the
    // fallback.
    Value options = qon::prop(ZEND_THIS, qon::names::options);
    Value found;
    if (social::config_entry(options, qon::sv(key), found)) {
        std::move(found).ret(return_value);
    } else if (fallback) {
        RETVAL_COPY_DEREF(fallback);
    }
}

// Sends one request through PHP's curl functions. The HTTP status is not read, so an error answer
// with a JSON body is returned like any other and callers must look at its content.
QON_METHOD(Qon_Auth_Social_Adapter, call) {
    zend_long method;
    zend_string* url;
    HashTable* params = nullptr;
    bool parse = true;
    ZEND_PARSE_PARAMETERS_START(2, 4)
        QON_PARAM_LONG(method)
        QON_PARAM_STR(url)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY_HT(params)
        Z_PARAM_BOOL(parse)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    std::string query = params ? social::build_query(params) : std::string();

    Value handle = qon::call_function("curl_init");
    auto setopt = [&](zend_long option, const Value& value) {
        qon::call_function("curl_setopt", handle, Value(option), value);
    };
    std::string target(qon::sv(url));
    // 0 is the class constant GET; any other number is sent as a POST.
    if (method != 0) {
        setopt(social::opt_url, Value(std::string_view(target)));
        setopt(social::opt_post, Value(static_cast<zend_long>(1)));
        // Passed as a string, so curl sends a URL-encoded form; an array would turn the body into
        // multipart/form-data.
        setopt(social::opt_postfields, Value(std::string_view(query)));
    } else {
        target += '?';
        target += query;
        setopt(social::opt_url, Value(std::string_view(target)));
    }
    // Without it curl_exec would print the body to the output and return only true.
    setopt(social::opt_returntransfer, Value(true));
    setopt(social::opt_ssl_verifypeer, Value(true));
    // 2 makes libcurl require that the certificate names the host being contacted.
    setopt(social::opt_ssl_verifyhost, Value(static_cast<zend_long>(2)));
    // A provider that does not answer must not hold the request forever.
    Value connect = social::option(self, "connect_timeout", Value(social::default_connect_timeout));
    // These options go through getOption like any other and are converted to integers, so "20"
    // works; 0 switches libcurl's overall limit off.
    Value total = social::option(self, "timeout", Value(social::default_timeout));
    setopt(social::opt_connecttimeout, Value(connect.to_long()));
    setopt(social::opt_timeout, Value(total.to_long()));
    Value body = qon::call_function("curl_exec", handle);
    qon::call_function("curl_close", handle);

    // The caller gets curl_exec's result unchanged, which is false when the transfer failed.
    if (!parse) {
        std::move(body).ret(return_value);
        return;
    }
    // A failed transfer (false) and an empty body both end as null.
    if (!body.is_string() || body.sv().empty()) return;
    zval decoded;
    // Gives the zval a defined value, so destroying it is valid when decoding fails early.
    ZVAL_NULL(&decoded);
    if (php_json_decode_ex(&decoded, const_cast<char*>(body.sv().data()), body.sv().size(), PHP_JSON_OBJECT_AS_ARRAY, 512) == FAILURE) {
        zval_ptr_dtor(&decoded);
        return;
    }
    // Moves the decoded value into the return slot without adding a reference, so decoded must not
    // be destroyed afterwards.
    RETVAL_COPY_VALUE(&decoded);
}

namespace qon {

QON_CLASS(Auth_Social_Adapter, ce::Auth_Social_SocialInterface) {
    using social::interned;
    // The initialiser is positional: the order must follow the fields of Names, or properties
    // would be read under each other's names without a compile error.
    social::names = social::Names{interned("accessToken"), interned("clientId"),        interned("clientSecret"),
                                  interned("redirectUri"), interned("provider"),        interned("socialFieldsMap"),
                                  interned("userInfo"),    interned("responseType")};
    array_initialiser(ce::Auth_Social_Adapter, {"socialFieldsMap"});
}

}  // namespace qon
