// Qon\Config\Json: a JSON text, or a file holding one, as a configuration
// tree.  JSON objects become associative arrays and so nested Qon\Config
// objects; text that is not valid JSON, and a file that cannot be read, are
// errors rather than an empty configuration.
#include "support/qon.h"
#include "support/exception.h"
#include "json_arginfo.h"

namespace {

// The whole contents of a file, or false when it cannot be opened or is no
// regular file.
bool read_file(const qon::Value& path, qon::Value& contents) {
    php_stream* stream = php_stream_open_wrapper(const_cast<char*>(Z_STRVAL_P(path.z())), "rb", 0, nullptr);
    if (!stream) return false;
    php_stream_statbuf stat;
    if (php_stream_stat(stream, &stat) == 0 && S_ISDIR(stat.sb.st_mode)) {
        php_stream_close(stream);
        return false;
    }
    zend_string* text = php_stream_copy_to_mem(stream, PHP_STREAM_COPY_ALL, 0);
    php_stream_close(stream);
    contents = text ? qon::Value::adopt_str(text) : qon::Value(std::string_view());
    return true;
}

}  // namespace

QON_METHOD(Qon_Config_Json, __construct) {
    zval* arg = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(arg)
    ZEND_PARSE_PARAMETERS_END();
    if (!arg || Z_TYPE_P(arg) != IS_STRING) {
        qon::fail("Data must be a json string or path to the file");
    }
    qon::Value text(arg);
    qon::Value path;
    // Text holding a NUL byte can name no file.
    if (!memchr(Z_STRVAL_P(arg), '\0', Z_STRLEN_P(arg)) && qon::call_function("file_exists", text).truthy()) {
        path = text;
        if (!read_file(path, text)) {
            qon::fail("Config file '%s' cannot be read", path);
        }
    }
    zval args[3];
    ZVAL_COPY_VALUE(&args[0], text.z());
    ZVAL_TRUE(&args[1]);
    ZVAL_LONG(&args[2], 512);
    qon::Value decoded = qon::call_function_argv("json_decode", 3, args);
    if (qon::call_function("json_last_error").to_long() != 0) {
        qon::Value reason = qon::call_function("json_last_error_msg");
        if (path.is_string()) {
            qon::fail("Config file '%s' is not valid JSON: %s", path, reason);
        }
        qon::fail("The configuration is not valid JSON: %s", reason);
    }
    // A decoded string would be taken as the path of a PHP file to run.
    if (decoded.is_string()) qon::fail("The configuration must be an Array");
    // parent::__construct($decoded): the tree rules of Qon\Config apply.
    qon::call_constructor(qon::ce::Config, ZEND_THIS, decoded);
}

namespace qon {

QON_CLASS(Config_Json, extends(ce::Config)) {}

}  // namespace qon
