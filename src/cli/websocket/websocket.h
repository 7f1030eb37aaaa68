// The framing and socket layer that Qon\Cli\Websocket\Websocket, Server and
// Client share: frames as bytes, reads and writes on PHP streams, the
// receive state machine and a readiness wait over many streams.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/qon.h"

namespace qon::ws {

// RFC 6455 opcodes as they appear on the wire.
enum Opcode : int { continuation = 0, text = 1, binary = 2, close = 8, ping = 9, pong = 10 };

// Close codes this layer sends when it fails a connection.
constexpr int protocol_error = 1002;
constexpr int too_big = 1009;

// The stream behind a resource, or nullptr when the resource is no (longer
// an open) stream.
php_stream* stream_of(const zval* socket);

// One frame: header, optional masking key from the CSPRNG, payload.
std::string frame(std::string_view payload, int opcode, bool masked, bool fin);

// Writes all of `data`; false when the stream refused some of it.
bool write_all(php_stream* stream, std::string_view data);

// The class's static fragmentSize, read through the base class; a value
// below 1 would never finish a message and counts as the default.
size_t fragment_size();

// $self->getParam(key, default), by name unless the class keeps it.
Value param(const zval* self, std::string_view key, const Value& fallback);

// The body of receive(): one message, null when only control frames came,
// false when the connection ended or was failed.  A close frame ends the
// closing handshake: answered once when the peer started it, not answered
// when it replies to a close this side sent; a server then ends its
// writing half, a client closes the connection.
Value receive(const zval* self, const zval* socket);

// The body of sendData().
bool send_data(const zval* self, const zval* socket, const Value& data, const Value& opcode, bool masked);

// Forgets that this side has sent a close on the connection (the server
// forgetting a client).
void forget_close(const zval* socket);

// The body of receiveClear() and sendClear().
std::string receive_clear(const zval* self, const zval* socket);
bool send_clear(const zval* socket, std::string_view data);

// Waits until some of `sockets` can be read (timeout_ms < 0: without a
// limit) and returns their indexes in the order given.  A stream whose own
// buffer already holds bytes counts as readable without waiting.  false in
// `failed` when the wait itself failed (a value that is no stream among
// them, an interrupted wait).
std::vector<size_t> wait_readable(const std::vector<const zval*>& sockets, int timeout_ms, bool& failed);

// Sets a stream's read (and write) time-out, in seconds.
void set_timeout(php_stream* stream, double seconds);

// base64(sha1(key . magic)) as raw digest, the accept value of the opening handshake.
std::string accept_value(std::string_view key, std::string_view magic);

// The RFC 6455 GUID in the static `magic`, read through `ce`.
std::string magic(zend_class_entry* ce);

// Calls a PHP function by name where some arguments are written back
// (by-reference parameters): `refs` marks them; the written values come
// back in `argv`.
Value call_with_refs(std::string_view name, std::vector<Value>& argv, std::initializer_list<size_t> refs);

}  // namespace qon::ws
