// Qon\Mvc\Url: builds local URLs (base URI + path + query string) and
// static resource URLs (static URI + path).
//
// get() reads the base URI through getBaseUri(), and rel()/getStatic() go
// through get()/href() by name, so a subclass overriding them changes every
// URL built.  Where the base URI ends with "/" and the path begins with
// "/", the two are joined with exactly one slash: "/" and "/post/list" give
// "/post/list", never "//post/list", which a browser would read as a host.
#include "support/qon.h"
#include "url_arginfo.h"

namespace {

constexpr zend_long url_scheme = 0;  // PHP_URL_SCHEME
constexpr zend_long url_host = 1;    // PHP_URL_HOST

// A value as text, as PHP's string conversion gives it (raising what that
// conversion raises for arrays and objects without a string form).
std::string text_of(const qon::Value& value) {
    if (value.is_string()) return std::string(value.sv());
    zend_string* s = zval_try_get_string(const_cast<zval*>(value.z()));
    qon::check();
    if (!s) throw qon::Thrown{};
    std::string out(ZSTR_VAL(s), ZSTR_LEN(s));
    zend_string_release(s);
    return out;
}

// The base URI followed by the path, with one slash where both give one
// (an empty base counts as giving one, so the path's own slashes cannot
// make the result name a host).
std::string join(std::string base, std::string_view path) {
    if ((base.empty() || base.back() == '/') && !path.empty() && path.front() == '/') {
        while (!base.empty() && base.back() == '/') base.pop_back();
        while (!path.empty() && path.front() == '/') path.remove_prefix(1);
        base += '/';
    }
    base.append(path);
    return base;
}

// An entry of $_GET, or nullptr when $_GET has none (or is no array).
zval* query_entry(std::string_view key) {
    zval* get = zend_hash_str_find_ind(&EG(symbol_table), "_GET", sizeof("_GET") - 1);
    if (get) ZVAL_DEREF(get);
    if (!get || Z_TYPE_P(get) != IS_ARRAY) return nullptr;
    return qon::find(Z_ARRVAL_P(get), key);
}

// True when parse_url gives a non-empty component.
bool has_component(const qon::Value& uri, zend_long component) {
    return qon::call_function("parse_url", uri, qon::Value(component)).truthy();
}

}  // namespace

QON_METHOD(Qon_Mvc_Url, getBaseUri) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::prop(Z_OBJ_P(ZEND_THIS), qon::names::baseUri).ret(return_value);
}

QON_METHOD(Qon_Mvc_Url, setBaseUri) {
    zval* base;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(base)
    ZEND_PARSE_PARAMETERS_END();
    qon::set_prop(Z_OBJ_P(ZEND_THIS), qon::names::baseUri, base);
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Mvc_Url, getStaticUri) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::prop(Z_OBJ_P(ZEND_THIS), qon::names::staticUri).ret(return_value);
}

QON_METHOD(Qon_Mvc_Url, setStaticUri) {
    zval* uri;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(uri)
    ZEND_PARSE_PARAMETERS_END();
    qon::set_prop(Z_OBJ_P(ZEND_THIS), qon::names::staticUri, uri);
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Mvc_Url, href) {
    zend_string* uri = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_STR_OR_NULL(uri)
    ZEND_PARSE_PARAMETERS_END();
    std::string out = text_of(qon::prop(Z_OBJ_P(ZEND_THIS), qon::names::staticUri));
    while (!out.empty() && out.back() == '/') out.pop_back();
    std::string_view path = uri ? qon::sv(uri) : std::string_view();
    if (path.empty() || path.front() != '/') out += '/';
    out.append(path);
    RETURN_STRINGL(out.data(), out.size());
}

QON_METHOD(Qon_Mvc_Url, getStatic) {
    zend_string* uri = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_STR_OR_NULL(uri)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value arg = uri ? qon::Value(uri) : qon::Value(std::string_view());
    qon::call(ZEND_THIS, "href", arg).ret(return_value);
}

QON_METHOD(Qon_Mvc_Url, rel) {
    zval* uri = nullptr;
    zval* args = nullptr;
    bool local = true;
    ZEND_PARSE_PARAMETERS_START(0, 3)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(uri)
        Z_PARAM_ZVAL(args)
        Z_PARAM_BOOL(local)
    ZEND_PARSE_PARAMETERS_END();
    qon::call(ZEND_THIS, "get", (uri ? qon::Value(uri) : qon::Value()), (args ? qon::Value(args) : qon::Value()), qon::Value(local)).ret(return_value);
}

QON_METHOD(Qon_Mvc_Url, get) {
    zval* uri_arg = nullptr;
    zval* args_arg = nullptr;
    bool local = true;
    ZEND_PARSE_PARAMETERS_START(0, 3)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(uri_arg)
        Z_PARAM_ZVAL(args_arg)
        Z_PARAM_BOOL(local)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value uri(uri_arg);
    qon::Value args(args_arg);
    // An external-looking URI stays external only when it names a host or
    // a scheme; anything else (unparsable text included) is local.
    if (!local && uri.truthy()) {
        local = !(has_component(uri, url_host) || has_component(uri, url_scheme));
    }
    if (local) {
        zval* current = uri.type() == IS_FALSE ? query_entry("_url") : nullptr;
        if (current) {
            uri = qon::Value(current);
        } else if (!(uri.is_string() && !uri.sv().empty() && (uri.sv().front() == '#' || uri.sv().front() == '?'))) {
            std::string base = text_of(qon::call(ZEND_THIS, "getBaseUri"));
            std::string path = (uri.is_null() || uri.type() == IS_FALSE) ? std::string() : text_of(uri);
            uri = qon::Value(std::string_view(join(std::move(base), path)));
        }
    }
    if (args.truthy()) {
        qon::Value query = qon::call_function("http_build_query", args);
        if (query.is_string() && !query.sv().empty()) {
            std::string out = text_of(uri);
            out += out.find('?') == std::string::npos ? '?' : '&';
            out.append(query.sv());
            uri = qon::Value(std::string_view(out));
        }
    }
    std::move(uri).ret(return_value);
}

namespace qon {

QON_CLASS(Mvc_Url) {}

}  // namespace qon
