// Qon\Cli\Websocket\Client: a WebSocket client over TCP or TLS.
//
// connect() opens the connection and performs the version 13 opening
// handshake with a key drawn from the CSPRNG; send() writes masked
// messages; run() waits on the connection and hands every message to the
// application's callbacks until the tick callback returns false, or until
// a closing handshake (started by either side) has closed the connection.
#include "cli/websocket/websocket.h"

#include <unistd.h>

extern "C" {
#include "ext/standard/base64.h"
#include "ext/standard/php_random.h"
}

#include "client_arginfo.h"

namespace {

// Filled in by the class registration block at the end, so they are valid only after the class has
// been registered. They are shared by all instances and hold no per-object data: values are
// reached through slot(self) or set() with the object.
qon::OwnMethod own_receive, own_receive_clear;
qon::DeclaredProp p_socket, p_message, p_tick;

// new_key() indexes this set with 0 to 73, one character for each byte of the raw key.
constexpr std::string_view key_alphabet =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ!\"$&/()=[]{}0123456789";
// 26 lower-case letters, 26 upper-case letters, 12 signs (the escaped quote counts as one) and 10
// digits make 74. Adding or dropping a character stops the build here.
static_assert(key_alphabet.size() == 74);

// Gives header names one spelling so that they can be compared as array keys. "HTTP_USER_AGENT"
// loses its prefix and becomes "User-Agent"; "Sec-WebSocket-Key" becomes "Sec-Websocket-Key", the
// spelling connect() looks up. The prefix test is case-sensitive, so "http_host" becomes
// "Http-Host".
std::string normalize_name(std::string_view key) {
    if (key.substr(0, 5) == "HTTP_") key.remove_prefix(5);
    std::string out(key);
    bool start = true;
    for (char& c : out) {
        c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
        if (c == '_' || c == ' ') c = '-';
        if (start) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
        // Tested after the separator has been replaced, so "_" and a space also make the next
        // letter upper case.
        start = c == '-';
    }
    return out;
}

// Builds a new array and leaves the caller's untouched. Keys that differ only in spelling, such as
// "HTTP_HOST" and "host", end up under the same name.
qon::Value normalize(const zval* headers) {
    qon::Value out = qon::Value::array(zend_hash_num_elements(Z_ARRVAL_P(headers)));
    zend_string* k;
    zend_ulong n;
    zval* v;
    ZEND_HASH_FOREACH_KEY_VAL(Z_ARRVAL_P(headers), n, k, v) {
        // Integer keys become decimal text. The cast to the signed type keeps a key of -1 as "-1"
        // instead of a huge unsigned number.
        std::string name = k ? normalize_name({ZSTR_VAL(k), ZSTR_LEN(k)}) : std::to_string(static_cast<zend_long>(n));
        // An empty key, or one that is just "HTTP_", has no name left and is dropped.
        if (name.empty()) continue;
        qon::store(out.arr_for_write(), name, qon::Value(v));
    }
    ZEND_HASH_FOREACH_END();
    return out;
}

// The protocol asks for a 16-byte nonce in base64. Sixteen bytes encode to 24 characters, the last
// two being "=" padding.
std::string new_key() {
    char raw[16];
    for (char& c : raw) {
        zend_long i;
        // Both bounds are inclusive, hence size() - 1. On failure the PHP exception is already
        // pending, and Thrown only unwinds the C++ frames.
        if (php_random_int_throw(0, static_cast<zend_long>(key_alphabet.size() - 1), &i) == FAILURE) throw qon::Thrown{};
        c = key_alphabet[static_cast<size_t>(i)];
    }
    zend_string* b = php_base64_encode(reinterpret_cast<unsigned char*>(raw), sizeof raw);
    std::string out(ZSTR_VAL(b), ZSTR_LEN(b));
    // The encoder hands over its own string, which is released once its bytes have been copied to
    // `out`.
    zend_string_release(b);
    return out;
}

// The rest of the line after the first "Sec-Websocket-Accept:" in any
// letter case, or false when the answer has none.
bool find_accept(std::string_view answer, std::string& value) {
    constexpr std::string_view name = "sec-websocket-accept:";
    if (answer.size() < name.size()) return false;
    for (size_t i = 0; i + name.size() <= answer.size(); i++) {
        if (strncasecmp(answer.data() + i, name.data(), name.size()) != 0) continue;
        std::string_view rest = answer.substr(i + name.size());
        // Without a line feed, find() gives npos and the rest of the answer is taken. With one,
        // the carriage return before it stays in the value, so the caller has to trim.
        value = std::string(rest.substr(0, rest.find('\n')));
        return true;
    }
    return false;
}

std::string trimmed(std::string_view s) {
    // The length is given because the set contains a NUL byte, at which a plain literal would end.
    constexpr std::string_view chars(" \t\n\r\0\x0B", 6);
    size_t b = s.find_first_not_of(chars);
    if (b == std::string_view::npos) return "";
    return std::string(s.substr(b, s.find_last_not_of(chars) - b + 1));
}

qon::Value stored(const zval* self, const qon::DeclaredProp& p) { return qon::Value(p.slot(self)); }

// The head of an HTTP answer, line by line up to the blank line that ends
// it, bounded like receiveClear.
std::string read_head(const zval* socket) {
    std::string head;
    php_stream* stream = qon::ws::stream_of(socket);
    // An empty head has no accept header, so connect() ends with "Bad response".
    if (!stream) return head;
    char line[4096];
    // The limit is checked before each read, so the last piece may take the head past 65536 by up
    // to 4095 bytes.
    while (head.size() < 65536) {
        size_t len = 0;
        if (!php_stream_get_line(stream, line, sizeof line, &len)) break;
        head.append(line, len);
        size_t n = head.size();
        // Tests the collected head and not the latest piece: a line longer than the buffer arrives
        // in several pieces, and the blank line shows only together with the end of the line
        // before it.
        if ((n >= 4 && head.compare(n - 4, 4, "\r\n\r\n") == 0) || (n >= 2 && head.compare(n - 2, 2, "\n\n") == 0)) break;
    }
    return head;
}

// Each pass runs the tick callback, waits, reads one message, delivers it and sleeps. The
// properties are read anew on each pass, so a callback that calls onTick() or onMessage() changes
// what happens next.
void run_loop(zval* self) {
    qon::Value me(self);
    for (;;) {
        qon::Value tick = stored(self, p_tick);
        bool ticking = !tick.is_null();
        // Only a strict false ends the loop; a callback that returns nothing yields null and the
        // loop goes on.
        if (ticking && qon::call_callable(tick.z(), me).type() == IS_FALSE) return;
        qon::Value socket = stored(self, p_socket);
        // Reached when run() is called before connect(), while the property is still null, or when
        // the tick callback has closed the stream.
        if (!qon::ws::stream_of(socket.z())) {
            qon::raise(zend_ce_type_error, "stream_select(): Argument #1 ($read) must be an array of streams");
        }
        std::vector<const zval*> list{socket.z()};
        bool failed = false;
        // With a tick callback the wait is a mere poll, so that ticks keep coming while the server
        // is silent. Without one there is nothing to do until data arrives.
        std::vector<size_t> ready = qon::ws::wait_readable(list, ticking ? 0 : -1, failed);
        if (!failed && !ready.empty()) {
            qon::Value message =
                qon::call_own(self, own_receive, [&] { return qon::ws::receive(self, socket.z()); }, socket);
            // A closing handshake closed the connection: the loop is over.
            if (!qon::ws::stream_of(socket.z())) return;
            qon::Value callback = stored(self, p_message);
            // False and null carry no message, but an empty string is a message and is delivered.
            if (message.type() != IS_FALSE && !message.is_null() && !callback.is_null()) {
                qon::call_callable(callback.z(), message, me);
            }
        }
        // In microseconds and read on each pass: the default of 5000 is 5 ms, so a ticking loop
        // makes at most about 200 passes a second. Zero or less skips the pause.
        zend_long sleep = qon::ws::param(self, "sleep", qon::Value(5000L)).to_long();
        if (sleep > 0) usleep(static_cast<useconds_t>(sleep));
    }
}

}  // namespace

QON_METHOD(Qon_Cli_Websocket_Client, connect) {
    zend_string* address = nullptr;
    zval* headers = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 2)
    Z_PARAM_OPTIONAL
    QON_PARAM_STR(address)
    Z_PARAM_ZVAL(headers)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    qon::Value addr = address ? qon::Value(address) : qon::Value("ws://127.0.0.1:8080");
    qon::Value extra = headers ? qon::Value(headers) : qon::Value::array();
    qon::Value parts = qon::call_function("parse_url", addr);
    auto part = [&](const char* k) -> zval* {
        return parts.is_array() ? zend_hash_str_find(parts.arr(), k, strlen(k)) : nullptr;
    };
    if (!part("host") || !part("port")) qon::fail("Invalid address");
    std::string scheme = part("scheme") ? std::string(qon::Value(part("scheme")).to_string().sv()) : "";
    std::string host(qon::Value(part("host")).to_string().sv());
    qon::Value port(part("port"));
    std::string target = (scheme == "ssl" || scheme == "tls" || scheme == "wss") ? "tls://" + host : host;
    qon::Value socket = qon::call_function("fsockopen", qon::Value(std::string_view(target)), port);
    // Stored before the result is checked, so after a failed attempt the property holds false and
    // send() refuses it.
    p_socket.set(Z_OBJ_P(self), socket.z());
    if (socket.type() == IS_FALSE) qon::fail("Could not connect");

    qon::Value key = qon::call(self, "generateKey");
    qon::Value defaults = qon::Value::array(5);
    HashTable* d = defaults.arr_for_write();
    qon::store(d, "Host", qon::Value(std::string_view(host + ":" + std::string(port.to_string().sv()))));
    qon::store(d, "Connection", qon::Value("Upgrade"));
    qon::store(d, "Upgrade", qon::Value("websocket"));
    qon::store(d, "Sec-Websocket-Key", key);
    qon::store(d, "Sec-Websocket-Version", qon::Value("13"));
    // array_merge() compares string keys exactly and lets the later array win. Both sides are
    // normalized first so that a caller's "host" or "HTTP_HOST" replaces the default "Host"
    // instead of being sent beside it.
    qon::Value merged = qon::call_function("array_merge", qon::call(self, "normalizeHeaders", defaults),
                                           qon::call(self, "normalizeHeaders", extra));
    // The caller may have supplied a key of their own. The expected answer must be computed from
    // the key that is really sent.
    if (zval* k = zend_hash_str_find(merged.arr(), "Sec-Websocket-Key", sizeof("Sec-Websocket-Key") - 1)) {
        key = qon::Value(k);
    }

    std::string request = "GET ";
    zval* path = part("path");
    if (path && zend_is_true(path)) {
        request.append(qon::Value(path).to_string().sv());
        zval* query = part("query");
        if (query && zend_is_true(query)) request.append("?").append(qon::Value(query).to_string().sv());
    } else {
        request += "/";
    }
    request += " HTTP/1.1\r\n";
    zend_string* name;
    zend_ulong n;
    zval* v;
    ZEND_HASH_FOREACH_KEY_VAL(merged.arr(), n, name, v) {
        if (name) request.append(ZSTR_VAL(name), ZSTR_LEN(name));
        else request += std::to_string(static_cast<zend_long>(n));
        request.append(": ").append(qon::Value(v).to_string().sv()).append("\r\n");
    }
    ZEND_HASH_FOREACH_END();
    request += "\r\n";
    qon::call(self, "sendClear", socket, qon::Value(std::string_view(request)));

    // The framework's own reading takes the response head only, up to its
    // blank line: frames the server sends right after its answer (a ping)
    // stay in the stream for the loop instead of being dropped with it.
    qon::Value answer =
        qon::call_own(self, own_receive_clear, [&] { return qon::Value(std::string_view(read_head(socket.z()))); },
                      socket)
            .to_string();
    std::string found;
    if (!find_accept(answer.sv(), found)) qon::fail("Bad response");
    // Takes off the space after the colon and the carriage return that find_accept() leaves,
    // either of which would make the comparison fail.
    std::string accept = trimmed(found);
    std::string expected =
        qon::ws::accept_value(key.to_string().sv(), qon::ws::magic(qon::ce::Cli_Websocket_Client));
    if (accept != expected) {
        qon::fail_formatted("Bad key `%s` `%s`", qon::Value(std::string_view(accept)), qon::Value(std::string_view(expected)));
    }
    qon::return_this(self, return_value);
}

QON_METHOD(Qon_Cli_Websocket_Client, generateKey) {
    ZEND_PARSE_PARAMETERS_NONE();
    std::string key = new_key();
    RETURN_STRINGL(key.data(), key.size());
}

QON_METHOD(Qon_Cli_Websocket_Client, normalizeHeaders) {
    zval* headers;
    ZEND_PARSE_PARAMETERS_START(1, 1)
    Z_PARAM_ARRAY(headers)
    ZEND_PARSE_PARAMETERS_END();
    normalize(headers).ret(return_value);
}

QON_METHOD(Qon_Cli_Websocket_Client, send) {
    zend_string* data;
    zend_string* opcode = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
    QON_PARAM_STR(data)
    Z_PARAM_OPTIONAL
    QON_PARAM_STR(opcode)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    qon::Value socket = stored(self, p_socket);
    // Catches the null of an object that never connected and the false of a failed connection. A
    // closed resource still has this type and is left to send_data().
    if (Z_TYPE_P(socket.z()) != IS_RESOURCE) {
        qon::raise(zend_ce_type_error, "Qon\\Cli\\Websocket\\Websocket::sendData(): Argument #1 ($socket) must be of type resource, %s given",
                   zend_zval_type_name(socket.z()));
    }
    // The last argument asks for masking, which the protocol demands of frames sent by a client.
    RETURN_BOOL(qon::ws::send_data(self, socket.z(), qon::Value(data), opcode ? qon::Value(opcode) : qon::Value("text"), true));
}

QON_METHOD(Qon_Cli_Websocket_Client, run) {
    ZEND_PARSE_PARAMETERS_NONE();
    run_loop(ZEND_THIS);
}

// The value is stored without a check that it can be called. Passing null removes the callback,
// and messages are then read and dropped.
QON_METHOD(Qon_Cli_Websocket_Client, onMessage) {
    zval* callback;
    ZEND_PARSE_PARAMETERS_START(1, 1)
    Z_PARAM_ZVAL(callback)
    ZEND_PARSE_PARAMETERS_END();
    p_message.set(Z_OBJ_P(ZEND_THIS), callback);
    qon::return_this(ZEND_THIS, return_value);
}

// Passing null switches ticking off, which also turns the poll in run_loop() back into a wait
// without a time limit.
QON_METHOD(Qon_Cli_Websocket_Client, onTick) {
    zval* callback;
    ZEND_PARSE_PARAMETERS_START(1, 1)
    Z_PARAM_ZVAL(callback)
    ZEND_PARSE_PARAMETERS_END();
    p_tick.set(Z_OBJ_P(ZEND_THIS), callback);
    qon::return_this(ZEND_THIS, return_value);
}

namespace qon {

// Runs when the class is registered, before a method can use the handles. The two methods are
// looked up on the parent class, which declares them, and the properties on this class.
QON_CLASS(Cli_Websocket_Client, extends(ce::Cli_Websocket_Websocket)) {
    own_receive.init(ce::Cli_Websocket_Websocket, "receive");
    own_receive_clear.init(ce::Cli_Websocket_Websocket, "receiveClear");
    p_socket.init(ce::Cli_Websocket_Client, names::socket);
    p_message.init(ce::Cli_Websocket_Client, names::message);
    p_tick.init(ce::Cli_Websocket_Client, names::tick);
}

}  // namespace qon
