// Qon\Http\Request: the current HTTP request as a Qon\Arr over $_REQUEST,
// with four bags (plain Qon\Arr objects) over $_FILES, $_GET, $_POST and
// $_SERVER, taken once at construction.  The bags and the request's own
// entries are filled as Qon\Arr's constructor fills them (its `data`
// property set to the array), without a call through the engine: the bags
// are plain Qon\Arr objects and the parent constructor is always Qon\Arr's.
//
// Every call to another method goes by name, on the request itself or on
// the object that the bag property holds at the time of the call, so a
// subclass (or a replaced bag) changes every operation built on it.
#include "support/qon.h"
#include "support/filtered.h"
#include "request.h"
#include "request_arginfo.h"

namespace {

qon::OwnMethod own_get_query, own_get_method, arr_remove, arr_get;

// Qon\Arr's entries, on the bags and on the request itself.
qon::DeclaredProp arr_data;
// The request's four bags.
qon::DeclaredProp p_files, p_get, p_post, p_server;

// The superglobal `name` as an array value (a missing or non-array one is
// first replaced by an empty array).
qon::Value superglobal(zend_string* name) { return qon::Value(qon::Superglobal(name).slot()); }

// The superglobals a request is built from, interned at start-up.
zend_string *sg_request, *sg_server, *sg_post, *sg_get, *sg_files;

// A plain Qon\Arr over the array, which moves into its `data`.
qon::Value new_bag(qon::Value data) {
    qon::Value bag;
    if (object_init_ex(bag.z(), qon::ce::Arr) == FAILURE) throw qon::Thrown{};
    arr_data.set(bag.obj(), std::move(data));
    return bag;
}

qon::Value bag(zval* self, zend_string* name) { return qon::prop(Z_OBJ_P(self), name); }

// Hands a value to PHP as the result of a method declared to return a
// string (or ?string): scalars are converted, anything else is the
// engine's TypeError for a return value.
void return_string(zval* return_value, qon::Value value, const char* method, bool nullable) {
    if (value.is_string() || (nullable && value.is_null())) {
        std::move(value).ret(return_value);
        return;
    }
    if (value.type() <= IS_STRING && !(value.is_null() && nullable)) {
        value.to_string().ret(return_value);
        return;
    }
    zend_type_error("Qon\\Http\\Request::%s(): Return value must be of type %sstring, %s returned", method,
                    nullable ? "?" : "", zend_zval_type_name(value.z()));
}

bool method_is(zval* self, std::string_view expected) {
    qon::Value method = qon::call(self, "getMethod");
    return method.is_string() && method.sv() == expected;
}

// has(name) of the request itself or of one of its bags.
void has(INTERNAL_FUNCTION_PARAMETERS, zend_string* bag_name) {
    zend_string* name;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(name)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value key(name);
    qon::Value target = bag_name ? bag(ZEND_THIS, bag_name) : qon::Value(ZEND_THIS);
    RETURN_BOOL(qon::call(target, "has", key).truthy());
}

// The query bag without its "_url" entry (the route, not a parameter).
qon::Value query_bag(zval* self) {
    qon::Value target = bag(self, qon::names::get);
    zend_string* url = qon::names::_url;
    if (target.is_object()) {
        qon::call_own(
            target.z(), arr_remove,
            [&] {
                qon::PropTable table(target.z(), qon::names::data);
                qon::kv::remove(table, url);
            },
            qon::Value(url));
    } else {
        qon::call(target, "remove", qon::Value(url));
    }
    return target;
}

// getQuery / getPost: a filtered entry of the bag, or the bag itself.
void filtered(INTERNAL_FUNCTION_PARAMETERS, zend_string* bag_name, bool drop_url) {
    zend_string* key = nullptr;
    zval* filters = nullptr;
    zval* default_value = nullptr;
    bool allow_empty = true;
    ZEND_PARSE_PARAMETERS_START(0, 4)
        Z_PARAM_OPTIONAL
        Z_PARAM_STR_OR_NULL(key)
        Z_PARAM_ZVAL(filters)
        Z_PARAM_ZVAL(default_value)
        Z_PARAM_BOOL(allow_empty)
    ZEND_PARSE_PARAMETERS_END();
    if (!key || ZSTR_LEN(key) == 0) {
        (drop_url ? query_bag(ZEND_THIS) : bag(ZEND_THIS, bag_name)).ret(return_value);
        return;
    }
    qon::Value target = bag(ZEND_THIS, bag_name);
    if (target.is_object() && qon::keeps_get_value(target.z())) {
        qon::filtered_read(target.z(), qon::Value(key), filters, qon::Value(default_value), allow_empty).ret(return_value);
        return;
    }
    qon::call(target, "getValue", qon::Value(key), qon::Value(filters), qon::Value(default_value), qon::Value(allow_empty))
        .ret(return_value);
}

// getServer / getFiles: an entry of the bag, or the bag itself.
void entry(INTERNAL_FUNCTION_PARAMETERS, zend_string* bag_name) {
    zend_string* key = nullptr;
    zval* default_value = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_STR_OR_NULL(key)
        Z_PARAM_ZVAL(default_value)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value target = bag(ZEND_THIS, bag_name);
    if (!key || ZSTR_LEN(key) == 0) {
        std::move(target).ret(return_value);
        return;
    }
    qon::call(target, "get", qon::Value(key), qon::Value(default_value)).ret(return_value);
}

// $server->get(name, ""): Qon\Arr's own get on the server bag while the
// bag's class keeps it, a call by name otherwise.
qon::Value server_entry(const qon::Value& server, const qon::Value& key) {
    qon::Value empty{std::string_view()};
    return qon::call_own(
        server.z(), arr_get,
        [&] {
            qon::Value found;
            qon::kv::get(qon::PropTable(server.z(), arr_data), key.str(), empty.z(), found.z());
            return found;
        },
        key, empty);
}

// A server entry as a string result ("" when absent).
void server_text(zval* self, zval* return_value, const qon::Value& entry_name, const char* method) {
    qon::Value server(p_server.slot(Z_OBJ_P(self)));
    return_string(return_value, server_entry(server, entry_name), method, false);
}

void server_text(zval* self, zval* return_value, const char* entry_name, const char* method) {
    server_text(self, return_value, qon::Value(entry_name), method);
}

// The entry getMethod reads on every request, interned at start-up.
zend_string* request_method_key = nullptr;

}  // namespace

QON_METHOD(Qon_Http_Request, __construct) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::Value request = superglobal(sg_request);
    qon::Value server = superglobal(sg_server);
    qon::Value post = superglobal(sg_post);
    qon::Value get = superglobal(sg_get);
    qon::Value files = superglobal(sg_files);
    zend_object* self = Z_OBJ_P(ZEND_THIS);
    // Each value moves into the property that keeps it.
    p_files.set(self, new_bag(std::move(files)));
    p_get.set(self, new_bag(std::move(get)));
    p_post.set(self, new_bag(std::move(post)));
    p_server.set(self, new_bag(std::move(server)));
    // parent::__construct($_REQUEST): Qon\Arr's constructor sets `data`.
    arr_data.set(self, std::move(request));
}

QON_METHOD(Qon_Http_Request, hasRequest) { has(INTERNAL_FUNCTION_PARAM_PASSTHRU, nullptr); }
QON_METHOD(Qon_Http_Request, hasPost) { has(INTERNAL_FUNCTION_PARAM_PASSTHRU, qon::names::post); }
QON_METHOD(Qon_Http_Request, hasGet) { has(INTERNAL_FUNCTION_PARAM_PASSTHRU, qon::names::get); }
QON_METHOD(Qon_Http_Request, hasServer) { has(INTERNAL_FUNCTION_PARAM_PASSTHRU, qon::names::server); }
QON_METHOD(Qon_Http_Request, hasFile) { has(INTERNAL_FUNCTION_PARAM_PASSTHRU, qon::names::files); }

#define QON_REQUEST_PREDICATE(method, text)       \
    QON_METHOD(Qon_Http_Request, method) {        \
        ZEND_PARSE_PARAMETERS_NONE();             \
        RETURN_BOOL(method_is(ZEND_THIS, text));  \
    }
QON_REQUEST_PREDICATE(isPost, "POST")
QON_REQUEST_PREDICATE(isGet, "GET")
QON_REQUEST_PREDICATE(isPut, "PUT")
QON_REQUEST_PREDICATE(isPatch, "PATCH")
QON_REQUEST_PREDICATE(isHead, "HEAD")
QON_REQUEST_PREDICATE(isDelete, "DELETE")
QON_REQUEST_PREDICATE(isOptions, "OPTIONS")
#undef QON_REQUEST_PREDICATE

QON_METHOD(Qon_Http_Request, isAjax) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::Value marker = qon::call(bag(ZEND_THIS, qon::names::server), "get", qon::Value("HTTP_X_REQUESTED_WITH"));
    RETURN_BOOL(marker.is_string() && marker.sv() == "XMLHttpRequest");
}

QON_METHOD(Qon_Http_Request, getMethod) {
    ZEND_PARSE_PARAMETERS_NONE();
    server_text(ZEND_THIS, return_value, qon::Value(request_method_key), "getMethod");
}

QON_METHOD(Qon_Http_Request, getUserAgent) {
    ZEND_PARSE_PARAMETERS_NONE();
    server_text(ZEND_THIS, return_value, "HTTP_USER_AGENT", "getUserAgent");
}

QON_METHOD(Qon_Http_Request, getHTTPReferer) {
    ZEND_PARSE_PARAMETERS_NONE();
    server_text(ZEND_THIS, return_value, "HTTP_REFERER", "getHTTPReferer");
}

// The client address.  "REMOTE_ADDR" is the peer of the connection; the
// headers "Client-IP" and "X-Forwarded-For" are set by whoever sends the
// request, so they are consulted only when the caller trusts them (the
// application sits behind a proxy that sets them).  A header value counts
// only when it is one valid IP address.
QON_METHOD(Qon_Http_Request, getClientAddress) {
    bool trust = false;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_BOOL(trust)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value server = bag(ZEND_THIS, qon::names::server);
    if (trust) {
        for (const char* header : {"HTTP_CLIENT_IP", "HTTP_X_FORWARDED_FOR"}) {
            qon::Value value = qon::call(server, "get", qon::Value(header), qon::Value());
            qon::Value valid = qon::call_function("filter_var", value, qon::Value(zend_long{275}));
            if (!(valid.type() == IS_FALSE)) {
                return_string(return_value, std::move(value), "getClientAddress", true);
                return;
            }
        }
    }
    return_string(return_value, qon::call(server, "get", qon::Value("REMOTE_ADDR"), qon::Value()), "getClientAddress",
                  true);
}

QON_METHOD(Qon_Http_Request, getQuery) { filtered(INTERNAL_FUNCTION_PARAM_PASSTHRU, qon::names::get, true); }
QON_METHOD(Qon_Http_Request, getPost) { filtered(INTERNAL_FUNCTION_PARAM_PASSTHRU, qon::names::post, false); }
QON_METHOD(Qon_Http_Request, getServer) { entry(INTERNAL_FUNCTION_PARAM_PASSTHRU, qon::names::server); }
QON_METHOD(Qon_Http_Request, getFiles) { entry(INTERNAL_FUNCTION_PARAM_PASSTHRU, qon::names::files); }

namespace qon {

Value request_get_query(const zval* request) {
    if (request && Z_TYPE_P(request) == IS_OBJECT) {
        return call_own(request, own_get_query, [&] { return query_bag(const_cast<zval*>(request)); });
    }
    return call(request, "getQuery");
}

Value request_get_method(const zval* request) {
    return call_own(request, own_get_method, [&] {
        Value method;
        server_text(const_cast<zval*>(request), method.z(), qon::Value(request_method_key), "getMethod");
        check();
        return method;
    });
}

Value request_get(const zval* request, zend_string* key) {
    return call_own(
        request, arr_get,
        [&] {
            Value found;
            kv::get(PropTable(request, arr_data), key, nullptr, found.z());
            return found;
        },
        Value(key));
}

QON_CLASS(Http_Request, extends(ce::Arr), ce::Http_Request_RequestInterface) {
    own_get_query.init(ce::Http_Request, "getQuery");
    own_get_method.init(ce::Http_Request, "getMethod");
    request_method_key = qon::intern("REQUEST_METHOD");
    sg_request = intern("_REQUEST");
    sg_server = intern("_SERVER");
    sg_post = intern("_POST");
    sg_get = intern("_GET");
    sg_files = intern("_FILES");
    arr_remove.init(ce::Arr, "remove");
    arr_get.init(ce::Arr, "get");
    arr_data.init(ce::Arr, names::data);
    p_files.init(ce::Http_Request, names::files);
    p_get.init(ce::Http_Request, names::get);
    p_post.init(ce::Http_Request, names::post);
    p_server.init(ce::Http_Request, names::server);
}

}  // namespace qon
