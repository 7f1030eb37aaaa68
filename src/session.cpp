// Qon\Session: PHP's native session behind the Qon\Arr interface.
//
// The values live in the global $_SESSION itself, never in the inherited
// `data`: has/get/set/remove/getData read and write $_SESSION in place, as
// PHP code assigning to its elements would, so the session extension saves
// every write.  All other Qon\Arr operations go through those five by name.
// start() checks that the storage really keeps what is written, with the
// probe key "__valid__".
#include <climits>

#include "support/qon.h"
#include "session_arginfo.h"

namespace {

constexpr std::string_view probe = "__valid__";

qon::Value started(zval* self) { return qon::prop(Z_OBJ_P(self), qon::names::started); }
void set_started(zval* self, const qon::Value& value) { qon::set_prop(Z_OBJ_P(self), qon::names::started, value); }

qon::Value start(zval* self) { return qon::call(self, "start"); }

// A key that PHP's session module accepts as a session id: 1 to 256 of the
// characters a-z, A-Z, 0-9, "," and "-" (read up to a NUL byte, as the
// module reads it).  The files handler stores it in a file named "sess_"
// and the id, so there the length of a file name is the limit.
bool valid_session_id(std::string_view id, bool files) {
    id = id.substr(0, id.find('\0'));
    size_t longest = files ? NAME_MAX - (sizeof("sess_") - 1) : 256;
    if (id.empty() || id.size() > longest) return false;
    for (char c : id) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ',' || c == '-')) {
            return false;
        }
    }
    return true;
}

bool ini_on(const char* name) {
    const char* v = zend_ini_string_ex(name, strlen(name), 0, nullptr);
    return v && (atoi(v) != 0 || !strcasecmp(v, "on") || !strcasecmp(v, "yes") || !strcasecmp(v, "true"));
}

// The session id that session_start() is about to take from the client:
// the first string under the session name in $_COOKIE, then (when the
// settings allow ids outside cookies) $_GET and $_POST, as PHP looks.
qon::Value client_session_id() {
    const char* name = INI_STR("session.name");
    if (!name) return qon::Value();
    std::vector<const char*> sources;
    if (ini_on("session.use_cookies")) sources.push_back("_COOKIE");
    if (!ini_on("session.use_only_cookies")) {
        sources.push_back("_GET");
        sources.push_back("_POST");
    }
    for (const char* source : sources) {
        zval* table = zend_hash_str_find_deref(&EG(symbol_table), source, strlen(source));
        if (!table || Z_TYPE_P(table) != IS_ARRAY) continue;
        zval* id = zend_hash_str_find_deref(Z_ARRVAL_P(table), name, strlen(name));
        if (id && Z_TYPE_P(id) == IS_STRING) return qon::Value(id);
    }
    return qon::Value();
}

// A client that sends a session id PHP refuses (illegal characters, too
// long) gets a fresh session: otherwise the save handler warns and
// session_start() fails, and under the framework's error handler every
// page that uses the session fails with it.  Such an id was never issued by
// PHP.  An id the application set itself, and applications with a save
// handler of their own (which decides what its ids look like), are left
// alone.
void replace_refused_id() {
    const char* handler = INI_STR("session.save_handler");
    if (!handler || !strcmp(handler, "user")) return;
    qon::Value current = qon::call_function("session_id");
    if (!current.is_string() || !current.sv().empty()) return;
    qon::Value id = client_session_id();
    if (!id.is_string() || id.sv().empty() || valid_session_id(id.sv(), !strcmp(handler, "files"))) return;
    qon::Value fresh = qon::call_function("session_create_id");
    if (fresh.is_string() && !fresh.sv().empty()) qon::call_function("session_id", fresh);
}

}  // namespace

QON_METHOD(Qon_Session, __construct) {
    ZEND_PARSE_PARAMETERS_NONE();
    start(ZEND_THIS);
}

QON_METHOD(Qon_Session, start) {
    ZEND_PARSE_PARAMETERS_NONE();
    zval* self = ZEND_THIS;
    if (qon::call_function("headers_sent").truthy()) {
        started(self).ret(return_value);
        return;
    }
    replace_refused_id();
    qon::Value result = qon::call_function("session_start");
    set_started(self, result);
    if (!result.truthy()) {
        std::move(result).ret(return_value);
        return;
    }
    qon::Value key(probe);
    if (qon::call(self, "has", key).truthy()) {
        std::move(result).ret(return_value);
        return;
    }
    // Write the probe, hand it to the storage and read it back.
    qon::call(self, "set", key, qon::Value(true));
    qon::call_function("session_write_close");
    result = qon::call_function("session_start");
    set_started(self, result);
    if (!result.truthy()) {
        std::move(result).ret(return_value);
        return;
    }
    if (!qon::call(self, "has", key).truthy()) {
        set_started(self, qon::Value(false));
        RETURN_FALSE;
    }
    qon::call(self, "remove", key);
    std::move(result).ret(return_value);
}

QON_METHOD(Qon_Session, isStarted) {
    bool auto_start = true;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_BOOL(auto_start)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    if (started(self).truthy()) {
        // A session closed in the meantime (status PHP_SESSION_NONE) is
        // started again.
        qon::Value status = qon::call_function("session_status");
        if (status.is_long() && status.lval() == 1) RETURN_BOOL(start(self).truthy());
        RETURN_TRUE;
    }
    if (auto_start) RETURN_BOOL(start(self).truthy());
    RETURN_FALSE;
}

QON_METHOD(Qon_Session, getId) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::call_function("session_id").ret(return_value);
}

QON_METHOD(Qon_Session, regenerate) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::call_function("session_regenerate_id").ret(return_value);
}

QON_METHOD(Qon_Session, destroy) {
    ZEND_PARSE_PARAMETERS_NONE();
    set_started(ZEND_THIS, qon::Value(false));
    qon::call_function("session_destroy").ret(return_value);
}

QON_STORE_METHODS(Qon_Session, 3, qon::Superglobal("_SESSION"))

namespace qon {

QON_CLASS(Session, extends(ce::Arr)) {}

}  // namespace qon
