// Qon\Auth\Social: wraps one social login adapter and forwards to it, so an
// application and the database driver see every provider the same way.
#include <vector>

#include "support/qon.h"
#include "social_arginfo.h"

using qon::Value;

namespace {
zend_string* adapter_name = nullptr;
}

QON_METHOD(Qon_Auth_Social, getAdapter) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::prop(ZEND_THIS, adapter_name).ret(return_value);
}

QON_METHOD(Qon_Auth_Social, __construct) {
    zval* adapter;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_OBJECT_OF_CLASS(adapter, qon::ce::Auth_Social_SocialInterface)
    ZEND_PARSE_PARAMETERS_END();
    qon::set_prop(Z_OBJ_P(ZEND_THIS), adapter_name, adapter);
}

QON_METHOD(Qon_Auth_Social, authenticate) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::call(qon::prop(ZEND_THIS, adapter_name), "authenticate").ret(return_value);
}

QON_METHOD(Qon_Auth_Social, get) {
    zend_string* key;
    zval* fallback = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        QON_PARAM_STR(key)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(fallback)
    ZEND_PARSE_PARAMETERS_END();
    Value def = fallback ? Value(fallback) : Value();
    qon::call(qon::prop(ZEND_THIS, adapter_name), "get", Value(key), def).ret(return_value);
}

// $adapter->$method(...$arguments) as the engine's callable call: a method
// that cannot be called from outside, or arguments that are no array, give a
// warning and null.
QON_METHOD(Qon_Auth_Social, __call) {
    zend_string* method;
    zval* arguments = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        QON_PARAM_STR(method)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(arguments)
    ZEND_PARSE_PARAMETERS_END();
    if (!arguments || Z_TYPE_P(arguments) != IS_ARRAY) {
        php_error_docref(nullptr, E_WARNING, "Arguments for %s() must be given as an array", ZSTR_VAL(method));
        qon::check();
        return;
    }
    Value adapter = qon::prop(ZEND_THIS, adapter_name);
    Value callable = Value::array(2);
    qon::append(callable.arr_for_write(), adapter);
    qon::append(callable.arr_for_write(), Value(method));

    // Checked from this class's scope, which is not the adapter's: only
    // what application code could call from outside is callable.
    zend_fcall_info fci;
    zend_fcall_info_cache fcc;
    char* error = nullptr;
    bool callable_ok = zend_fcall_info_init(callable.z(), 0, &fci, &fcc, nullptr, &error) == SUCCESS;
    if (!callable_ok) {
        php_error_docref(nullptr, E_WARNING, "Unable to call %s(): %s", ZSTR_VAL(method), error ? error : "not callable");
        if (error) efree(error);
        qon::check();
        return;
    }
    if (error) efree(error);
    // Only the check was wanted: a method served by __call got a trampoline
    // that the call below makes again.
    zend_release_fcall_info_cache(&fcc);

    Value args(arguments);
    uint32_t argc = zend_hash_num_elements(args.arr());
    std::vector<zval> argv(argc + 1);
    uint32_t i = 0;
    zval* arg;
    ZEND_HASH_FOREACH_VAL(args.arr(), arg) {
        ZVAL_DEREF(arg);
        ZVAL_COPY_VALUE(&argv[i++], arg);
    }
    ZEND_HASH_FOREACH_END();
    qon::call_callable_argv(callable.z(), argc, argv.data()).ret(return_value);
}

namespace qon {

QON_CLASS(Auth_Social) { adapter_name = zend_new_interned_string(zend_string_init("adapter", 7, 1)); }

}  // namespace qon
