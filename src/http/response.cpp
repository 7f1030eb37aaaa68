// Qon\Http\Response: status, protocol version, header bag and body of the
// answer to one request.
//
// Methods reach each other, the header bag, the container and its services
// by name, so that a subclass overriding one of them changes every
// operation built on it.  The body is never printed here: the front script
// prints the response, whose string form is the body.  The same class sends
// files as downloads with byte ranges and builds XML bodies.
#include "support/qon.h"

extern "C" {
#include "ext/json/php_json.h"
}
#include "response_arginfo.h"

namespace {

using qon::Value;

// The reason-phrase table, in the order getMessages() returns it.
const struct {
    zend_long code;
    const char* phrase;
} reason_phrases[] = {
    {100, "Continue"},
    {101, "Switching Protocols"},
    {102, "Processing"},
    {200, "OK"},
    {201, "Created"},
    {202, "Accepted"},
    {203, "Non-Authoritative Information"},
    {204, "No Content"},
    {205, "Reset Content"},
    {206, "Partial Content"},
    {207, "Multi-Status"},
    {208, "Already Reported"},
    {226, "IM Used"},
    {300, "Multiple Choices"},
    {301, "Moved Permanently"},
    {302, "Found"},
    {303, "See Other"},
    {304, "Not Modified"},
    {305, "Use Proxy"},
    {306, "(Unused)"},
    {307, "Temporary Redirect"},
    {308, "Permanent Redirect"},
    {310, "Too Many Redirects"},
    {400, "Bad Request"},
    {401, "Unauthorized"},
    {402, "Payment Required"},
    {403, "Forbidden"},
    {404, "Not Found"},
    {405, "Method Not Allowed"},
    {406, "Not Acceptable"},
    {407, "Proxy Authentication Required"},
    {408, "Request Timeout"},
    {409, "Conflict"},
    {410, "Gone"},
    {411, "Length Required"},
    {412, "Precondition Failed"},
    {413, "Request Entity Too Large"},
    {414, "Request-URI Too Long"},
    {415, "Unsupported Media Type"},
    {416, "Requested Range Not Satisfiable"},
    {417, "Expectation Failed"},
    {418, "I'm a teapot"},
    {422, "Unprocessable Entity"},
    {423, "Locked"},
    {424, "Failed Dependency"},
    {426, "Upgrade Required"},
    {428, "Precondition Required"},
    {429, "Too Many Requests"},
    {431, "Request Header Fields Too Large"},
    {500, "Internal Server Error"},
    {501, "Not Implemented"},
    {502, "Bad Gateway"},
    {503, "Service Unavailable"},
    {504, "Gateway Timeout"},
    {505, "HTTP Version Not Supported"},
    {506, "Variant Also Negotiates"},
    {507, "Insufficient Storage"},
    {508, "Loop Detected"},
    {510, "Not Extended"},
    {511, "Network Authentication Required"},
};

void store_prop(zval* self, std::string_view name, zval* value) {
    qon::set_prop(Z_OBJ_P(self), name, value);
}

// `status` compared loosely with each of the codes.
bool status_in(zval* self, std::initializer_list<zend_long> codes) {
    Value status = qon::prop(self, "status");
    for (zend_long code : codes) {
        Value c(code);
        if (qon::loose_equals(status, c)) return true;
    }
    return false;
}

// `status` is exactly the integer code.
bool status_is(zval* self, zend_long code) {
    Value status = qon::prop(self, "status");
    return status.is_long() && status.lval() == code;
}

// lower <= `status` < upper, loosely compared, `status` read for each test.
bool status_between(zval* self, zend_long lower, zend_long upper) {
    Value lo(lower), hi(upper);
    if (zend_compare(qon::prop(self, "status").z(), lo.z()) < 0) return false;
    return zend_compare(qon::prop(self, "status").z(), hi.z()) < 0;
}

Value default_container() { return qon::call_static(qon::ce::Di, "fetch"); }

// A location built from the base URI must never name another host: a
// leading run of slashes and backslashes (with the tabs and line breaks that
// browsers drop from URLs) holding two or more slashes would make it
// protocol-relative ("//host/..."), so the run becomes one "/".
Value local_location(const Value& location) {
    std::string_view s = location.sv();
    size_t i = 0, slashes = 0;
    while (i < s.size() && (s[i] == '/' || s[i] == '\\' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) {
        if (s[i] == '/' || s[i] == '\\') ++slashes;
        ++i;
    }
    if (slashes < 2) return location;
    std::string out("/");
    out.append(s.substr(i));
    return Value(std::string_view(out));
}

void return_this(zval* self, zval* return_value) { RETVAL_OBJ_COPY(Z_OBJ_P(self)); }

// The status line: "Status: CODE PHRASE" for CGI, "VERSION CODE PHRASE"
// otherwise.  `status` is read once for the code and once for the phrase.
Value status_line(zval* self, bool cgi) {
    if (cgi) {
        Value status = qon::prop(self, "status");
        Value message = qon::call(self, "getMessage", qon::prop(self, "status"));
        return qon::call_function("sprintf", Value("Status: %d %s"), status, message);
    }
    Value version = qon::call(self, "getProtocolVersion");
    Value status = qon::prop(self, "status");
    Value message = qon::call(self, "getMessage", qon::prop(self, "status"));
    return qon::call_function("sprintf", Value("%s %d %s"), version, status, message);
}

// The header bag.
Value bag(zval* self) { return qon::prop(self, "headers"); }

}  // namespace

QON_METHOD(Qon_Http_Response, getProtocolVersion) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::prop(ZEND_THIS, "protocolVersion").ret(return_value);
}

QON_METHOD(Qon_Http_Response, setProtocolVersion) {
    zval* value;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(value)
    ZEND_PARSE_PARAMETERS_END();
    store_prop(ZEND_THIS, "protocolVersion", value);
    return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Http_Response, getStatus) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::prop(ZEND_THIS, "status").ret(return_value);
}

QON_METHOD(Qon_Http_Response, setStatus) {
    zval* value;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(value)
    ZEND_PARSE_PARAMETERS_END();
    store_prop(ZEND_THIS, "status", value);
    return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Http_Response, getLoops) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::prop(ZEND_THIS, "loops").ret(return_value);
}

QON_METHOD(Qon_Http_Response, setLoops) {
    zval* value;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(value)
    ZEND_PARSE_PARAMETERS_END();
    store_prop(ZEND_THIS, "loops", value);
    return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Http_Response, getRedirects) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::prop(ZEND_THIS, "redirects").ret(return_value);
}

QON_METHOD(Qon_Http_Response, getBody) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::prop(ZEND_THIS, "body").ret(return_value);
}

QON_METHOD(Qon_Http_Response, setBody) {
    zval* value;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(value)
    ZEND_PARSE_PARAMETERS_END();
    store_prop(ZEND_THIS, "body", value);
    return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Http_Response, __construct) {
    zval* body = nullptr;
    zend_long status = 200;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(body)
        Z_PARAM_LONG(status)
    ZEND_PARSE_PARAMETERS_END();
    Value headers;
    object_init_ex(headers.z(), qon::ce::Http_Response_Headers);
    qon::call(headers, "__construct");
    qon::set_prop(Z_OBJ_P(ZEND_THIS), "headers", headers);
    qon::set_prop(Z_OBJ_P(ZEND_THIS), "status", Value(status));
    qon::set_prop(Z_OBJ_P(ZEND_THIS), "body", Value(body));
    qon::call(bag(ZEND_THIS), "set", Value("Content-Type"), Value("text/html"));
}

QON_METHOD(Qon_Http_Response, getHeaders) {
    ZEND_PARSE_PARAMETERS_NONE();
    Value all = qon::call(bag(ZEND_THIS), "all");
    if (!all.is_array()) {
        qon::raise(zend_ce_type_error, "%s::getHeaders(): Return value must be of type array, %s returned",
                   ZSTR_VAL(Z_OBJCE_P(ZEND_THIS)->name), zend_zval_type_name(all.z()));
    }
    std::move(all).ret(return_value);
}

QON_METHOD(Qon_Http_Response, hasHeader) {
    zend_string* name;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_STR(name)
    ZEND_PARSE_PARAMETERS_END();
    RETURN_BOOL(qon::call(bag(ZEND_THIS), "has", Value(name)).truthy());
}

QON_METHOD(Qon_Http_Response, getHeader) {
    zend_string* name;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_STR(name)
    ZEND_PARSE_PARAMETERS_END();
    qon::call(bag(ZEND_THIS), "get", Value(name)).ret(return_value);
}

QON_METHOD(Qon_Http_Response, setHeader) {
    zend_string* name;
    zend_string* value;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_STR(name)
        Z_PARAM_STR(value)
    ZEND_PARSE_PARAMETERS_END();
    qon::call(bag(ZEND_THIS), "set", Value(name), Value(value));
    return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Http_Response, setHeaders) {
    zval* headers;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ARRAY(headers)
    ZEND_PARSE_PARAMETERS_END();
    qon::call(bag(ZEND_THIS), "merge", headers);
    return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Http_Response, removeHeader) {
    zend_string* name;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_STR(name)
    ZEND_PARSE_PARAMETERS_END();
    qon::call(bag(ZEND_THIS), "remove", Value(name));
    return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Http_Response, setContent) {
    zend_string* content;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_STR(content)
    ZEND_PARSE_PARAMETERS_END();
    qon::set_prop(Z_OBJ_P(ZEND_THIS), "body", Value(content));
    return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Http_Response, finalize) {
    zval* request;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_OBJECT_OF_CLASS(request, qon::ce::Http_Request_RequestInterface)
    ZEND_PARSE_PARAMETERS_END();
    bool empty = status_in(ZEND_THIS, {204, 304});
    if (empty) {
        Value headers = bag(ZEND_THIS);
        qon::call(headers, "remove", Value("Content-Type"));
        qon::call(headers, "remove", Value("Content-Length"));
    }
    bool head = qon::call(request, "isHead").truthy();
    if (empty || head) qon::set_prop(Z_OBJ_P(ZEND_THIS), "body", Value(std::string_view()));
    return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Http_Response, send) {
    ZEND_PARSE_PARAMETERS_NONE();
    if (qon::call_function("headers_sent").truthy()) {
        return_this(ZEND_THIS, return_value);
        return;
    }
    zval* sapi = zend_get_constant_str(ZEND_STRL("PHP_SAPI"));
    bool cgi = sapi && Z_TYPE_P(sapi) == IS_STRING && Z_STRLEN_P(sapi) >= 3 && strncmp(Z_STRVAL_P(sapi), "cgi", 3) == 0;
    qon::call_function("header", status_line(ZEND_THIS, cgi));
    Value di = default_container();
    if (qon::call(di, "has", Value("session")).truthy() && !qon::call(ZEND_THIS, "isRedirect").truthy()) {
        Value session = qon::call(di, "get", Value("session"));
        qon::call(session, "remove", Value("_redirects"));
    }
    qon::call(bag(ZEND_THIS), "send");
    return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Http_Response, redirect) {
    zend_string* location = nullptr;
    zend_long status = 302;
    bool external = false;
    ZEND_PARSE_PARAMETERS_START(0, 3)
        Z_PARAM_OPTIONAL
        Z_PARAM_STR_OR_NULL(location)
        Z_PARAM_LONG(status)
        Z_PARAM_BOOL(external)
    ZEND_PARSE_PARAMETERS_END();
    Value where = location ? Value(location) : Value(std::string_view());
    Value di = default_container();
    qon::call(ZEND_THIS, "setStatus", Value(status));
    if (!external) {
        Value url = qon::call(di, "get", Value("url"));
        Value built = qon::call(url, "rel", where).to_string();
        qon::check();
        where = local_location(built);
    }
    if (qon::call(di, "has", Value("session")).truthy() && qon::prop(ZEND_THIS, "loops").truthy()) {
        Value session = qon::call(di, "get", Value("session"));
        zend_long n = qon::call(session, "get", Value("_redirects"), Value(zend_long(0))).to_long();
        Value next(n == ZEND_LONG_MAX ? n : n + 1);
        qon::set_prop(Z_OBJ_P(ZEND_THIS), "redirects", next);
        qon::call(session, "set", Value("_redirects"), next);
        if (zend_compare(qon::prop(ZEND_THIS, "redirects").z(), qon::prop(ZEND_THIS, "loops").z()) > 0) {
            return_this(ZEND_THIS, return_value);
            return;
        }
    }
    qon::call(bag(ZEND_THIS), "set", Value("Location"), where);
    return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Http_Response, isEmpty) {
    ZEND_PARSE_PARAMETERS_NONE();
    RETURN_BOOL(status_in(ZEND_THIS, {201, 204, 304}));
}

QON_METHOD(Qon_Http_Response, isInformational) {
    ZEND_PARSE_PARAMETERS_NONE();
    RETURN_BOOL(status_between(ZEND_THIS, 100, 200));
}

QON_METHOD(Qon_Http_Response, isOk) {
    ZEND_PARSE_PARAMETERS_NONE();
    RETURN_BOOL(status_is(ZEND_THIS, 200));
}

QON_METHOD(Qon_Http_Response, isSuccessful) {
    ZEND_PARSE_PARAMETERS_NONE();
    RETURN_BOOL(status_between(ZEND_THIS, 200, 300));
}

QON_METHOD(Qon_Http_Response, isRedirect) {
    ZEND_PARSE_PARAMETERS_NONE();
    RETURN_BOOL(status_in(ZEND_THIS, {301, 302, 303, 307}));
}

QON_METHOD(Qon_Http_Response, isRedirection) {
    ZEND_PARSE_PARAMETERS_NONE();
    RETURN_BOOL(status_between(ZEND_THIS, 300, 400));
}

QON_METHOD(Qon_Http_Response, isForbidden) {
    ZEND_PARSE_PARAMETERS_NONE();
    RETURN_BOOL(status_is(ZEND_THIS, 403));
}

QON_METHOD(Qon_Http_Response, isNotFound) {
    ZEND_PARSE_PARAMETERS_NONE();
    RETURN_BOOL(status_is(ZEND_THIS, 404));
}

QON_METHOD(Qon_Http_Response, isClientError) {
    ZEND_PARSE_PARAMETERS_NONE();
    RETURN_BOOL(status_between(ZEND_THIS, 400, 500));
}

QON_METHOD(Qon_Http_Response, isServerError) {
    ZEND_PARSE_PARAMETERS_NONE();
    RETURN_BOOL(status_between(ZEND_THIS, 500, 600));
}

QON_METHOD(Qon_Http_Response, getMessage) {
    zend_long code = 200;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_LONG(code)
    ZEND_PARSE_PARAMETERS_END();
    Value table = qon::call(ZEND_THIS, "getMessages");
    Value key(code);
    Value entry;
    if (table.is_array()) {
        if (zval* found = zend_hash_index_find(table.arr(), static_cast<zend_ulong>(code))) entry = Value(found);
    } else if (table.instance_of(zend_ce_arrayaccess)) {
        if (qon::call(table, "offsetExists", key).truthy()) entry = qon::call(table, "offsetGet", key);
    }
    if (!entry.truthy()) RETURN_EMPTY_STRING();
    Value text = entry.to_string();
    qon::check();
    std::move(text).ret(return_value);
}

QON_METHOD(Qon_Http_Response, getMessages) {
    ZEND_PARSE_PARAMETERS_NONE();
    array_init_size(return_value, sizeof(reason_phrases) / sizeof(reason_phrases[0]));
    for (const auto& row : reason_phrases) add_index_string(return_value, row.code, row.phrase);
}

QON_METHOD(Qon_Http_Response, toJson) {
    zval* data;
    zval* option = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        Z_PARAM_ZVAL(data)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(option)
    ZEND_PARSE_PARAMETERS_END();
    qon::call(bag(ZEND_THIS), "set", Value("Content-Type"), Value("application/json;charset=utf-8"));
    zend_long flags = option ? zval_get_long(option) : 0;
    smart_str buf = {};
    php_json_encode(&buf, data, static_cast<int>(flags));
    // Encoding errors raise nothing: the body is what the encoder wrote
    // before it stopped, possibly nothing at all.
    Value text = buf.s ? Value::adopt_str(smart_str_extract(&buf)) : Value(std::string_view());
    qon::check();
    qon::set_prop(Z_OBJ_P(ZEND_THIS), "body", text);
    return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Http_Response, __toString) {
    ZEND_PARSE_PARAMETERS_NONE();
    Value body = qon::prop(ZEND_THIS, "body");
    if (body.is_string()) {
        std::move(body).ret(return_value);
        return;
    }
    Value text = body.to_string();
    qon::check();
    std::move(text).ret(return_value);
}

ZEND_METHOD(Qon_Http_Response, sendFile) { qon::not_built_yet(execute_data); }
ZEND_METHOD(Qon_Http_Response, getByteRange) { qon::not_built_yet(execute_data); }
ZEND_METHOD(Qon_Http_Response, toXml) { qon::not_built_yet(execute_data); }
ZEND_METHOD(Qon_Http_Response, xmlEncode) { qon::not_built_yet(execute_data); }

namespace qon {

zend_class_entry* ce::Http_Response = nullptr;

bool register_Http_Response() {
    ce::Http_Response = register_class_Qon_Http_Response(qon::ce::Http_Response_ResponseInterface);
    if (!registered(ce::Http_Response, "Qon\\Http\\Response")) return false;
    return true;
}

}  // namespace qon
