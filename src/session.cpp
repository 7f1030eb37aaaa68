// Qon\Session: PHP's native session behind the Qon\Arr interface.
//
// The values live in the global $_SESSION itself, never in the inherited
// `data`: has/get/set/remove/getData read and write $_SESSION in place, as
// PHP code assigning to its elements would, so the session extension saves
// every write.  All other Qon\Arr operations go through those five by name.
// start() checks that the storage really keeps what is written, with the
// probe key "__valid__".
#include "support/qon.h"
#include "session_arginfo.h"

namespace {

constexpr std::string_view probe = "__valid__";

std::string_view key_of(zend_string* key) { return key ? qon::sv(key) : std::string_view(); }

qon::Value started(zval* self) { return qon::prop(Z_OBJ_P(self), "started"); }
void set_started(zval* self, const qon::Value& value) { qon::set_prop(Z_OBJ_P(self), "started", value); }

qon::Value start(zval* self) { return qon::call(self, "start"); }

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

QON_METHOD(Qon_Session, has) {
    zend_string* key;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_STR_OR_NULL(key)
    ZEND_PARSE_PARAMETERS_END();
    RETURN_BOOL(qon::has_key(qon::Superglobal("_SESSION").read(), key_of(key)));
}

QON_METHOD(Qon_Session, get) {
    zend_string* key;
    zval* default_value = nullptr;
    bool required = false;
    ZEND_PARSE_PARAMETERS_START(1, 3)
        Z_PARAM_STR_OR_NULL(key)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(default_value)
        Z_PARAM_BOOL(required)
    ZEND_PARSE_PARAMETERS_END();
    (void)required;  // accepted for callers that pass it; a missing key gives the default either way
    if (zval* found = qon::find(qon::Superglobal("_SESSION").read(), key_of(key))) RETURN_COPY_DEREF(found);
    if (default_value) RETURN_COPY(default_value);
}

QON_METHOD(Qon_Session, set) {
    zend_string* key;
    zval* value;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_STR_OR_NULL(key)
        Z_PARAM_ZVAL(value)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value held(value);  // held before $_SESSION is separated: the value may be $_SESSION itself
    qon::store(qon::Superglobal("_SESSION").write(), key_of(key), held);
    RETURN_OBJ_COPY(Z_OBJ_P(ZEND_THIS));
}

QON_METHOD(Qon_Session, remove) {
    zend_string* key;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_STR_OR_NULL(key)
    ZEND_PARSE_PARAMETERS_END();
    if (qon::has_key(qon::Superglobal("_SESSION").read(), key_of(key))) {
        zend_symtable_del(qon::Superglobal("_SESSION").write(), key ? key : ZSTR_EMPTY_ALLOC());
    }
    RETURN_OBJ_COPY(Z_OBJ_P(ZEND_THIS));
}

QON_METHOD(Qon_Session, getData) {
    ZEND_PARSE_PARAMETERS_NONE();
    RETURN_COPY(qon::Superglobal("_SESSION").slot());
}

namespace qon {

QON_CLASS(Session, extends(ce::Arr)) {}

}  // namespace qon
