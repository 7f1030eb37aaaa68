// Qon\Cli\Websocket\Server: a single-threaded WebSocket server.
//
// The constructor opens the listening socket; connect() performs the
// opening handshake on an accepted connection; run() waits on every socket
// at once, accepts, reads one message per ready client and pass, and calls
// the application's callbacks.  Each accepted connection gets a read
// time-out (parameter "timeout", seconds, default 10) that also bounds the
// reading of the whole handshake and of one whole message, so a client
// that stalls or trickles its bytes loses its own connection and holds the
// others up for that long at most.
#include "cli/websocket/websocket.h"

#include <unistd.h>

#include "server_arginfo.h"
#include "support/accessors.h"

namespace {

// Set in the registration block at the end of the file and shared by all server objects. The
// tables themselves belong to each object and are reached through the property handles.
qon::OwnMethod own_receive, own_disconnect, own_callback;
qon::DeclaredProp p_sockets, p_clients, p_callbacks, p_server;

// Six characters including a NUL byte, hence the explicit length.
constexpr std::string_view trim_chars(" \t\n\r\0\x0B", 6);

// Returns a view into the argument, so the underlying text must outlive the result.
std::string_view trim(std::string_view s) {
    size_t b = s.find_first_not_of(trim_chars);
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(trim_chars);
    return s.substr(b, e - b + 1);
}

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is required: tolower() is undefined for negative values, which
    // bytes above 127 may have as plain char.
    for (char& c : out) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return out;
}

// CR and LF count as white space here, which lets unfold() swallow blank lines as well as
// indentation.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// CR LF and lone LF become CR LF; a CR LF followed by white space is folded
// together with that white space into one space.
std::string unfold(std::string_view in) {
    std::string crlf;
    crlf.reserve(in.size() + 16);
    for (size_t i = 0; i < in.size(); i++) {
        // Drops the CR of a CR LF pair, because the LF that follows writes both again; otherwise
        // "\r\n" would grow to "\r\r\n". A lone CR is kept.
        if (in[i] == '\r' && i + 1 < in.size() && in[i + 1] == '\n') continue;
        if (in[i] == '\n') crlf += "\r\n";
        else crlf += in[i];
    }
    std::string out;
    out.reserve(crlf.size());
    for (size_t i = 0; i < crlf.size();) {
        // "X: a\r\n\tb" becomes "X: a b". The blank line that ends a request is folded too, since
        // its CR is white space: "X: a\r\n\r\n" becomes "X: a ", and the trailing space goes when
        // the value is trimmed. A CR LF at the very end of the text stays.
        if (crlf[i] == '\r' && i + 2 < crlf.size() + 1 && i + 1 < crlf.size() && crlf[i + 1] == '\n' &&
            i + 2 < crlf.size() && is_space(crlf[i + 2])) {
            i += 2;
            while (i < crlf.size() && is_space(crlf[i])) i++;
            out += ' ';
            continue;
        }
        out += crlf[i++];
    }
    return out;
}

// The pieces are views into `text`, so the caller keeps that string alive for as long as it uses
// them. Empty pieces and a piece that is exactly "0" are left out.
std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> out;
    for (;;) {
        size_t at = text.find("\r\n");
        // When no separator is left, `at` is npos and the piece is the whole remainder.
        std::string_view piece = text.substr(0, at);
        if (!piece.empty() && piece != "0") out.push_back(piece);
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + 2);
    }
    return out;
}

qon::Value callbacks_of(const zval* self) {
    zval* v = p_callbacks.slot(self);
    return qon::Value(v);
}

// The callback stored under `key`, or nullptr when the key is absent.
bool find_callback(const zval* self, std::string_view key, qon::Value& out) {
    qon::Value table = callbacks_of(self);
    if (!table.is_array()) return false;
    // The symtable lookup treats a numeric string such as "12" as the integer key 12, as PHP
    // arrays do.
    zval* found = zend_symtable_str_find(table.arr(), key.data(), key.size());
    // `out` is left as it was, so the caller may use it only after a true result; run_loop()
    // reuses one variable for several callbacks.
    if (!found) return false;
    out = qon::Value(found);
    return true;
}

// The id is the resource handle of the client's socket, the key under which handshake() stores the
// record.
qon::Value record_of(const zval* self, zend_ulong id) {
    zval* clients = p_clients.slot(self);
    zval* found = clients && Z_TYPE_P(clients) == IS_ARRAY ? zend_hash_index_find(Z_ARRVAL_P(clients), id) : nullptr;
    return qon::Value(found);
}

// Sends a bare status line and the blank line. It does not close the socket; the refused
// connection is simply not entered in the tables.
void send_refusal(const zval* socket, std::string_view status) {
    std::string text = "HTTP/1.1 ";
    text.append(status).append("\r\n\r\n");
    qon::ws::send_clear(socket, text);
}

// Removes the socket from both tables under the same id. It does not run the disconnect callback:
// run_loop() does that beforehand, while the record can still be found.
void forget(const zval* self, const zval* socket) {
    zend_ulong id = static_cast<zend_ulong>(Z_RES_HANDLE_P(socket));
    qon::ws::forget_close(socket);
    zend_hash_index_del(p_clients.array_for_write(Z_OBJ_P(self)), id);
    zend_hash_index_del(p_sockets.array_for_write(Z_OBJ_P(self)), id);
}

// Reads and checks the request, asks the validate callback, enters the connection in both tables
// and answers. The result is false for a refusal or an empty request, otherwise that of sending
// the reply.
qon::Value handshake(const zval* self, const zval* socket) {
    qon::Value request = qon::call(self, "receiveClear", qon::Value(socket));
    // Nothing usable was received, so no refusal is sent either.
    if (!request.truthy()) return qon::Value(false);
    qon::Value text_value = request.to_string();
    // Must be a named string: `lines` and `fields` are views into it up to the end of the
    // function.
    std::string text = unfold(text_value.sv());
    std::vector<std::string_view> lines = lines_of(text);

    std::vector<std::string_view> fields;
    if (!lines.empty()) {
        std::string_view line = lines[0];
        // Splits at each single space: "GET /chat HTTP/1.1" gives three fields, of which the
        // second becomes the record's resource.
        for (;;) {
            size_t sp = line.find(' ');
            fields.push_back(line.substr(0, sp));
            if (sp == std::string_view::npos) break;
            line.remove_prefix(sp + 1);
        }
    }
    if (fields.empty() || lower(fields[0]) != "get") {
        send_refusal(socket, "405 Method Not Allowed");
        return qon::Value(false);
    }

    qon::Value headers = qon::Value::array();
    for (size_t i = 1; i < lines.size(); i++) {
        std::string_view line = lines[i];
        // A line without a colon becomes a name with an empty value.
        size_t colon = line.find(':');
        // trim() returns a view into the temporary that lower() made. Building the string within
        // the same statement copies the bytes before that temporary ends.
        std::string name(trim(lower(line.substr(0, colon))));
        std::string_view value = colon == std::string_view::npos ? std::string_view() : trim(line.substr(colon + 1));
        qon::store(headers.arr_for_write(), name, qon::Value(value));
    }
    // The pointers returned lead into `headers`, which is not written again after this point and
    // outlives them.
    auto header = [&](std::string_view name) -> zval* {
        return zend_symtable_str_find(headers.arr(), name.data(), name.size());
    };
    zval* key = header("sec-websocket-key");
    zval* upgrade = header("upgrade");
    zval* connection = header("connection");
    // Upgrade has to match as a whole, but Connection may be a list such as "keep-alive, Upgrade",
    // so there it is enough that the word occurs.
    if (!key || !upgrade || !connection || lower(Z_STRVAL_P(upgrade)) != "websocket" ||
        lower(Z_STRVAL_P(connection)).find("upgrade") == std::string::npos) {
        send_refusal(socket, "400 Bad Request");
        return qon::Value(false);
    }

    qon::Value cookies = qon::Value::array();
    // "a=1; b=2" gives a => "1" and b => "2". The name is trimmed because of the space after the
    // semicolon, while the value is kept as sent. Only the first "=" separates, so "t=x=y" gives
    // "x=y"; a piece without "=" is skipped.
    if (zval* cookie = header("cookie")) {
        std::string_view rest(Z_STRVAL_P(cookie), Z_STRLEN_P(cookie));
        for (;;) {
            size_t semi = rest.find(';');
            std::string_view piece = rest.substr(0, semi);
            size_t eq = piece.find('=');
            if (!trim(piece).empty() && eq != std::string_view::npos) {
                qon::store(cookies.arr_for_write(), trim(piece.substr(0, eq)), qon::Value(piece.substr(eq + 1)));
            }
            if (semi == std::string_view::npos) break;
            rest.remove_prefix(semi + 1);
        }
    }

    // This array is what the callbacks receive as the client. The resource is null when the
    // request line holds nothing but the method.
    qon::Value record = qon::Value::array(4);
    HashTable* r = record.arr_for_write();
    qon::store(r, "socket", qon::Value(socket));
    qon::store(r, "headers", headers);
    qon::store(r, "resource", fields.size() > 1 ? qon::Value(fields[1]) : qon::Value());
    qon::store(r, "cookies", cookies);

    qon::Value validate;
    // Asked before the connection is entered in the tables, so a refused client does not show up
    // in getClients(). A falsy result refuses, including the null of a callback that returns
    // nothing; without a callback the client is accepted.
    if (find_callback(self, "validate", validate)) {
        if (!qon::call_callable(validate.z(), record, qon::Value(self)).truthy()) {
            send_refusal(socket, "400 Bad Request");
            return qon::Value(false);
        }
    }

    std::string reply =
        "HTTP/1.1 101 WebSocket Protocol Handshake\r\n"
        "Upgrade: WebSocket\r\n"
        "Connection: Upgrade\r\n"
        "Sec-WebSocket-Version: 13\r\n"
        "Sec-WebSocket-Location: ";
    // The location is the address given to the constructor, not one built from the request.
    qon::Value address = qon::prop(self, qon::names::address).to_string();
    reply.append(address.sv());
    std::string_view key_text = trim(std::string_view(Z_STRVAL_P(key), Z_STRLEN_P(key)));
    reply.append("\r\nSec-WebSocket-Accept: ")
        .append(qon::ws::accept_value(key_text, qon::ws::magic(qon::ce::Cli_Websocket_Server)));
    if (zval* origin = header("origin")) reply.append("\r\nSec-WebSocket-Origin: ").append(Z_STRVAL_P(origin), Z_STRLEN_P(origin));
    reply += "\r\n\r\n";

    // The handle is unique among the open resources of the process. Both tables use it, so one id
    // finds the socket and its record.
    zend_ulong id = static_cast<zend_ulong>(Z_RES_HANDLE_P(socket));
    qon::Value key_id(static_cast<zend_long>(id));
    // The tables are filled before the reply goes out. The result of sending then tells run_loop()
    // whether to run the connect callback.
    qon::store(p_sockets.array_for_write(Z_OBJ_P(self)), key_id.z(), qon::Value(socket));
    qon::store(p_clients.array_for_write(Z_OBJ_P(self)), key_id.z(), record);
    return qon::Value(qon::ws::send_clear(socket, reply));
}

// A message that is exactly one of these words ends the connection and is not delivered. The
// comparison is case-sensitive, so "Quit" is an ordinary message.
bool is_quit_word(const qon::Value& message) {
    if (!message.is_string()) return false;
    std::string_view m = message.sv();
    return m == "quit" || m == "exit" || m == "close";
}

void run_loop(zval* self) {
    zval* server = p_server.slot(self);
    qon::Value listening(server);
    // This pointer is used only up to the boot callback. Callbacks may change the table, so the
    // loop below fetches the property again on each pass.
    HashTable* sockets = p_sockets.array_for_write(Z_OBJ_P(self));
    bool present = false;
    zval* entry;
    ZEND_HASH_FOREACH_VAL(sockets, entry) {
        if (Z_TYPE_P(entry) == IS_RESOURCE && listening.type() == IS_RESOURCE && Z_RES_P(entry) == listening.z()->value.res) present = true;
    }
    ZEND_HASH_FOREACH_END();
    // A second run() finds the listening socket already in the table.
    if (!present) {
        zend_hash_next_index_insert(sockets, listening.z());
        // The insertion stores the value without counting it, so the table's reference is added by
        // hand.
        Z_TRY_ADDREF_P(listening.z());
    }
    qon::Value me(self);
    qon::Value cb;
    // Runs once for each call of run(), after the listening socket has been entered and before the
    // first tick.
    if (find_callback(self, "boot", cb)) qon::call_callable(cb.z(), me);

    for (;;) {
        bool ticking = find_callback(self, "tick", cb);
        if (ticking) {
            qon::Value r = qon::call_callable(cb.z(), me);
            // Only a strict false stops the server; null goes on.
            if (r.type() == IS_FALSE) return;
            // Looked up again because the callback may have changed the registrations. The result
            // chooses between a poll and an unlimited wait below.
            ticking = find_callback(self, "tick", cb);
        }
        // `list` holds pointers into this array, so the variable has to live until all ready
        // sockets of the pass have been handled.
        qon::Value read_set(p_sockets.slot(self));
        std::vector<const zval*> list;
        if (read_set.is_array()) {
            list.reserve(zend_hash_num_elements(read_set.arr()));
            ZEND_HASH_FOREACH_VAL(read_set.arr(), entry) { list.push_back(entry); }
            ZEND_HASH_FOREACH_END();
        }
        bool failed = false;
        std::vector<size_t> ready = qon::ws::wait_readable(list, ticking ? 0 : -1, failed);
        if (!failed && !ready.empty()) {
            // Messages are gathered first and delivered after every ready socket has been read.
            // Each is paired with its record at once, so it still reaches the callback with that
            // record if an earlier callback in the same pass disconnects the client.
            std::vector<std::pair<qon::Value, qon::Value>> messages;
            for (size_t i : ready) {
                const zval* socket = list[i];
                bool is_listener = Z_TYPE_P(socket) == IS_RESOURCE && listening.type() == IS_RESOURCE &&
                                   Z_RES_P(socket) == Z_RES_P(listening.z());
                if (is_listener) {
                    // An accepted connection starts with the listening
                    // socket's time-out, which on TLS also bounds the TLS
                    // handshake that accepting performs: a client that
                    // trickles it is dropped after "timeout" too.
                    zend_long timeout = qon::ws::param(self, "timeout", qon::Value(10L)).to_long();
                    php_stream* listener = qon::ws::stream_of(listening.z());
                    if (listener && timeout > 0) qon::ws::set_timeout(listener, static_cast<double>(timeout));
                    qon::Value accepted = qon::call_function("stream_socket_accept", listening);
                    php_stream* stream = qon::ws::stream_of(accepted.z());
                    // Accepting can fail, for instance when a TLS handshake breaks off. That
                    // affects this one connection, and the loop goes on.
                    if (!stream) continue;
                    // Set before connect() is called, because reading the handshake already
                    // depends on it.
                    if (timeout > 0) qon::ws::set_timeout(stream, static_cast<double>(timeout));
                    qon::Value ok = qon::call(self, "connect", accepted);
                    // connect() yields only a truth value, so the record for the callback is
                    // fetched from the table it has just filled.
                    if (ok.truthy() && find_callback(self, "connect", cb)) {
                        qon::call_callable(cb.z(), record_of(self, Z_RES_HANDLE_P(accepted.z())), me);
                    }
                    continue;
                }
                qon::Value sock(socket);
                qon::Value message = qon::call_own(self, own_receive, [&] { return qon::ws::receive(self, socket); }, sock);
                if (message.is_null()) continue;  // only control frames
                zend_ulong id = Z_TYPE_P(socket) == IS_RESOURCE ? static_cast<zend_ulong>(Z_RES_HANDLE_P(socket)) : 0;
                if (message.type() == IS_FALSE || is_quit_word(message)) {
                    // The callback comes before the removal, since the record can no longer be
                    // looked up afterwards.
                    if (find_callback(self, "disconnect", cb)) qon::call_callable(cb.z(), record_of(self, id), me);
                    qon::call_own(self, own_disconnect, [&] { forget(self, socket); }, sock);
                    continue;
                }
                messages.emplace_back(record_of(self, id), std::move(message));
            }
            for (auto& [record, message] : messages) {
                // Looked up for each message, so a handler replaced by an earlier message applies
                // to the next one. Without a handler the messages are dropped.
                if (find_callback(self, "message", cb)) qon::call_callable(cb.z(), record, message, me);
            }
        }
        // Also reached after a failed wait, so that repeated failures do not spin at full speed.
        // The unit is microseconds: the default of 5000 is 5 ms, and zero or less means no pause.
        zend_long sleep = qon::ws::param(self, "sleep", qon::Value(5000L)).to_long();
        if (sleep > 0) usleep(static_cast<useconds_t>(sleep));
    }
}

// Shared body of the on...() methods. The parameter names matter: the parsing macros and ZEND_THIS
// refer to `execute_data` by name, and so read the arguments and the object of the calling method.
void register_callback(zend_execute_data* execute_data, zval* return_value, std::string_view key) {
    zval* callback;
    ZEND_PARSE_PARAMETERS_START(1, 1)
    Z_PARAM_ZVAL(callback)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    qon::Value k(key);
    qon::call_own(
        self, own_callback,
        [&] {
            // Does the same as callback() below: a later registration under the same key replaces
            // the earlier one, and the object is returned so that calls can be chained.
            qon::store(p_callbacks.array_for_write(Z_OBJ_P(self)), key, qon::Value(callback));
            return qon::Value(Z_OBJ_P(self));
        },
        k, qon::Value(callback))
        .ret(return_value);
}

}  // namespace

QON_METHOD(Qon_Cli_Websocket_Server, setVerbose) {
    zval* verbose;
    ZEND_PARSE_PARAMETERS_START(1, 1)
    Z_PARAM_ZVAL(verbose)
    ZEND_PARSE_PARAMETERS_END();
    qon::set_prop(ZEND_THIS, qon::names::verbose, qon::Value(verbose));
    qon::return_this(ZEND_THIS, return_value);
}

// The table returned by getClients() is keyed by socket handle and holds the records built in
// handshake().
QON_GETTER(Qon_Cli_Websocket_Server, getAddress, address)
QON_GETTER(Qon_Cli_Websocket_Server, getServer, server)
QON_GETTER(Qon_Cli_Websocket_Server, getClients, clients)

QON_METHOD(Qon_Cli_Websocket_Server, __construct) {
    zend_string* address = nullptr;
    zval* options = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 2)
    Z_PARAM_OPTIONAL
    QON_PARAM_STR(address)
    Z_PARAM_ARRAY(options)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    qon::Value addr = address ? qon::Value(address) : qon::Value("ws://127.0.0.1:8080");
    qon::Value parts = qon::call_function("parse_url", addr);
    auto part = [&](const char* k) -> zval* {
        return parts.is_array() ? zend_hash_str_find(parts.arr(), k, strlen(k)) : nullptr;
    };
    if (!part("scheme") || !part("host") || !part("port")) qon::fail("Invalid address");
    qon::Value context = qon::call_function("stream_context_create");
    // Every option goes under "ssl": ['local_cert' => $file] sets the local_cert option of that
    // wrapper. This has to happen before the server socket is created, which receives the context
    // as an argument.
    if (options && zend_hash_num_elements(Z_ARRVAL_P(options)) > 0) {
        zend_string* k;
        zend_ulong n;
        zval* v;
        ZEND_HASH_FOREACH_KEY_VAL(Z_ARRVAL_P(options), n, k, v) {
            qon::Value key = k ? qon::Value(k) : qon::Value(static_cast<zend_long>(n));
            qon::call_function("stream_context_set_option", context, qon::Value("ssl"), key.to_string(), qon::Value(v));
        }
        ZEND_HASH_FOREACH_END();
    }
    qon::set_prop(self, qon::names::address, addr);
    qon::Value scheme = qon::Value(part("scheme")).to_string();
    bool tls = scheme.sv() == "wss" || scheme.sv() == "tls";
    std::string target = tls ? "tls://" : "tcp://";
    target.append(qon::Value(part("host")).to_string().sv()).append(":").append(qon::Value(part("port")).to_string().sv());
    std::vector<qon::Value> args{qon::Value(std::string_view(target)), qon::Value(0L), qon::Value(""), qon::Value(12L),
                                 context};
    // Positions 1 and 2, counted from 0, are the error number and error text, which
    // stream_socket_server() takes by reference.
    qon::Value server = qon::ws::call_with_refs("stream_socket_server", args, {1, 2});
    // Stored before the check, so after a failure the property holds false.
    qon::set_prop(self, qon::names::server, server);
    if (server.type() == IS_FALSE) qon::fail("Could not create server");
}

QON_METHOD(Qon_Cli_Websocket_Server, run) {
    ZEND_PARSE_PARAMETERS_NONE();
    run_loop(ZEND_THIS);
}

// Public so that it can be called on a connection accepted elsewhere; run_loop() uses it for each
// connection it accepts.
QON_METHOD(Qon_Cli_Websocket_Server, connect) {
    zval* socket;
    ZEND_PARSE_PARAMETERS_START(1, 1)
    Z_PARAM_RESOURCE(socket)
    ZEND_PARSE_PARAMETERS_END();
    handshake(ZEND_THIS, socket).ret(return_value);
}

// Only takes the socket out of the tables. The disconnect callback does not run when a script
// calls this directly.
QON_METHOD(Qon_Cli_Websocket_Server, disconnect) {
    zval* socket;
    ZEND_PARSE_PARAMETERS_START(1, 1)
    Z_PARAM_RESOURCE(socket)
    ZEND_PARSE_PARAMETERS_END();
    forget(ZEND_THIS, socket);
}

// The keys given here must stay the same as the strings that handshake() and run_loop() pass to
// find_callback().
QON_METHOD(Qon_Cli_Websocket_Server, onValidate) { register_callback(execute_data, return_value, "validate"); }
QON_METHOD(Qon_Cli_Websocket_Server, onConnect) { register_callback(execute_data, return_value, "connect"); }
QON_METHOD(Qon_Cli_Websocket_Server, onDisconnect) { register_callback(execute_data, return_value, "disconnect"); }
QON_METHOD(Qon_Cli_Websocket_Server, onMessage) { register_callback(execute_data, return_value, "message"); }
QON_METHOD(Qon_Cli_Websocket_Server, onTick) { register_callback(execute_data, return_value, "tick"); }
QON_METHOD(Qon_Cli_Websocket_Server, onBoot) { register_callback(execute_data, return_value, "boot"); }

// Accepts any key, but the loop and the handshake look up only the six names used above; entries
// under other keys are just kept.
QON_METHOD(Qon_Cli_Websocket_Server, callback) {
    zend_string* key;
    zval* callback;
    ZEND_PARSE_PARAMETERS_START(2, 2)
    QON_PARAM_STR(key)
    Z_PARAM_ZVAL(callback)
    ZEND_PARSE_PARAMETERS_END();
    qon::store(p_callbacks.array_for_write(Z_OBJ_P(ZEND_THIS)), {ZSTR_VAL(key), ZSTR_LEN(key)}, qon::Value(callback));
    qon::return_this(ZEND_THIS, return_value);
}

namespace qon {

// Runs at class registration, before the handles are used. "receive" is looked up on the parent
// class, the other two methods and the properties on this one.
QON_CLASS(Cli_Websocket_Server, extends(ce::Cli_Websocket_Websocket)) {
    array_initialiser(ce::Cli_Websocket_Server, {"callbacks", "clients", "sockets"});
    own_receive.init(ce::Cli_Websocket_Websocket, "receive");
    own_disconnect.init(ce::Cli_Websocket_Server, "disconnect");
    own_callback.init(ce::Cli_Websocket_Server, "callback");
    p_sockets.init(ce::Cli_Websocket_Server, names::sockets);
    p_clients.init(ce::Cli_Websocket_Server, names::clients);
    p_callbacks.init(ce::Cli_Websocket_Server, names::callbacks);
    p_server.init(ce::Cli_Websocket_Server, names::server);
}

}  // namespace qon
