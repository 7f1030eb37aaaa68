// Qon\Cli\Websocket\Websocket: RFC 6455 frames, the unframed I/O of the
// opening handshake, parameters and timestamped console lines.
//
// Frames are read by one state machine (qon::ws::receive) that keeps
// control frames apart from messages: a ping is answered with a pong, a
// pong is dropped, a close ends the connection, also between the fragments
// of one message: a close the peer starts is answered by one close with its
// code and reason, the peer's answer to a close this side sent is not
// answered again (one close frame per side).  A frame that breaks the protocol
// (reserved bits, unknown opcodes, an unmasked frame reaching a server, a
// control frame that is fragmented or too long, a continuation without a
// message, a new message inside a fragmented one) fails the connection
// with close code 1002; a message above the parameter "max_message"
// (default 16 MiB) or with more fragments than "max_fragments" fails it
// with 1009 before its payload is stored.
#include "cli/websocket/websocket.h"

#include <poll.h>
#include <sys/time.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <unordered_set>

extern "C" {
#include "ext/date/php_date.h"
#include "ext/standard/base64.h"
#include "ext/standard/php_math.h"
#include "ext/standard/php_random.h"
#include "ext/standard/sha1.h"
#include "main/php_network.h"
}

#include "websocket_arginfo.h"

namespace {

qon::OwnMethod own_encode, own_receive, own_get_param, own_receive_clear, own_console;
qon::DeclaredProp p_params;

constexpr zend_long default_max_message = 16 * 1024 * 1024;
constexpr zend_long default_max_fragments = 65536;
// The opening handshake of either side fits well within this; more bytes
// arriving at once are left for the frame reader, which refuses them.
constexpr size_t max_clear = 64 * 1024;

zend_long long_param(const zval* self, std::string_view key, zend_long fallback) {
    qon::Value v = qon::ws::param(self, key, qon::Value(fallback));
    return v.to_long();
}

double now() {
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    return tv.tv_sec + tv.tv_usec / 1e6;
}

// Reads exactly n bytes, waiting for each piece.  A deadline (server side)
// bounds the whole message, so a peer that trickles bytes cannot hold the
// loop longer than the parameter "timeout".
struct Reader {
    php_stream* stream;
    double deadline;  // 0: the stream's own time-out alone

    bool read(char* out, size_t n) {
        // Bytes the stream already holds are read without waiting, so they
        // need no time-out.
        if (static_cast<size_t>(stream->writepos - stream->readpos) >= n) {
            return php_stream_read(stream, out, n) == static_cast<ssize_t>(n);
        }
        while (n > 0) {
            if (deadline > 0) {
                double left = deadline - now();
                if (left <= 0) return false;
                qon::ws::set_timeout(stream, left);
            }
            ssize_t got = php_stream_read(stream, out, n);
            if (got <= 0) return false;
            out += got;
            n -= static_cast<size_t>(got);
        }
        return true;
    }
};

// The connections (by resource number, which the engine never gives twice
// within a request) on which this side has sent a close frame and waits for
// the peer's: that reply completes the closing handshake and is not
// answered.  Requests run on one thread (the module is not built for
// thread safety); the table is emptied at every request end.
std::unordered_set<zend_long> close_sent;

zend_long socket_id(php_stream* stream) { return stream->res ? stream->res->handle : 0; }

bool valid_close_code(int code) {
    return (code >= 1000 && code <= 1003) || (code >= 1007 && code <= 1014) || (code >= 3000 && code <= 4999);
}

// Sends a close frame with this code and, on a server, ends the writing
// half of the connection so the peer sees the end at once.
void close_with(php_stream* stream, int code, std::string_view reason, bool masked, bool server) {
    std::string payload;
    if (code) {
        payload.push_back(static_cast<char>(code >> 8));
        payload.push_back(static_cast<char>(code & 0xFF));
        payload.append(reason);
    }
    qon::ws::write_all(stream, qon::ws::frame(payload, qon::ws::close, masked, true));
    close_sent.insert(socket_id(stream));
    if (server) php_stream_xport_shutdown(stream, STREAM_SHUT_WR);
}

void forget_all_closes() { close_sent.clear(); }

void unmask(char* data, size_t n, const unsigned char key[4]) {
    for (size_t i = 0; i < n; i++) data[i] = static_cast<char>(data[i] ^ key[i & 3]);
}

qon::Value opcode_table() { return qon::static_prop(qon::ce::Cli_Websocket_Websocket, qon::names::opcodes); }

// The number stored under an opcode name; a missing name gives the
// undefined-index notice and 0.
int opcode_number(const qon::Value& name) {
    qon::Value table = opcode_table();
    zval* found = table.is_array() ? zend_symtable_find(table.arr(), name.str()) : nullptr;
    if (!found) {
        qon::undefined_index(name.sv());
        return 0;
    }
    return static_cast<int>(zval_get_long(found) & 0x0F);
}

qon::Value encode_method(const zval* self, const qon::Value& data, const qon::Value& opcode, bool masked, bool fin) {
    return qon::call_own(
        self, own_encode,
        [&] { return qon::Value(std::string_view(qon::ws::frame(data.sv(), opcode_number(opcode), masked, fin))); },
        data, opcode, qon::Value(masked), qon::Value(fin));
}

std::string human_uptime(double u) {
    zend_long s = static_cast<zend_long>(u);
    zend_long years = static_cast<zend_long>(std::floor(u / (12 * 2592000.0)));
    // Months beyond the whole years, so 400 days read 1Y 1M 10d.
    zend_long months = static_cast<zend_long>(std::floor(u / 2592000.0)) - years * 12;
    zend_long parts[] = {years, months, (s % 2592000) / 86400, (s % 86400) / 3600, (s % 3600) / 60, s % 60};
    const char* suffix[] = {"Y ", "M ", "d ", "h ", "m ", "s"};
    std::string out;
    for (int i = 0; i < 6; i++) {
        if (parts[i]) out += std::to_string(parts[i]) + suffix[i];
    }
    return out;
}

qon::Value human_memory(zend_long b) {
    static const char* units[] = {"B", "KB", "MB", "GB", "TB", "PB"};
    int i = b > 0 ? static_cast<int>(std::floor(std::log(static_cast<double>(b)) / std::log(1024.0))) : 0;
    if (i < 0) i = 0;
    if (i > 5) i = 5;
    double v = _php_math_round(static_cast<double>(b) / std::pow(1024.0, i), 2, PHP_ROUND_HALF_UP);
    // The number as PHP writes a float (1.5, 2, 3.25), then the unit.
    zval number;
    ZVAL_DOUBLE(&number, v);
    qon::Value text = qon::Value::adopt_str(zval_get_string(&number));
    std::string out(text.sv());
    out += units[i];
    return qon::Value(std::string_view(out));
}

}  // namespace

namespace qon::ws {

php_stream* stream_of(const zval* socket) {
    if (Z_TYPE_P(socket) != IS_RESOURCE || Z_RES_TYPE_P(socket) != php_file_le_stream()) return nullptr;
    return static_cast<php_stream*>(Z_RES_VAL_P(socket));
}

std::string frame(std::string_view payload, int opcode, bool masked, bool fin) {
    size_t n = payload.size();
    std::string out;
    out.reserve(n + 14);
    out.push_back(static_cast<char>((fin ? 0x80 : 0) | (opcode & 0x0F)));
    unsigned char m = masked ? 0x80 : 0;
    if (n > 65535) {
        out.push_back(static_cast<char>(m | 127));
        for (int shift = 56; shift >= 0; shift -= 8) out.push_back(static_cast<char>((uint64_t(n) >> shift) & 0xFF));
    } else if (n > 125) {
        out.push_back(static_cast<char>(m | 126));
        out.push_back(static_cast<char>(n >> 8));
        out.push_back(static_cast<char>(n & 0xFF));
    } else {
        out.push_back(static_cast<char>(m | n));
    }
    if (!masked) {
        out.append(payload);
        return out;
    }
    unsigned char key[4];
    if (php_random_bytes_throw(key, 4) == FAILURE) throw Thrown{};
    out.append(reinterpret_cast<char*>(key), 4);
    size_t at = out.size();
    out.append(payload);
    unmask(&out[at], n, key);
    return out;
}

bool write_all(php_stream* stream, std::string_view data) {
    while (!data.empty()) {
        ssize_t put = php_stream_write(stream, data.data(), data.size());
        if (put <= 0) return false;
        data.remove_prefix(static_cast<size_t>(put));
    }
    return true;
}

size_t fragment_size() {
    zend_long n = static_prop(ce::Cli_Websocket_Websocket, names::fragmentSize).to_long();
    return n > 0 ? static_cast<size_t>(n) : 4096;
}

Value param(const zval* self, std::string_view key, const Value& fallback) {
    return call_own(
        self, own_get_param,
        [&] {
            zval* params = p_params.slot(self);
            if (params && Z_TYPE_P(params) == IS_ARRAY) {
                if (zval* v = zend_symtable_str_find(Z_ARRVAL_P(params), key.data(), key.size())) return Value(v);
            }
            return fallback;
        },
        Value(key), fallback);
}

void set_timeout(php_stream* stream, double seconds) {
    struct timeval tv;
    tv.tv_sec = static_cast<time_t>(seconds);
    tv.tv_usec = static_cast<suseconds_t>((seconds - tv.tv_sec) * 1e6);
    php_stream_set_option(stream, PHP_STREAM_OPTION_READ_TIMEOUT, 0, &tv);
}

Value receive(const zval* self, const zval* socket) {
    php_stream* stream = stream_of(socket);
    if (!stream) return Value(false);
    bool server = instanceof_function(Z_OBJCE_P(self), ce::Cli_Websocket_Server);
    bool client = instanceof_function(Z_OBJCE_P(self), ce::Cli_Websocket_Client);
    zend_long max_message = long_param(self, "max_message", default_max_message);
    zend_long max_fragments = long_param(self, "max_fragments", default_max_fragments);
    Reader in{stream, 0};
    if (server) {
        double timeout = param(self, "timeout", Value(10L)).to_long();
        if (timeout > 0) in.deadline = now() + timeout;
    }
    size_t piece = fragment_size();
    auto fail = [&](int code) {
        close_with(stream, code, "", client, server);
        return Value(false);
    };

    std::string message;
    int message_opcode = -1;
    zend_long fragments = 0;
    for (;;) {
        unsigned char head[2];
        if (!in.read(reinterpret_cast<char*>(head), 2)) return Value(false);
        bool fin = head[0] & 0x80;
        int opcode = head[0] & 0x0F;
        bool masked = head[1] & 0x80;
        uint64_t length = head[1] & 0x7F;
        bool control = opcode >= 8;
        if ((head[0] & 0x70) || !(opcode <= binary || (opcode >= close && opcode <= pong))) return fail(protocol_error);
        if (server && !masked) return fail(protocol_error);
        if (control && (!fin || length > 125)) return fail(protocol_error);
        if (!control && (opcode == continuation) != (message_opcode >= 0)) return fail(protocol_error);
        if (length >= 126) {
            unsigned char ext[8];
            size_t n = length == 126 ? 2 : 8;
            if (!in.read(reinterpret_cast<char*>(ext), n)) return Value(false);
            length = 0;
            for (size_t i = 0; i < n; i++) length = (length << 8) | ext[i];
            if (n == 8 && (length >> 63)) return fail(protocol_error);
        }
        if (!control) {
            if (length > static_cast<uint64_t>(max_message) - std::min<uint64_t>(message.size(), max_message) ||
                ++fragments > max_fragments) {
                return fail(too_big);
            }
        }
        unsigned char key[4] = {0, 0, 0, 0};
        if (masked && !in.read(reinterpret_cast<char*>(key), 4)) return Value(false);

        std::string control_payload;
        std::string& into = control ? control_payload : message;
        size_t start = into.size();
        into.resize(start + length);
        for (size_t done = 0; done < length;) {
            size_t want = std::min<size_t>(length - done, piece);
            if (!in.read(&into[start + done], want)) return Value(false);
            done += want;
        }
        if (masked) unmask(&into[start], length, key);

        if (opcode == close) {
            int code = 0;
            if (length == 1) return fail(protocol_error);
            if (length >= 2) {
                code = (static_cast<unsigned char>(control_payload[0]) << 8) | static_cast<unsigned char>(control_payload[1]);
                if (!valid_close_code(code)) return fail(protocol_error);
            }
            // The answer to a close this side sent ends the closing
            // handshake without a further frame; a close the peer starts
            // gets one close back, with its code and reason.
            if (close_sent.erase(socket_id(stream))) {
                if (server) php_stream_xport_shutdown(stream, STREAM_SHUT_WR);
            } else {
                std::string_view reason = length > 2 ? std::string_view(control_payload).substr(2) : std::string_view();
                close_with(stream, code, reason, client, server);
                close_sent.erase(socket_id(stream));
            }
            // The client ends the connection at once (the server has already
            // ended its writing half).
            if (client && stream->res) zend_list_close(stream->res);
            return Value(false);
        }
        if (opcode == ping) write_all(stream, frame(control_payload, pong, client, true));
        if (control) {
            if (message_opcode < 0) return Value();
            continue;
        }
        if (message_opcode < 0) message_opcode = opcode;
        if (fin) return Value(std::string_view(message));
    }
}

bool send_data(const zval* self, const zval* socket, const Value& data, const Value& opcode_name, bool masked) {
    size_t piece = fragment_size();
    std::string_view rest = data.sv();
    Value opcode = opcode_name;
    // An empty message is still a message: one frame without payload.
    bool first = true;
    while (first || !rest.empty()) {
        first = false;
        std::string_view fragment = rest.substr(0, piece);
        rest.remove_prefix(fragment.size());
        Value bytes = encode_method(self, Value(fragment), opcode, masked, rest.empty());
        php_stream* stream = stream_of(socket);
        if (!stream || php_stream_eof(stream)) return false;
        Value text = bytes.to_string();
        if (!write_all(stream, text.sv())) return false;
        // A close the application sends starts the closing handshake: the
        // peer's close that answers it is not answered again.
        if (opcode.sv() == "close") close_sent.insert(socket_id(stream));
        opcode = Value("continuation");
    }
    return true;
}

void forget_close(const zval* socket) {
    if (php_stream* stream = stream_of(socket)) close_sent.erase(socket_id(stream));
}

bool send_clear(const zval* socket, std::string_view data) {
    php_stream* stream = stream_of(socket);
    if (!stream || data.empty()) return false;
    return php_stream_write(stream, data.data(), data.size()) > 0;
}

std::string receive_clear(const zval* self, const zval* socket) {
    php_stream* stream = stream_of(socket);
    if (!stream) return "";
    size_t limit = fragment_size();
    // On a server the parameter "timeout" bounds the whole text, not each
    // read: a client that trickles its handshake loses its own connection
    // once the time is up instead of holding the loop.
    double deadline = 0;
    zend_long timeout = 0;
    if (instanceof_function(Z_OBJCE_P(self), ce::Cli_Websocket_Server)) {
        timeout = param(self, "timeout", Value(10L)).to_long();
        if (timeout > 0) deadline = now() + static_cast<double>(timeout);
    }
    // The pause lets bytes still on their way reach a socket (plain or
    // TLS: their stream kinds all name one); other streams (a user
    // wrapper, memory, a file) have none on the way.
    bool network = std::strstr(stream->ops->label, "socket") != nullptr;
    std::string buffer;
    bool expired = false;
    // One piece: what has arrived, the first read waiting for it.  A piece
    // of exactly one byte (a peer or a TLS layer that hands the text over
    // byte by byte) is followed by the next piece, in this loop, so the
    // whole text stays within one cap however it is cut.
    for (bool first = true;; first = false) {
        size_t piece_start = buffer.size();
        size_t n = limit;
        for (;;) {
            if (deadline > 0) {
                double left = deadline - now();
                if (left <= 0) {
                    expired = true;
                    break;
                }
                set_timeout(stream, left);
            }
            n = std::min(n, max_clear - buffer.size());
            size_t at = buffer.size();
            buffer.resize(at + n);
            ssize_t got = php_stream_read(stream, &buffer[at], n);
            if (got < 0) {
                // A failed read drops its piece (the whole text when it is
                // the first), and nothing more comes.
                buffer.resize(first ? 0 : piece_start);
                expired = true;
                break;
            }
            buffer.resize(at + static_cast<size_t>(got));
            size_t unread = static_cast<size_t>(stream->writepos - stream->readpos);
            n = std::min(unread, limit);
            if (network) usleep(1000);
            if (php_stream_eof(stream) || unread == 0 || buffer.size() >= max_clear) break;
        }
        if (expired || buffer.size() - piece_start != 1 || buffer.size() >= max_clear) break;
        // An application's receiveClear reads the rest its own way, once.
        if (!keeps_all(self, {&own_receive_clear})) {
            Value more = call(self, own_receive_clear.name(), Value(socket));
            if (more.is_string()) buffer.append(more.sv());
            break;
        }
    }
    // The frames that follow are read with the connection's own time-out.
    if (php_stream* still = deadline > 0 ? stream_of(socket) : nullptr) set_timeout(still, static_cast<double>(timeout));
    return buffer;
}

std::vector<size_t> wait_readable(const std::vector<const zval*>& sockets, int timeout_ms, bool& failed) {
    std::vector<size_t> ready;
    std::vector<pollfd> fds;
    fds.reserve(sockets.size());
    failed = false;
    bool buffered = false;
    for (size_t i = 0; i < sockets.size(); i++) {
        php_stream* stream = stream_of(sockets[i]);
        php_socket_t fd = -1;
        if (!stream ||
            php_stream_cast(stream, PHP_STREAM_AS_FD_FOR_SELECT | PHP_STREAM_CAST_INTERNAL, (void**)&fd, 1) != SUCCESS ||
            fd < 0) {
            php_error_docref(nullptr, E_WARNING, "No stream arrays were passed");
            failed = true;
            return ready;
        }
        // Bytes already in the stream's buffer are readable now, whatever
        // the descriptor says.
        short revents = stream->writepos > stream->readpos ? POLLIN : 0;
        buffered = buffered || revents;
        fds.push_back({fd, POLLIN, revents});
    }
    std::vector<short> pre(fds.size());
    for (size_t i = 0; i < fds.size(); i++) pre[i] = fds[i].revents;
    int n = poll(fds.data(), fds.size(), buffered ? 0 : timeout_ms);
    if (n < 0 && !buffered) {
        failed = true;
        return ready;
    }
    for (size_t i = 0; i < fds.size(); i++) {
        if (pre[i] || (n > 0 && (fds[i].revents & (POLLIN | POLLHUP | POLLERR)))) ready.push_back(i);
    }
    return ready;
}

std::string accept_value(std::string_view key, std::string_view magic) {
    std::string text(key);
    text += magic;
    PHP_SHA1_CTX ctx;
    unsigned char digest[20];
    PHP_SHA1Init(&ctx);
    PHP_SHA1Update(&ctx, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    PHP_SHA1Final(digest, &ctx);
    zend_string* b = php_base64_encode(digest, 20);
    std::string out(ZSTR_VAL(b), ZSTR_LEN(b));
    zend_string_release(b);
    return out;
}

std::string magic(zend_class_entry* ce) {
    Value m = static_prop(ce, names::magic).to_string();
    return std::string(m.sv());
}

Value call_with_refs(std::string_view name, std::vector<Value>& argv, std::initializer_list<size_t> refs) {
    std::vector<zval> args(argv.size());
    for (size_t i = 0; i < argv.size(); i++) ZVAL_COPY(&args[i], argv[i].z());
    for (size_t i : refs) ZVAL_MAKE_REF(&args[i]);
    struct Release {
        std::vector<zval>& a;
        ~Release() {
            for (zval& z : a) zval_ptr_dtor(&z);
        }
    } release{args};
    Value result = call_function_argv(name, static_cast<uint32_t>(args.size()), args.data());
    for (size_t i : refs) argv[i] = Value(&args[i]);
    return result;
}

}  // namespace qon::ws


QON_METHOD(Qon_Cli_Websocket_Websocket, sendClear) {
    zval* socket;
    zend_string* data;
    ZEND_PARSE_PARAMETERS_START(2, 2)
    Z_PARAM_RESOURCE(socket)
    QON_PARAM_STR(data)
    ZEND_PARSE_PARAMETERS_END();
    RETURN_BOOL(qon::ws::send_clear(socket, {ZSTR_VAL(data), ZSTR_LEN(data)}));
}

QON_METHOD(Qon_Cli_Websocket_Websocket, sendData) {
    zval* socket;
    zend_string* data;
    zend_string* opcode = nullptr;
    bool masked = false;
    ZEND_PARSE_PARAMETERS_START(2, 4)
    Z_PARAM_RESOURCE(socket)
    QON_PARAM_STR(data)
    Z_PARAM_OPTIONAL
    QON_PARAM_STR(opcode)
    Z_PARAM_BOOL(masked)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value name = opcode ? qon::Value(opcode) : qon::Value("text");
    RETURN_BOOL(qon::ws::send_data(ZEND_THIS, socket, qon::Value(data), name, masked));
}

QON_METHOD(Qon_Cli_Websocket_Websocket, receiveClear) {
    zval* socket;
    ZEND_PARSE_PARAMETERS_START(1, 1)
    Z_PARAM_RESOURCE(socket)
    ZEND_PARSE_PARAMETERS_END();
    std::string text = qon::ws::receive_clear(ZEND_THIS, socket);
    RETURN_STRINGL(text.data(), text.size());
}

QON_METHOD(Qon_Cli_Websocket_Websocket, receive) {
    zval* socket;
    ZEND_PARSE_PARAMETERS_START(1, 1)
    Z_PARAM_RESOURCE(socket)
    ZEND_PARSE_PARAMETERS_END();
    qon::ws::receive(ZEND_THIS, socket).ret(return_value);
}

QON_METHOD(Qon_Cli_Websocket_Websocket, encode) {
    zend_string* data;
    zend_string* opcode = nullptr;
    bool masked = true, fin = true;
    ZEND_PARSE_PARAMETERS_START(1, 4)
    QON_PARAM_STR(data)
    Z_PARAM_OPTIONAL
    QON_PARAM_STR(opcode)
    Z_PARAM_BOOL(masked)
    Z_PARAM_BOOL(fin)
    ZEND_PARSE_PARAMETERS_END();
    int number = opcode_number(opcode ? qon::Value(opcode) : qon::Value("text"));
    std::string bytes = qon::ws::frame({ZSTR_VAL(data), ZSTR_LEN(data)}, number, masked, fin);
    RETURN_STRINGL(bytes.data(), bytes.size());
}

QON_METHOD(Qon_Cli_Websocket_Websocket, setParams) {
    zval* params;
    ZEND_PARSE_PARAMETERS_START(1, 1)
    Z_PARAM_ARRAY(params)
    ZEND_PARSE_PARAMETERS_END();
    qon::set_prop(ZEND_THIS, qon::names::params, qon::Value(params));
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Cli_Websocket_Websocket, getParams) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::prop(ZEND_THIS, qon::names::params).ret(return_value);
}

QON_METHOD(Qon_Cli_Websocket_Websocket, getParam) {
    zend_string* key;
    zval* fallback = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
    QON_PARAM_STR(key)
    Z_PARAM_OPTIONAL
    Z_PARAM_ZVAL(fallback)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value params = qon::prop(ZEND_THIS, qon::names::params);
    if (params.is_array()) {
        if (zval* v = zend_symtable_find(params.arr(), key)) {
            RETURN_COPY_DEREF(v);
        }
    }
    if (fallback) RETURN_COPY(fallback);
}

namespace {

qon::Value console_line(zval* self, zend_string* text, zend_long color, zend_long decoration, zend_long bg, bool exit) {
    qon::Value format = qon::ws::param(self, "date_format", qon::Value("[Y-m-d H:i:s]")).to_string();
    zend_string* stamp = php_format_date(const_cast<char*>(format.sv().data()), format.sv().size(), time(nullptr), true);
    std::string line(ZSTR_VAL(stamp), ZSTR_LEN(stamp));
    zend_string_release(stamp);
    line += ' ';
    line.append(ZSTR_VAL(text), ZSTR_LEN(text));
    line += "\r\n";
    if (exit) {
        PHPWRITE(line.data(), line.size());
        zend_throw_unwind_exit();
        return qon::Value();
    }
    if (qon::ws::param(self, "verbose", qon::Value(false)).truthy()) {
        qon::Value di = qon::call_static(qon::ce::Di, "fetch");
        qon::Value console = qon::call(di, "get", qon::Value("console"));
        qon::Value out = qon::call(console, "color", qon::Value(std::string_view(line)), qon::Value(color),
                                   qon::Value(decoration), qon::Value(bg));
        qon::Value printed = out.to_string();
        qon::check();
        PHPWRITE(printed.sv().data(), printed.sv().size());
    }
    return qon::Value(Z_OBJ_P(self));
}

void shortcut(zend_execute_data* execute_data, zval* return_value, zend_long color) {
    zend_string* text;
    ZEND_PARSE_PARAMETERS_START(1, 1)
    QON_PARAM_STR(text)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    qon::Value t(text);
    qon::call_own(self, own_console, [&] { return console_line(self, text, color, 0, 0, false); }, t,
                  qon::Value(color))
        .ret(return_value);
}

}  // namespace

QON_METHOD(Qon_Cli_Websocket_Websocket, console) {
    zend_string* text;
    zend_long color = 0, decoration = 0, bg = 0;
    bool color_null = true, bg_null = true, exit = false;
    ZEND_PARSE_PARAMETERS_START(1, 5)
    QON_PARAM_STR(text)
    Z_PARAM_OPTIONAL
    Z_PARAM_LONG_OR_NULL(color, color_null)
    QON_PARAM_LONG(decoration)
    Z_PARAM_LONG_OR_NULL(bg, bg_null)
    Z_PARAM_BOOL(exit)
    ZEND_PARSE_PARAMETERS_END();
    console_line(ZEND_THIS, text, color_null ? 0 : color, decoration, bg_null ? 0 : bg, exit).ret(return_value);
}

QON_METHOD(Qon_Cli_Websocket_Websocket, info) { shortcut(execute_data, return_value, 36); }
QON_METHOD(Qon_Cli_Websocket_Websocket, success) { shortcut(execute_data, return_value, 32); }
QON_METHOD(Qon_Cli_Websocket_Websocket, warning) { shortcut(execute_data, return_value, 33); }
QON_METHOD(Qon_Cli_Websocket_Websocket, error) { shortcut(execute_data, return_value, 31); }

QON_METHOD(Qon_Cli_Websocket_Websocket, getUptime) {
    bool human = true;
    ZEND_PARSE_PARAMETERS_START(0, 1)
    Z_PARAM_OPTIONAL
    Z_PARAM_BOOL(human)
    ZEND_PARSE_PARAMETERS_END();
    double start = 0;
    qon::Superglobal server("_SERVER");
    if (zval* t = zend_hash_str_find_deref(server.read(), "REQUEST_TIME_FLOAT", sizeof("REQUEST_TIME_FLOAT") - 1)) {
        start = zval_get_double(t);
    } else {
        qon::undefined_index(std::string_view("REQUEST_TIME_FLOAT"));
    }
    double u = now() - start;
    if (!human) RETURN_DOUBLE(u);
    std::string text = human_uptime(u);
    RETURN_STRINGL(text.data(), text.size());
}

QON_METHOD(Qon_Cli_Websocket_Websocket, getMemoryUsage) {
    bool human = true;
    ZEND_PARSE_PARAMETERS_START(0, 1)
    Z_PARAM_OPTIONAL
    Z_PARAM_BOOL(human)
    ZEND_PARSE_PARAMETERS_END();
    zend_long b = static_cast<zend_long>(zend_memory_usage(false));
    if (!human) RETURN_LONG(b);
    human_memory(b).ret(return_value);
}

namespace {

// The frame opcodes by name: one persistent immutable table, built at
// start-up and stored in the static `opcodes` at every request start-up
// without a copy, so a change made by one script (which separates its own
// copy) does not reach the next.
zend_array* opcodes = nullptr;

void fill_opcodes() {
    qon::set_static_prop(qon::ce::Cli_Websocket_Websocket, qon::names::opcodes, qon::Value::borrow_arr(opcodes));
}

}  // namespace

namespace qon {

QON_CLASS(Cli_Websocket_Websocket) {
    opcodes = persistent_table({
        {"continuation", 0}, {"text", 1}, {"binary", 2}, {"close", 8}, {"ping", 9}, {"pong", 10},
    });
    on_request_start(fill_opcodes);
    on_request_end(forget_all_closes);
    own_encode.init(ce::Cli_Websocket_Websocket, "encode");
    own_receive.init(ce::Cli_Websocket_Websocket, "receive");
    own_get_param.init(ce::Cli_Websocket_Websocket, "getParam");
    own_receive_clear.init(ce::Cli_Websocket_Websocket, "receiveClear");
    own_console.init(ce::Cli_Websocket_Websocket, "console");
    p_params.init(ce::Cli_Websocket_Websocket, names::params);
}

}  // namespace qon
