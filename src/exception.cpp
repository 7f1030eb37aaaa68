// Qon\Exception: the framework's exception, and the error, exception and
// shutdown handlers that Qon\Di::errors() installs.
//
// The constructor turns a plain message or a message array into the final
// text: through the default container's "i18n" service when there is one,
// otherwise by strtr (named placeholders) or sprintf (positional ones).
// The handlers give the application one chance, the hook
// "exception.after.uncaught", to render an error page into the "response"
// service before PHP reports the error itself.
#include "support/qon.h"
#include "support/exception.h"

#include "exception_arginfo.h"

namespace {

// The exception code of any value: numeric strings give their value, floats
// are truncated, objects and non-empty arrays count as 1.  Unlike PHP's (int)
// no value warns and text with trailing garbage gives 0.
zend_long code_of(const zval* code) {
    ZVAL_DEREF(code);
    switch (Z_TYPE_P(code)) {
        case IS_LONG: return Z_LVAL_P(code);
        case IS_DOUBLE: return zend_dval_to_lval(Z_DVAL_P(code));
        case IS_TRUE: return 1;
        case IS_OBJECT: return 1;
        case IS_ARRAY: return zend_hash_num_elements(Z_ARRVAL_P(code)) ? 1 : 0;
        case IS_RESOURCE: return Z_RES_HANDLE_P(code);
        case IS_STRING: {
            zend_long lval = 0;
            double dval = 0;
            switch (is_numeric_string(Z_STRVAL_P(code), Z_STRLEN_P(code), &lval, &dval, false)) {
                case IS_LONG: return lval;
                // Out-of-range numeric text saturates, as PHP's (int) does.
                case IS_DOUBLE: return zend_dval_to_lval_cap(dval);
                default: return 0;
            }
        }
        default: return 0;
    }
}

// The text of an argument in a full trace.
void render_argument(smart_str* out, const qon::Value& value) {
    switch (value.type()) {
        case IS_STRING:
            smart_str_appendc(out, '\'');
            smart_str_append(out, value.str());
            smart_str_appendc(out, '\'');
            break;
        case IS_ARRAY: smart_str_appends(out, "Array"); break;
        case IS_NULL: smart_str_appends(out, "NULL"); break;
        case IS_TRUE: smart_str_appends(out, "true"); break;
        case IS_FALSE: smart_str_appends(out, "false"); break;
        case IS_OBJECT:
            smart_str_appends(out, "Object(");
            smart_str_append(out, value.obj()->ce->name);
            smart_str_appendc(out, ')');
            break;
        default: {
            // Integers, floats and resources in PHP's string form.
            qon::Value text = value.to_string();
            qon::check();
            smart_str_append(out, text.str());
        }
    }
}

// Appends the string form of a frame element that must be present.
void append_element(smart_str* out, HashTable* frame, std::string_view key) {
    qon::Value value = qon::must_get(frame, key);
    qon::Value text = value.to_string();
    qon::check();
    smart_str_append(out, text.str());
}

// Ends the script with exit status 1, as exit(1) does.
void exit_with_failure() {
    EG(exit_status) = 1;
    zend_throw_unwind_exit();
    throw qon::Thrown{};
}

}  // namespace

QON_METHOD(Qon_Exception, __construct) {
    zval* message_arg = nullptr;
    zval* code_arg = nullptr;
    zval* previous_arg = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 3)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(message_arg)
        Z_PARAM_ZVAL(code_arg)
        Z_PARAM_ZVAL(previous_arg)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value message = message_arg ? qon::Value(message_arg) : qon::Value(std::string_view());
    zend_long code = code_arg ? code_of(code_arg) : 0;
    qon::Value previous(previous_arg);

    qon::Value di = qon::call_static(qon::ce::Di, "fetch");
    // A message array splits into its format (element 0) and arguments; a
    // plain message has no arguments (null).
    qon::Message parts;
    if (message.is_array()) {
        parts = qon::split_message(message.arr());
    } else {
        parts.format = message;
    }

    if (qon::call(di, "has", qon::Value("i18n")).truthy()) {
        qon::Value i18n = qon::call(di, "get", qon::Value("i18n"));
        message = qon::call(i18n, "translate", parts.format, parts.args);
    } else if (message.is_array()) {
        message = qon::format_message(parts, message.arr());
    }
    qon::Value text = message.to_string();
    qon::check();

    qon::call_constructor(zend_ce_exception, ZEND_THIS, text, qon::Value(code), previous);
}

QON_METHOD(Qon_Exception, getFullTraceAsString) {
    zval* e;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(e)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value frames = qon::call(e, "getTrace");
    smart_str out = {};
    // Frees the text on every way out, exceptions included.
    struct Release {
        smart_str* s;
        ~Release() { smart_str_free(s); }
    } release{&out};
    zend_long counter = 0;
    qon::each(frames.z(), [&](const qon::Value&, const qon::Value& frame_value) {
        // A frame that is no array has none of the keys.
        qon::Value frame = frame_value.is_array() ? frame_value : qon::Value::array();
        HashTable* ht = frame.arr();
        smart_str args = {};
        struct ReleaseArgs {
            smart_str* s;
            ~ReleaseArgs() { smart_str_free(s); }
        } release_args{&args};
        if (zval* list = qon::find(ht, "args")) {
            bool first = true;
            qon::each(list, [&](const qon::Value&, const qon::Value& arg) {
                if (!first) smart_str_appends(&args, ", ");
                first = false;
                render_argument(&args, arg);
                return true;
            });
        }
        smart_str_appendc(&out, '#');
        smart_str_append_long(&out, counter);
        smart_str_appendc(&out, ' ');
        if (qon::has_key(ht, "file")) {
            append_element(&out, ht, "file");
            smart_str_appendc(&out, '(');
            append_element(&out, ht, "line");
            smart_str_appendc(&out, ')');
        } else {
            smart_str_appends(&out, "[internal function]");
        }
        smart_str_appends(&out, ": ");
        if (qon::has_key(ht, "class")) {
            append_element(&out, ht, "class");
            append_element(&out, ht, "type");
        }
        append_element(&out, ht, "function");
        smart_str_appendc(&out, '(');
        if (args.s) smart_str_append(&out, args.s);
        smart_str_appends(&out, ")\n");
        ++counter;
        return true;
    });
    if (!out.s) RETURN_EMPTY_STRING();
    smart_str_0(&out);
    RETVAL_STR_COPY(out.s);
}

QON_METHOD(Qon_Exception, errorHandler) {
    zend_long code;
    zend_string* message;
    zend_string* file = nullptr;
    zend_long line = 0;
    zval* context = nullptr;
    ZEND_PARSE_PARAMETERS_START(2, 5)
        QON_PARAM_LONG(code)
        QON_PARAM_STR(message)
        Z_PARAM_OPTIONAL
        Z_PARAM_STR_OR_NULL(file)
        QON_PARAM_LONG(line)
        Z_PARAM_ARRAY(context)
    ZEND_PARSE_PARAMETERS_END();
    (void) context;
    // Errors left out of error_reporting(), those silenced with @ included,
    // are dropped.
    if (!(EG(error_reporting) & code)) RETURN_TRUE;
    qon::Value error = qon::make_error_exception(qon::Value(message), code,
                                                 file ? qon::Value(file) : qon::Value(std::string_view()), line);
    zval thrown;
    ZVAL_COPY(&thrown, error.z());
    zend_throw_exception_object(&thrown);
}

QON_METHOD(Qon_Exception, handler) {
    zval* e;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_OBJECT_OF_CLASS(e, zend_ce_throwable)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value di = qon::call_static(qon::ce::Di, "fetch");
    qon::Value response = qon::call(di, "get", qon::Value("response"));
    qon::call(response, "setBody", qon::Value(std::string_view()));
    qon::Value args = qon::Value::array(2);
    qon::append(args.arr_for_write(), qon::Value(e));
    qon::append(args.arr_for_write(), di);
    qon::call(di, "applyHook", qon::Value("exception.after.uncaught"), args);
    if (!qon::call(response, "getBody").truthy()) {
        // Nobody rendered an error page: PHP reports the exception.
        zval thrown;
        ZVAL_COPY(&thrown, e);
        zend_throw_exception_object(&thrown);
        return;
    }
    qon::Value sent = qon::call(response, "send");
    qon::Value text = sent.to_string();
    qon::check();
    php_output_write(Z_STRVAL_P(text.z()), Z_STRLEN_P(text.z()));
    exit_with_failure();
}

QON_METHOD(Qon_Exception, shutdownHandler) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::Value last = qon::call_function("error_get_last");
    if (!last.is_array()) return;
    zval* type = qon::find(last.arr(), "type");
    if (!type) return;
    ZVAL_DEREF(type);
    if (Z_TYPE_P(type) != IS_LONG) return;
    switch (Z_LVAL_P(type)) {
        case E_PARSE: case E_ERROR: case E_CORE_ERROR: case E_USER_ERROR: break;
        default: return;
    }
    // Whatever the script printed before the fatal error is discarded.
    if (qon::call_function("ob_get_level").to_long() > 0) qon::call_function("ob_clean");
    qon::Value error = qon::make_error_exception(qon::must_get(last.arr(), "message"), Z_LVAL_P(type),
                                                 qon::must_get(last.arr(), "file"),
                                                 qon::must_get(last.arr(), "line").to_long());
    // The handler of this class, also when the handlers were installed for
    // a subclass that does not override this method.
    qon::call_static(qon::ce::Exception, "handler", error);
    exit_with_failure();
}

namespace qon {

QON_CLASS(Exception, extends(zend_ce_exception)) {}

}  // namespace qon
