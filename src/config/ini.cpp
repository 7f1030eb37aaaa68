// Qon\Config\Ini: an INI file with sections, its values given PHP types.
//
// The file is read twice, once by PHP's normal INI scanner and once by the
// raw scanner; `cast` types each leaf from both readings (the normal one
// turns true/yes/on into "1" and false/no/off/none/null into "", the raw one
// keeps the text as written).  `map` and `cast` are reached by name, so a
// subclass can change the typing rules.
#include "support/qon.h"
#include "support/exception.h"
#include "ini_arginfo.h"

extern "C" {
#include "zend_ini_scanner.h"
}

namespace {

bool is_one_of(const zval* raw, std::initializer_list<std::string_view> words) {
    if (Z_TYPE_P(raw) != IS_STRING) return false;
    std::string_view text(Z_STRVAL_P(raw), Z_STRLEN_P(raw));
    for (std::string_view word : words) {
        if (text == word) return true;
    }
    return false;
}

}  // namespace

QON_METHOD(Qon_Config_Ini, __construct) {
    zval* arg = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(arg)
    ZEND_PARSE_PARAMETERS_END();
    if (!arg || Z_TYPE_P(arg) != IS_STRING) qon::fail("The file path must be a string");
    qon::Value path(arg);
    zval args[3];
    ZVAL_COPY_VALUE(&args[0], path.z());
    ZVAL_TRUE(&args[1]);
    ZVAL_LONG(&args[2], ZEND_INI_SCANNER_RAW);
    qon::Value normal = qon::call_function_argv("parse_ini_file", 2, args);
    // A file that is there but cannot be read or parsed is an error of its
    // own, not an empty configuration.
    if (!normal.is_array() && qon::call_function("file_exists", path).truthy()) {
        qon::fail("Config file '%s' cannot be read or parsed", path);
    }
    qon::Value raw = qon::call_function_argv("parse_ini_file", 3, args);
    qon::Value typed = qon::call(ZEND_THIS, "map", normal, raw);
    // parent::__construct($typed): the tree rules of Qon\Config apply.
    qon::call_constructor(qon::ce::Config, ZEND_THIS, typed);
}

QON_METHOD(Qon_Config_Ini, cast) {
    zval* ini;
    zval* raw;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_ZVAL(ini)
        Z_PARAM_ZVAL(raw)
    ZEND_PARSE_PARAMETERS_END();
    if (Z_TYPE_P(ini) != IS_STRING) RETURN_COPY(ini);
    std::string_view value(Z_STRVAL_P(ini), Z_STRLEN_P(ini));
    if (value == "1" && is_one_of(raw, {"true", "yes", "on"})) RETURN_TRUE;
    if (value.empty()) {
        if (is_one_of(raw, {"false", "no", "off"})) RETURN_FALSE;
        if (is_one_of(raw, {"null"})) RETURN_NULL();
    }
    if (is_numeric_string(value.data(), value.size(), nullptr, nullptr, false)) {
        if (value.find('.') != std::string_view::npos) RETURN_DOUBLE(zval_get_double(ini));
        RETURN_LONG(zval_get_long(ini));
    }
    RETURN_COPY(ini);
}

QON_METHOD(Qon_Config_Ini, map) {
    zval* ini;
    zval* raw;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_ZVAL(ini)
        Z_PARAM_ZVAL(raw)
    ZEND_PARSE_PARAMETERS_END();
    // A raw reading that is no array has no elements: every key is missing.
    qon::Value raw_read(raw);
    HashTable* raw_table = raw_read.is_array() ? raw_read.arr() : const_cast<HashTable*>(&zend_empty_array);
    qon::Value result = qon::Value::array();
    qon::each(ini, [&](const qon::Value& key, const qon::Value& value) {
        qon::Value paired = qon::must_get(raw_table, key.z());
        qon::Value typed = value.is_array() ? qon::call(ZEND_THIS, "map", value, paired)
                                            : qon::call(ZEND_THIS, "cast", value, paired);
        qon::store(result.arr_for_write(), key.z(), typed);
        return true;
    });
    std::move(result).ret(return_value);
}

namespace qon {

QON_CLASS(Config_Ini, extends(ce::Config)) {}

}  // namespace qon
