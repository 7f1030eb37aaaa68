// Qon\Http\Response: status, protocol version, header bag and body of the
// answer to one request.
//
// Methods reach each other, the header bag, the container and its services
// by name, so that a subclass overriding one of them changes every
// operation built on it.  The body is never printed here: the front script
// prints the response, whose string form is the body.  The same class sends
// files as downloads with byte ranges and builds XML bodies.
#include <iterator>

#include "support/qon.h"
#include "support/accessors.h"
#include "support/exception.h"
#include "di.h"
#include "response.h"
#include "response/headers.h"

extern "C" {
#include "ext/json/php_json.h"
}
#include "response_arginfo.h"

namespace {

using qon::Value;

// getMessages, which getMessage consults.
qon::OwnMethod own_get_messages;

// The methods the response's own steps reach by name: its getMessage, and
// Qon\Arr's constructor and set on the header bag it makes.
qon::OwnMethod own_get_message, arr_construct, arr_set;
qon::DeclaredProp arr_data;
// The response's own properties that every request reads or writes.
qon::DeclaredProp p_status, p_headers, p_body;
// The header every new response starts with, interned at start-up.
zend_string *content_type_name, *content_type_html;
// The service send() looks for in the container on every response.
zend_string* session_service;

Value message_for(zval* self, zend_long code);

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

// `status` compared loosely with each of the codes.
bool status_in(zval* self, std::initializer_list<zend_long> codes) {
    Value status = qon::prop(self, qon::names::status);
    for (zend_long code : codes) {
        Value c(code);
        if (qon::loose_equals(status, c)) return true;
    }
    return false;
}

// `status` is exactly the integer code.
bool status_is(zval* self, zend_long code) {
    Value status = qon::prop(self, qon::names::status);
    return status.is_long() && status.lval() == code;
}

// lower <= `status` < upper, loosely compared, `status` read for each test.
bool status_between(zval* self, zend_long lower, zend_long upper) {
    Value lo(lower), hi(upper);
    if (zend_compare(qon::prop(self, qon::names::status).z(), lo.z()) < 0) return false;
    return zend_compare(qon::prop(self, qon::names::status).z(), hi.z()) < 0;
}

// Qon\Di::fetch(), which no subclass replaces for this call.
Value default_container() { return Value(qon::di_default()); }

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

// Appends a value as sprintf's "%s" writes it (with the engine's
// conversion warnings and errors).
void append_text(smart_str& out, const Value& value) {
    zend_string* tmp;
    zend_string* text = zval_get_tmp_string(const_cast<zval*>(value.z()), &tmp);
    smart_str_append(&out, text);
    zend_tmp_string_release(tmp);
}

// The status line: "Status: CODE PHRASE" for CGI, "VERSION CODE PHRASE"
// otherwise, the code as an integer and the other parts as text, converted
// in that order as sprintf("%s %d %s") would.  `status` is read once for the
// code and once for the phrase.
Value status_line(zval* self, bool cgi) {
    Value version = cgi ? Value() : qon::call(self, "getProtocolVersion");
    Value status(p_status.slot(Z_OBJ_P(self)));
    Value code(p_status.slot(Z_OBJ_P(self)));
    // An integer code reaches the own getMessage as it is; any other value
    // goes by name, for the engine's conversion of the argument.
    Value message = code.is_long()
        ? qon::call_own(self, own_get_message, [&] { return message_for(self, code.lval()); }, code)
        : qon::call(self, "getMessage", code);
    smart_str out = {};
    if (cgi) {
        smart_str_appends(&out, "Status: ");
    } else {
        append_text(out, version);
        smart_str_appendc(&out, ' ');
    }
    smart_str_append_long(&out, zval_get_long(status.z()));
    smart_str_appendc(&out, ' ');
    append_text(out, message);
    // (the line lives until header() has it: kept in the buffer as made)
    smart_str_0(&out);
    Value line = Value::adopt_str(out.s);
    qon::check();
    return line;
}

// The header bag.
Value bag(zval* self) { return Value(p_headers.slot(Z_OBJ_P(self))); }

}  // namespace

QON_GETTER(Qon_Http_Response, getProtocolVersion, protocolVersion)

QON_SETTER(Qon_Http_Response, setProtocolVersion, protocolVersion)

QON_GETTER(Qon_Http_Response, getStatus, status)

QON_SETTER(Qon_Http_Response, setStatus, status)

QON_GETTER(Qon_Http_Response, getLoops, loops)

QON_SETTER(Qon_Http_Response, setLoops, loops)

QON_GETTER(Qon_Http_Response, getRedirects, redirects)

QON_GETTER(Qon_Http_Response, getBody, body)

QON_SETTER(Qon_Http_Response, setBody, body)

QON_METHOD(Qon_Http_Response, __construct) {
    zval* body = nullptr;
    zend_long status = 200;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(body)
        QON_PARAM_LONG(status)
    ZEND_PARSE_PARAMETERS_END();
    Value headers;
    object_init_ex(headers.z(), qon::ce::Http_Response_Headers);
    qon::call_own(headers.z(), arr_construct, [&] {
        zval empty;
        ZVAL_EMPTY_ARRAY(&empty);
        arr_data.set(headers.obj(), &empty);
    });
    p_headers.set(Z_OBJ_P(ZEND_THIS), std::move(headers));
    p_status.set(Z_OBJ_P(ZEND_THIS), Value(status).z());
    p_body.set(Z_OBJ_P(ZEND_THIS), Value(body).z());
    Value held = bag(ZEND_THIS), name(content_type_name), type(content_type_html);
    qon::call_own(
        held.z(), arr_set,
        [&] {
            qon::PropTable table(held.z(), arr_data);
            qon::kv::set(table, name.str(), type.z());
        },
        name, type);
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
        QON_PARAM_STR(name)
    ZEND_PARSE_PARAMETERS_END();
    RETURN_BOOL(qon::call(bag(ZEND_THIS), "has", Value(name)).truthy());
}

QON_METHOD(Qon_Http_Response, getHeader) {
    zend_string* name;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(name)
    ZEND_PARSE_PARAMETERS_END();
    qon::call(bag(ZEND_THIS), "get", Value(name)).ret(return_value);
}

QON_METHOD(Qon_Http_Response, setHeader) {
    zend_string* name;
    zend_string* value;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        QON_PARAM_STR(name)
        QON_PARAM_STR(value)
    ZEND_PARSE_PARAMETERS_END();
    qon::call(bag(ZEND_THIS), "set", Value(name), Value(value));
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Http_Response, setHeaders) {
    zval* headers;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ARRAY(headers)
    ZEND_PARSE_PARAMETERS_END();
    qon::call(bag(ZEND_THIS), "merge", headers);
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Http_Response, removeHeader) {
    zend_string* name;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(name)
    ZEND_PARSE_PARAMETERS_END();
    qon::call(bag(ZEND_THIS), "remove", Value(name));
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Http_Response, setContent) {
    zend_string* content;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(content)
    ZEND_PARSE_PARAMETERS_END();
    qon::set_prop(Z_OBJ_P(ZEND_THIS), qon::names::body, Value(content));
    qon::return_this(ZEND_THIS, return_value);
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
    if (empty || head) qon::set_prop(Z_OBJ_P(ZEND_THIS), qon::names::body, Value(std::string_view()));
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Http_Response, send) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::response_send(ZEND_THIS, return_value);
}

namespace qon {

void response_send(zval* self, zval* return_value) {
    if (call_function("headers_sent").truthy()) {
        return_this(self, return_value);
        return;
    }
    // PHP_SAPI is a persistent constant, the same for the life of the
    // process: it is read once.
    static const bool cgi = [] {
        zval* sapi = zend_get_constant_str(ZEND_STRL("PHP_SAPI"));
        return sapi && Z_TYPE_P(sapi) == IS_STRING && Z_STRLEN_P(sapi) >= 3 && strncmp(Z_STRVAL_P(sapi), "cgi", 3) == 0;
    }();
    call_function("header", status_line(self, cgi));
    Value di = default_container();
    Value session_name(session_service);
    if (di_call_has(di.z(), session_name.str()).truthy() && !call(self, "isRedirect").truthy()) {
        Value session = call(di, "get", session_name);
        call(session, "remove", Value("_redirects"));
    }
    headers_call_send(bag(self));
    return_this(self, return_value);
}

}  // namespace qon

QON_METHOD(Qon_Http_Response, redirect) {
    zend_string* location = nullptr;
    zend_long status = 302;
    bool external = false;
    ZEND_PARSE_PARAMETERS_START(0, 3)
        Z_PARAM_OPTIONAL
        Z_PARAM_STR_OR_NULL(location)
        QON_PARAM_LONG(status)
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
    if (qon::call(di, "has", Value("session")).truthy() && qon::prop(ZEND_THIS, qon::names::loops).truthy()) {
        Value session = qon::call(di, "get", Value("session"));
        zend_long n = qon::call(session, "get", Value("_redirects"), Value(zend_long(0))).to_long();
        Value next(n == ZEND_LONG_MAX ? n : n + 1);
        qon::set_prop(Z_OBJ_P(ZEND_THIS), qon::names::redirects, next);
        qon::call(session, "set", Value("_redirects"), next);
        if (zend_compare(qon::prop(ZEND_THIS, qon::names::redirects).z(), qon::prop(ZEND_THIS, qon::names::loops).z()) > 0) {
            qon::return_this(ZEND_THIS, return_value);
            return;
        }
    }
    qon::call(bag(ZEND_THIS), "set", Value("Location"), where);
    qon::return_this(ZEND_THIS, return_value);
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
        QON_PARAM_LONG(code)
    ZEND_PARSE_PARAMETERS_END();
    message_for(ZEND_THIS, code).ret(return_value);
}

namespace {

// getMessage(code) of the response itself.
// The phrases as strings interned at start-up, in the table's order.
zend_string* phrase_strings[std::size(reason_phrases)];

Value message_for(zval* self, zend_long code) {
    if (own_get_messages.kept_by(self)) {
        // The response's own table: the phrase is read from it in place.
        for (size_t i = 0; i < std::size(reason_phrases); i++) {
            if (reason_phrases[i].code == code) return Value(phrase_strings[i]);
        }
        return Value(std::string_view());
    }
    Value table = qon::call(self, "getMessages");
    Value key(code);
    Value entry;
    if (table.is_array()) {
        if (zval* found = zend_hash_index_find(table.arr(), static_cast<zend_ulong>(code))) entry = Value(found);
    } else if (table.instance_of(zend_ce_arrayaccess)) {
        if (qon::call(table, "offsetExists", key).truthy()) entry = qon::call(table, "offsetGet", key);
    }
    if (!entry.truthy()) return Value(std::string_view());
    Value text = entry.to_string();
    qon::check();
    return text;
}

}  // namespace

QON_METHOD(Qon_Http_Response, getMessages) {
    ZEND_PARSE_PARAMETERS_NONE();
    array_init_size(return_value, sizeof(reason_phrases) / sizeof(reason_phrases[0]));
    for (const auto& row : reason_phrases) add_index_string(return_value, row.code, row.phrase);
}

namespace {

// The encoder's message for an error code, as JsonException carries it.
const char* json_error_message(int code) {
    switch (code) {
        case PHP_JSON_ERROR_NONE: return "No error";
        case PHP_JSON_ERROR_DEPTH: return "Maximum stack depth exceeded";
        case PHP_JSON_ERROR_STATE_MISMATCH: return "State mismatch (invalid or malformed JSON)";
        case PHP_JSON_ERROR_CTRL_CHAR: return "Control character error, possibly incorrectly encoded";
        case PHP_JSON_ERROR_SYNTAX: return "Syntax error";
        case PHP_JSON_ERROR_UTF8: return "Malformed UTF-8 characters, possibly incorrectly encoded";
        case PHP_JSON_ERROR_RECURSION: return "Recursion detected";
        case PHP_JSON_ERROR_INF_OR_NAN: return "Inf and NaN cannot be JSON encoded";
        case PHP_JSON_ERROR_UNSUPPORTED_TYPE: return "Type is not supported";
        case PHP_JSON_ERROR_INVALID_PROPERTY_NAME: return "The decoded property name is invalid";
        case PHP_JSON_ERROR_UTF16: return "Single unpaired UTF-16 surrogate in unicode escape";
#if PHP_VERSION_ID >= 80100
        case PHP_JSON_ERROR_NON_BACKED_ENUM: return "Non-backed enums have no value";
#endif
        default: return "Unknown error";
    }
}

// The nesting the encoder would recurse through without running out of C
// stack: far above its own depth limit (512), far below what a thread's
// stack holds.
constexpr size_t json_safe_nesting = 10000;

// The table of a value the encoder walks into: an array, or a plain object's
// own properties (a JsonSerializable object answers for itself).
HashTable* json_children(zval* v) {
    ZVAL_DEREF(v);
    if (Z_TYPE_P(v) == IS_ARRAY) return Z_ARRVAL_P(v);
    if (Z_TYPE_P(v) != IS_OBJECT) return nullptr;
    zend_object* obj = Z_OBJ_P(v);
    if (instanceof_function(obj->ce, php_json_serializable_ce)) return nullptr;
    if (obj->handlers->get_properties != zend_std_get_properties || obj->handlers->get_properties_for) return nullptr;
    return obj->properties ? obj->properties : nullptr;
}

// True when the value nests deeper than the encoder can recurse without a
// cycle on the way (the encoder refuses a cycle itself, at its first turn).
// PHP's encoder checks its depth limit only after an array's elements are
// written, so a deep enough value would end the process inside it, as it
// does for json_encode.
bool json_too_deep(zval* data) {
    struct Level {
        HashTable* ht;
        uint32_t pos;
    };
    std::vector<Level> path;
    bool cycle = false;
    auto enter = [&](HashTable* ht) {
        if (!(GC_FLAGS(ht) & GC_IMMUTABLE)) {
            if (GC_IS_RECURSIVE(ht)) {
                cycle = true;
                return;
            }
            GC_PROTECT_RECURSION(ht);
        }
        path.push_back({ht, 0});
    };
    if (HashTable* top = json_children(data)) enter(top);
    while (!path.empty() && !cycle && path.size() <= json_safe_nesting) {
        Level& level = path.back();
        HashTable* next = nullptr;
        while (!next && level.pos < level.ht->nNumUsed) {
#if PHP_VERSION_ID >= 80200
            zval* v = HT_IS_PACKED(level.ht) ? &level.ht->arPacked[level.pos] : &level.ht->arData[level.pos].val;
#else
            zval* v = &level.ht->arData[level.pos].val;
#endif
            level.pos++;
            if (Z_TYPE_P(v) == IS_INDIRECT) v = Z_INDIRECT_P(v);
            if (Z_TYPE_P(v) != IS_UNDEF) next = json_children(v);
        }
        if (next) {
            enter(next);
            continue;
        }
        if (!(GC_FLAGS(level.ht) & GC_IMMUTABLE)) GC_UNPROTECT_RECURSION(level.ht);
        path.pop_back();
    }
    bool deep = !cycle && path.size() > json_safe_nesting;
    for (Level& level : path) {
        if (!(GC_FLAGS(level.ht) & GC_IMMUTABLE)) GC_UNPROTECT_RECURSION(level.ht);
    }
    return deep;
}

}  // namespace

QON_METHOD(Qon_Http_Response, toJson) {
    zval* data;
    zval* option = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        Z_PARAM_ZVAL(data)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(option)
    ZEND_PARSE_PARAMETERS_END();
    zend_long flags = option ? zval_get_long(option) : 0;
    smart_str buf = {};
    int error = PHP_JSON_ERROR_NONE;
    if (json_too_deep(data)) {
        // Past the encoder's depth limit in any case: its depth error,
        // without handing it a value it cannot walk (no partial text either).
        error = PHP_JSON_ERROR_DEPTH;
        flags &= ~static_cast<zend_long>(PHP_JSON_PARTIAL_OUTPUT_ON_ERROR);
    } else {
        php_json_encode(&buf, data, static_cast<int>(flags));
        error = JSON_G(error_code);
    }
    smart_str_0(&buf);
    Value text = buf.s ? Value::adopt_str(buf.s) : Value(std::string_view());
    // An exception from a JsonSerializable object passes out as it is.
    qon::check();
    // An encoding error never leaves half a document: the body is what
    // json_encode would give with these flags.  The partial text only when
    // asked for; otherwise JsonException (with JSON_THROW_ON_ERROR, the
    // response unchanged) or the empty text (json_encode's false).
    if (error != PHP_JSON_ERROR_NONE && !(flags & PHP_JSON_PARTIAL_OUTPUT_ON_ERROR)) {
        if (flags & PHP_JSON_THROW_ON_ERROR) {
            zend_class_entry* json_exception = qon::find_class_lc("jsonexception");
            zend_throw_exception(json_exception ? json_exception : zend_ce_exception, json_error_message(error), error);
            throw qon::Thrown{};
        }
        text = Value(std::string_view());
    }
    qon::call(bag(ZEND_THIS), "set", Value("Content-Type"), Value("application/json;charset=utf-8"));
    qon::set_prop(Z_OBJ_P(ZEND_THIS), qon::names::body, text);
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Http_Response, __toString) {
    ZEND_PARSE_PARAMETERS_NONE();
    Value body(p_body.slot(Z_OBJ_P(ZEND_THIS)));
    if (body.is_string()) {
        std::move(body).ret(return_value);
        return;
    }
    Value text = body.to_string();
    qon::check();
    std::move(text).ret(return_value);
}

// ---- File downloads ------------------------------------------------------

namespace {

constexpr zend_long send_block = 16384;

// The integer value of an option or of a part of the Range header, at the
// full width of a PHP integer: a string counts only when it is numeric as a
// whole ("12abc" gives 0); fractions are cut toward zero.
zend_long int_value(const zval* v) {
    switch (Z_TYPE_P(v)) {
        case IS_LONG: return Z_LVAL_P(v);
        case IS_DOUBLE: return zend_dval_to_lval_cap(Z_DVAL_P(v));
        case IS_STRING: {
            zend_long l = 0;
            double d = 0;
            switch (is_numeric_string(Z_STRVAL_P(v), Z_STRLEN_P(v), &l, &d, false)) {
                case IS_LONG: return l;
                case IS_DOUBLE: return zend_dval_to_lval_cap(d);
                default: return 0;
            }
        }
        default: return zval_get_long(const_cast<zval*>(v));
    }
}

zend_long int_value(std::string_view s) {
    Value v(s);
    return int_value(v.z());
}

bool numeric(std::string_view s) {
    return is_numeric_string(s.data(), s.size(), nullptr, nullptr, false) != 0;
}

zend_long absolute(zend_long v) { return v == ZEND_LONG_MIN ? ZEND_LONG_MAX : (v < 0 ? -v : v); }
zend_long minus_one(zend_long v) { return v == ZEND_LONG_MIN ? v : v - 1; }

bool iequals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (zend_tolower_ascii(a[i]) != zend_tolower_ascii(b[i])) return false;
    }
    return true;
}

// A request header as $_SERVER holds it ("HTTP_RANGE"), when there is one.
bool request_header(const char* key, Value* out) {
    zend_is_auto_global_str(ZEND_STRL("_SERVER"));
    zval* server = zend_hash_str_find_deref(&EG(symbol_table), ZEND_STRL("_SERVER"));
    if (!server || Z_TYPE_P(server) != IS_ARRAY) return false;
    zval* found = qon::find(Z_ARRVAL_P(server), key);
    if (!found) return false;
    *out = Value(found).to_string();
    qon::check();
    return true;
}

// Whether the request's If-Range lets its Range apply to a file last
// modified at `mtime` (none in body mode).  No ETag is sent, so the only
// validator that can match is an HTTP-date equal to the modification time,
// in any of the three forms HTTP knows (compared exactly, as a strong
// validator is); anything else (an entity tag, another date) may name
// another version of the file, whose range is not this one's: the whole
// file is sent instead.  Without If-Range the range applies.
bool if_range_matches(const time_t* mtime) {
    Value given;
    if (!request_header("HTTP_IF_RANGE", &given)) return true;
    if (!mtime) return false;
    std::string_view v = given.sv();
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const weekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    struct tm t;
    if (!php_gmtime_r(mtime, &t) || t.tm_wday < 0 || t.tm_wday > 6 || t.tm_mon < 0 || t.tm_mon > 11) return false;
    long year = static_cast<long>(t.tm_year) + 1900;
    char date[3][80];
    // IMF-fixdate, the obsolete RFC 850 form and asctime's form.
    snprintf(date[0], sizeof date[0], "%s, %02d %s %04ld %02d:%02d:%02d GMT", days[t.tm_wday], t.tm_mday,
             months[t.tm_mon], year, t.tm_hour, t.tm_min, t.tm_sec);
    snprintf(date[1], sizeof date[1], "%s, %02d-%s-%02ld %02d:%02d:%02d GMT", weekdays[t.tm_wday], t.tm_mday,
             months[t.tm_mon], ((year % 100) + 100) % 100, t.tm_hour, t.tm_min, t.tm_sec);
    snprintf(date[2], sizeof date[2], "%s %s %2d %02d:%02d:%02d %04ld", days[t.tm_wday], months[t.tm_mon], t.tm_mday,
             t.tm_hour, t.tm_min, t.tm_sec, year);
    for (const char* d : date) {
        if (v == d) return true;
    }
    return false;
}

// A download name as an HTTP quoted-string: `"` and `\` are escaped, and
// control characters (which a header line cannot carry, so that the whole
// Content-Disposition would be refused and the download shown inline) become
// "_".
void append_quoted(std::string& out, std::string_view name) {
    out += '"';
    for (char c : name) {
        unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if ((u < 0x20 && c != '\t') || u == 0x7f) {
            out += '_';
        } else {
            out += c;
        }
    }
    out += '"';
}

// Sends the protocol form of the status line for the current status.
void send_protocol_status(zval* self) {
    qon::call_function("header", status_line(self, false));
}

// Ends the script as PHP's exit does: shutdown functions and output
// handlers still run.
[[noreturn]] void end_script() {
    zend_throw_unwind_exit();
    throw qon::Thrown{};
}

// The body as a string (null gives the empty string).
Value body_text(zval* self) {
    Value text = qon::prop(self, qon::names::body).to_string();
    qon::check();
    return text;
}

// The stream behind a resource, or null when it is none or has been closed
// (PHP code run by an output handler or an error handler may close it).
php_stream* stream_of(const Value& v) {
    if (v.type() != IS_RESOURCE) return nullptr;
    return static_cast<php_stream*>(zend_fetch_resource2(Z_RES_P(v.z()), nullptr, php_file_le_stream(), php_file_le_pstream()));
}

}  // namespace

QON_METHOD(Qon_Http_Response, getByteRange) {
    zend_long size;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_LONG(size)
    ZEND_PARSE_PARAMETERS_END();
    zend_long start = 0, end = minus_one(size);
    Value header;
    if (request_header("HTTP_RANGE", &header)) {
        std::string_view h = header.sv();
        size_t eq = h.find('=');
        // Ranges in another unit are not understood, and a range that does
        // not parse (no "=", no "-", a position that is not a number) is
        // ignored as RFC 7233 allows: the whole file is sent either way.
        if (eq != std::string_view::npos && iequals(h.substr(0, eq), "bytes")) {
            std::string_view ranges = h.substr(eq + 1);
            // Only the first range is served.
            std::string_view first = ranges.substr(0, ranges.find(','));
            bool parsed = false;
            if (!first.empty() && first[0] == '-') {
                // The last N bytes; more than the file holds is the whole file.
                if (numeric(first)) {
                    zend_long n = absolute(int_value(first));
                    start = n > size ? 0 : size - n;
                    parsed = true;
                }
            } else if (size_t dash = first.find('-'); dash != std::string_view::npos) {
                std::string_view head = first.substr(0, dash);
                std::string_view last = first.substr(dash + 1);
                last = last.substr(0, last.find('-'));
                if (numeric(head) && (last.empty() || numeric(last))) {
                    start = absolute(int_value(head));
                    if (!last.empty()) end = int_value(last);
                    parsed = true;
                }
            }
            if (parsed) {
                if (end >= size) end = minus_one(size);
                if (start > end || start > minus_one(size)) qon::set_prop(Z_OBJ_P(ZEND_THIS), qon::names::status, Value(zend_long(416)));
            }
        }
    }
    array_init_size(return_value, 2);
    add_next_index_long(return_value, start);
    add_next_index_long(return_value, end);
}

QON_METHOD(Qon_Http_Response, sendFile) {
    zend_string* filename;
    zend_string* mime;
    HashTable* options = nullptr;
    ZEND_PARSE_PARAMETERS_START(2, 3)
        QON_PARAM_STR(filename)
        QON_PARAM_STR(mime)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY_HT(options)
    ZEND_PARSE_PARAMETERS_END();
    Value empty_options = Value::array();
    HashTable* opts = options ? options : empty_options.arr();

    Value path, file, remove, body;
    php_stream* opened = nullptr;
    zend_long size = 0;
    // The file's modification time, the validator an If-Range may name.
    time_t mtime = 0;
    bool has_mtime = false;
    Value file_option = qon::must_get(opts, "file");
    if (file_option.truthy()) {
        path = qon::call_function("realpath", file_option);
        // A path that does not resolve, or names a directory, is no file to
        // read: it ends in the error below rather than in fopen("").
        zend_stat_t st;
        if (path.is_string() && VCWD_STAT(Z_STRVAL_P(path.z()), &st) == 0 && !S_ISDIR(st.st_mode)) {
            size = static_cast<zend_long>(st.st_size);
            mtime = st.st_mtime;
            has_mtime = true;
            opened = php_stream_open_wrapper(Z_STRVAL_P(path.z()), "rb", REPORT_ERRORS, nullptr);
        }
        if (zval* d = qon::find(opts, "delete")) remove = Value(d);
    } else {
        body = body_text(ZEND_THIS);
        size = static_cast<zend_long>(body.sv().size());
        opened = php_stream_fopen_tmpfile();
        // Nothing is deleted in this mode: `remove` stays null.
    }
    // The stream is used through the C API only; as a resource it is closed
    // with the others if the script ends early.
    if (opened) php_stream_to_zval(opened, file.z());
    php_stream* stream = stream_of(file);
    if (stream && !file_option.truthy() && size > 0 &&
        php_stream_write(stream, body.sv().data(), body.sv().size()) != static_cast<ssize_t>(size)) {
        stream = nullptr;
    }
    if (!stream) qon::fail("Could not read file to send: %s", filename);

    Value disposition(qon::must_get(opts, "inline").truthy() ? "inline" : "attachment");
    Value headers = bag(ZEND_THIS);
    zend_long start = 0, end = minus_one(size);
    bool partial = false;
    if (!qon::must_get(opts, "resumable").truthy()) {
        qon::call(headers, "set", Value("Content-Length"), Value(size));
    } else {
        // A Range whose If-Range does not match is ignored: the whole file.
        Value range = if_range_matches(has_mtime ? &mtime : nullptr) ? qon::call(ZEND_THIS, "getByteRange", Value(size))
                                                                     : Value();
        if (range.is_array()) {
            start = int_value(qon::must_get(range.arr(), Value(zend_long(0)).z()).z());
            end = int_value(qon::must_get(range.arr(), Value(zend_long(1)).z()).z());
        }
        // An overriding getByteRange may return any two integers: the range
        // is kept inside the file, so that Content-Length and Content-Range
        // describe exactly the bytes sent.  One that lies wholly outside it
        // cannot be satisfied.
        if (start < 0) start = 0;
        if (end > minus_one(size)) end = minus_one(size);
        if (size == 0) {
            start = 0;
            end = -1;
        } else if (start > end) {
            qon::set_prop(Z_OBJ_P(ZEND_THIS), qon::names::status, Value(zend_long(416)));
        }
        Value refused(zend_long(416));
        if (qon::loose_equals(qon::prop(ZEND_THIS, qon::names::status), refused)) {
            // Only the status line and the size the client can ask for.
            send_protocol_status(ZEND_THIS);
            char line[64];
            snprintf(line, sizeof line, "Content-Range: bytes */" ZEND_LONG_FMT, size);
            qon::call_function("header", Value(line));
            end_script();
        }
        if (start > 0 || end < minus_one(size)) {
            qon::set_prop(Z_OBJ_P(ZEND_THIS), qon::names::status, Value(zend_long(206)));
            partial = true;
        }
        char content_range[96];
        snprintf(content_range, sizeof content_range, "bytes " ZEND_LONG_FMT "-" ZEND_LONG_FMT "/" ZEND_LONG_FMT, start, end, size);
        qon::call(headers, "set", Value("Accept-Ranges"), Value("bytes"));
        qon::call(headers, "set", Value("Content-Range"), Value(content_range));
        qon::call(headers, "set", Value("Content-Length"), Value(end - start + 1));
    }
    std::string disposition_line(disposition.sv());
    disposition_line.append("; filename=");
    append_quoted(disposition_line, qon::sv(filename));
    qon::call(headers, "set", Value("Content-Disposition"), Value(std::string_view(disposition_line)));
    qon::call(headers, "set", Value("Content-Type"), Value(mime));
    if (partial) send_protocol_status(ZEND_THIS);
    qon::call(headers, "send");

    // Every output buffer is flushed and closed so that chunks go straight
    // to the server; a buffer that refuses to close ends the loop.
    while (qon::call_function("ob_get_level").truthy()) {
        if (!qon::call_function("ob_end_flush").truthy()) break;
    }
    zval yes{};
    ZVAL_TRUE(&yes);
    qon::call_function("ignore_user_abort", &yes);
    Value timeout = qon::must_get(opts, "timeout");
    qon::call_function("set_time_limit", Value(timeout.truthy() ? int_value(timeout.z()) : zend_long(0)));
    Value sleep_option = qon::must_get(opts, "sleep");
    zend_long pause = 0;
    if (sleep_option.truthy()) {
        zend_long ms = int_value(sleep_option.z());
        pause = ms > ZEND_LONG_MAX / 1000 ? ZEND_LONG_MAX : ms < ZEND_LONG_MIN / 1000 ? ZEND_LONG_MIN : ms * 1000;
    }
    zend_long block = send_block;
    char chunk[send_block];
    if (stream_of(file)) php_stream_seek(stream_of(file), start, SEEK_SET);
    // The stream is looked up afresh on every pass: printing a chunk may run
    // an output handler that closes it.
    while ((stream = stream_of(file)) && !php_stream_eof(stream)) {
        zend_long pos = static_cast<zend_long>(php_stream_tell(stream));
        if (pos > end) break;
        if (qon::call_function("connection_aborted").truthy()) break;
        if (pos + block > end) block = end - pos + 1;
        ssize_t got = php_stream_read(stream, chunk, static_cast<size_t>(block));
        // A read that yields nothing (the file shrank, or cannot be read)
        // would otherwise repeat for ever.
        if (got <= 0) break;
        PHPWRITE(chunk, static_cast<size_t>(got));
        qon::call_function("flush");
        if (pause >= 1) qon::call_function("usleep", Value(pause));
    }
    zend_list_close(Z_RES_P(file.z()));
    if (remove.truthy()) {
        try {
            qon::call_function("unlink", path);
        } catch (const qon::Thrown&) {
            // A failed delete is dropped, also when an error handler made an
            // exception of it; the end of the script is not.
            if (EG(exception) && instanceof_function(EG(exception)->ce, zend_ce_throwable)) zend_clear_exception();
            else throw;
        }
    }
    end_script();
}
// ---- XML bodies ----------------------------------------------------------

namespace {

// Nesting beyond this many levels is refused rather than recursing until
// the C stack runs out.
constexpr int xml_max_depth = 512;

// How many calls of the framework's own xmlEncode are active, counted on
// the engine's call stack (so nothing is left over when a call is cut
// short); stops counting past the limit.
int xml_depth() {
    int depth = 0;
    for (zend_execute_data* ex = EG(current_execute_data); ex && depth <= xml_max_depth; ex = ex->prev_execute_data) {
        if (ex->func && ex->func->type == ZEND_INTERNAL_FUNCTION &&
            ex->func->internal_function.handler == ZEND_MN(Qon_Http_Response_xmlEncode)) {
            ++depth;
        }
    }
    return depth;
}

// Marks an array or object as being encoded for as long as it lives, so
// that data leading back to itself is refused instead of recursing forever.
class Visiting {
public:
    explicit Visiting(zend_refcounted* p) : p_(p) {
        if (GC_IS_RECURSIVE(p_)) {
            p_ = nullptr;
            qon::fail("Cannot encode self-referencing data as XML");
        }
        if (GC_FLAGS(p_) & GC_IMMUTABLE) p_ = nullptr; else GC_PROTECT_RECURSION(p_);
    }
    ~Visiting() { if (p_) GC_UNPROTECT_RECURSION(p_); }
    Visiting(const Visiting&) = delete;
    Visiting& operator=(const Visiting&) = delete;

private:
    zend_refcounted* p_;
};

// Reads a property through the object's handlers (the dom extension's
// properties are not slots).
Value read_property(const Value& object, const char* name) {
    if (!object.is_object()) return Value();
    zval rv;
    ZVAL_UNDEF(&rv);
    zval* found = zend_read_property(Z_OBJCE_P(object.z()), object.obj(), name, strlen(name), true, &rv);
    Value out(found);
    if (found == &rv) zval_ptr_dtor(&rv);
    qon::check();
    return out;
}

void write_property(const Value& object, const char* name, const Value& value) {
    if (!object.is_object()) {
        qon::raise(zend_ce_error, "Attempt to assign property \"%s\" on %s", name, zend_zval_type_name(object.z()));
    }
    zend_update_property(Z_OBJCE_P(object.z()), object.obj(), name, strlen(name), const_cast<zval*>(value.z()));
    qon::check();
}

// The name of a list item: the holding element's tag name without its
// trailing "s" characters.
Value item_name(const Value& element) {
    Value tag = read_property(element, "tagName").to_string();
    qon::check();
    std::string_view s = tag.sv();
    while (!s.empty() && s.back() == 's') s.remove_suffix(1);
    return Value(s);
}

// An array key as an element or attribute name.
Value key_name(const Value& key) {
    return key.is_string() ? key : key.to_string();
}

// The text of an attribute: true gives "1", false and null the empty text.
Value attribute_text(const Value& v) {
    switch (v.type()) {
        case IS_NULL:
        case IS_FALSE: return Value(std::string_view());
        case IS_TRUE: return Value("1");
        default: return v;
    }
}

// The text of a scalar's text node: booleans as "true"/"false", null as the
// empty text; strings and numbers as they are (anything else is refused by
// createTextNode's argument parsing).
Value node_text(const Value& v) {
    switch (v.type()) {
        case IS_TRUE: return Value("true");
        case IS_FALSE: return Value("false");
        case IS_NULL: return Value(std::string_view());
        default: return v;
    }
}

// Whether a text can stand in an XML 1.0 document: valid UTF-8 (the dom
// extension takes every text in UTF-8, whatever the document's charset)
// holding only characters XML allows: no control character other than tab,
// line feed and carriage return, no U+FFFE or U+FFFF.  libxml would copy
// anything else into markup that no XML parser reads.
bool xml_text(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    size_t n = s.size(), i = 0;
    while (i < n) {
        unsigned char c = p[i];
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
            ++i;
            continue;
        }
        size_t len;
        uint32_t cp;
        if (c >= 0xc2 && c <= 0xdf) {
            len = 2;
            cp = c & 0x1f;
        } else if (c >= 0xe0 && c <= 0xef) {
            len = 3;
            cp = c & 0x0f;
        } else if (c >= 0xf0 && c <= 0xf4) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (n - i < len) return false;
        for (size_t k = 1; k < len; ++k) {
            if ((p[i + k] & 0xc0) != 0x80) return false;
            cp = (cp << 6) | (p[i + k] & 0x3f);
        }
        // Overlong forms, surrogates and code points past U+10FFFF.
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10ffff))) return false;
        if ((cp >= 0xd800 && cp <= 0xdfff) || cp == 0xfffe || cp == 0xffff) return false;
        i += len;
    }
    return true;
}

// Refuses a text value that XML cannot hold, naming the element (and the
// attribute) it was meant for, before anything of it reaches the document.
void check_xml_text(const Value& text, const Value& element, const Value* attribute = nullptr) {
    if (!text.is_string() || xml_text(text.sv())) return;
    Value tag = read_property(element, "tagName");
    if (attribute) {
        qon::fail(
            "The value of the attribute '%s' of the XML element '%s' is not valid UTF-8 or holds a character XML does "
            "not allow",
            *attribute, tag);
    }
    qon::fail("The text of the XML element '%s' is not valid UTF-8 or holds a character XML does not allow", tag);
}

// An options entry, when the key exists (also holding null); `fallback`
// otherwise.  Arrays are read directly, ArrayAccess objects through
// offsetExists/offsetGet; any other value has no keys.
Value option(const zval* options, const char* key, const Value& fallback, bool* found = nullptr) {
    if (found) *found = false;
    if (!options) return fallback;
    if (Z_TYPE_P(options) == IS_ARRAY) {
        if (zval* v = qon::find(Z_ARRVAL_P(options), key)) {
            if (found) *found = true;
            return Value(v);
        }
    } else if (Z_TYPE_P(options) == IS_OBJECT && instanceof_function(Z_OBJCE_P(options), zend_ce_arrayaccess)) {
        Value k(key);
        if (qon::call(options, "offsetExists", k).truthy()) {
            if (found) *found = true;
            return qon::call(options, "offsetGet", k);
        }
    }
    return fallback;
}

}  // namespace

QON_METHOD(Qon_Http_Response, toXml) {
    zval* data;
    zval* options = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        Z_PARAM_ZVAL(data)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(options)
    ZEND_PARSE_PARAMETERS_END();
    Value root = option(options, "root", Value("result"));
    Value charset = option(options, "charset", Value("utf-8"));
    Value doc = qon::call(ZEND_THIS, "xmlEncode", data, root);
    write_property(doc, "preserveWhiteSpace", Value(false));
    write_property(doc, "formatOutput", Value(true));
    write_property(doc, "encoding", charset);
    bool has_namespace = false;
    Value ns = option(options, "namespace", Value(), &has_namespace);
    if (has_namespace) qon::call(doc, "createAttributeNS", ns, Value("xmlns"));
    Value charset_text = charset.to_string();
    qon::check();
    std::string type("application/xml;charset=");
    type.append(charset_text.sv());
    qon::call(bag(ZEND_THIS), "set", Value("Content-Type"), Value(std::string_view(type)));
    Value text = qon::call(doc, "saveXML");
    qon::set_prop(Z_OBJ_P(ZEND_THIS), qon::names::body, text);
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Http_Response, xmlEncode) {
    zval* data;
    zend_string* root = nullptr;
    zval* node = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 3)
        Z_PARAM_ZVAL(data)
        Z_PARAM_OPTIONAL
        Z_PARAM_STR_OR_NULL(root)
        Z_PARAM_ZVAL(node)
    ZEND_PARSE_PARAMETERS_END();
    // The nested calls name no root (the element given makes it irrelevant):
    // "" for the declared string, which an override declared so takes.
    zval no_root{};
    ZVAL_EMPTY_STRING(&no_root);
    if (!node || Z_TYPE_P(node) == IS_NULL) {
        zend_class_entry* dom = qon::find_class_lc("domdocument");
        if (!dom) {
            zend_error(E_ERROR, "Class '%s' not found", "domdocument");
            return;
        }
        Value doc;
        object_init_ex(doc.z(), dom);
        qon::call(doc, "__construct");
        Value name = ZEND_NUM_ARGS() < 2 ? Value("root") : root ? Value(root) : Value(std::string_view());
        Value element = qon::call(doc, "createElement", name);
        qon::call(doc, "appendChild", element);
        qon::call(ZEND_THIS, "xmlEncode", data, &no_root, element);
        std::move(doc).ret(return_value);
        return;
    }
    if (xml_depth() > xml_max_depth) {
        qon::fail("Cannot encode data nested deeper than %d levels as XML", Value(zend_long{xml_max_depth}));
    }
    Value element(node);
    Value doc = read_property(element, "ownerDocument");
    Value value(data);
    if (value.is_array()) {
        Visiting guard(reinterpret_cast<zend_refcounted*>(value.arr()));
        qon::each(value.z(), [&](const Value& key, const Value& item) {
            Value child;
            if (key.is_long()) {
                child = qon::call(doc, "createElement", item_name(element));
                qon::call(child, "setAttribute", Value("i"), key.to_string());
            } else {
                child = qon::call(doc, "createElement", key);
            }
            qon::call(element, "appendChild", child);
            qon::call(ZEND_THIS, "xmlEncode", item, &no_root, child);
            return true;
        });
    } else if (value.is_object()) {
        Visiting guard(reinterpret_cast<zend_refcounted*>(value.obj()));
        qon::call(element, "setAttribute", Value("__is__"), Value("obj"));
        Value vars = qon::call_function("get_object_vars", value);
        if (vars.is_array()) {
            qon::each(vars.z(), [&](const Value& name, const Value& item) {
                if (item.is_array() || item.is_object()) {
                    Value child = qon::call(doc, "createElement", key_name(name));
                    qon::call(element, "appendChild", child);
                    qon::call(ZEND_THIS, "xmlEncode", item, &no_root, child);
                } else {
                    Value attribute = key_name(name), text = attribute_text(item);
                    check_xml_text(text, element, &attribute);
                    qon::call(element, "setAttribute", attribute, text);
                }
                return true;
            });
        }
    } else {
        Value text = node_text(value);
        check_xml_text(text, element);
        Value textNode = qon::call(doc, "createTextNode", text);
        qon::call(element, "appendChild", textNode);
    }
    RETURN_NULL();
}

namespace qon {

QON_CLASS(Http_Response, ce::Http_Response_ResponseInterface) {
    own_get_messages.init(ce::Http_Response, "getMessages");
    own_get_message.init(ce::Http_Response, "getMessage");
    arr_construct.init(ce::Arr, "__construct");
    arr_set.init(ce::Arr, "set");
    arr_data.init(ce::Arr, names::data);
    p_status.init(ce::Http_Response, names::status);
    p_headers.init(ce::Http_Response, names::headers);
    p_body.init(ce::Http_Response, names::body);
    content_type_name = qon::intern("Content-Type");
    content_type_html = qon::intern("text/html");
    session_service = qon::intern("session");
    for (size_t i = 0; i < std::size(reason_phrases); i++) phrase_strings[i] = qon::intern(reason_phrases[i].phrase);
}

}  // namespace qon
