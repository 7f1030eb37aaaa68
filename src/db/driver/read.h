// The parameters both database drivers take for findOne, find and select:
// (string $from, $filters = [], array $options = [], array $fields = []).
#pragma once

#include "support/qon.h"

namespace qon {
namespace db {

struct ReadArgs {
    zend_string* from;
    Value filters;
    Value options;
    Value fields;
};

// Parses the four parameters into args, the missing ones as empty arrays.
// False (with the engine's exception thrown) when they do not fit.
inline bool parse_read(zend_execute_data* execute_data, ReadArgs& args) {
    zend_string* from;
    zval* filters = nullptr;
    zval* options = nullptr;
    zval* fields = nullptr;
    ZEND_PARSE_PARAMETERS_START_EX(ZEND_PARSE_PARAMS_THROW, 1, 4)
        Z_PARAM_STR(from)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(filters)
        Z_PARAM_ARRAY(options)
        Z_PARAM_ARRAY(fields)
    ZEND_PARSE_PARAMETERS_END_EX(return false);
    args.from = from;
    args.filters = filters ? Value(filters) : Value::array();
    args.options = options ? Value(options) : Value::array();
    args.fields = fields ? Value(fields) : Value::array();
    return true;
}

}  // namespace db
}  // namespace qon
