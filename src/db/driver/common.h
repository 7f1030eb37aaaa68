// What both database drivers share beside their PHP API: the parameters of
// their reading and writing methods, missing ones given as empty arrays, and
// the reading of the last error they kept.
#pragma once

#include "support/qon.h"

namespace qon {
namespace db {

// findOne, find and select:
// (string $from, $filters = [], array $options = [], array $fields = []).
struct ReadArgs {
    zend_string* from;
    Value filters;
    Value options;
    Value fields;
};

// Parses the four parameters into args. False (with the engine's exception
// thrown) when they do not fit.
inline bool parse_read(zend_execute_data* execute_data, ReadArgs& args) {
    zend_string* from;
    zval* filters = nullptr;
    zval* options = nullptr;
    zval* fields = nullptr;
    ZEND_PARSE_PARAMETERS_START_EX(ZEND_PARSE_PARAMS_THROW, 1, 4)
        QON_PARAM_STR(from)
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

// insert (string $from, array $fields = []), update
// (string $from, $filters = [], array $fields = []) and count and delete
// (string $from, $filters = []).
struct WriteArgs {
    zend_string* from;
    Value filters;
    Value fields;
};

inline bool parse_insert(zend_execute_data* execute_data, WriteArgs& args) {
    zend_string* from;
    zval* fields = nullptr;
    ZEND_PARSE_PARAMETERS_START_EX(ZEND_PARSE_PARAMS_THROW, 1, 2)
        QON_PARAM_STR(from)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY(fields)
    ZEND_PARSE_PARAMETERS_END_EX(return false);
    args.from = from;
    args.filters = Value::array();
    args.fields = fields ? Value(fields) : Value::array();
    return true;
}

inline bool parse_update(zend_execute_data* execute_data, WriteArgs& args) {
    zend_string* from;
    zval* filters = nullptr;
    zval* fields = nullptr;
    ZEND_PARSE_PARAMETERS_START_EX(ZEND_PARSE_PARAMS_THROW, 1, 3)
        QON_PARAM_STR(from)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(filters)
        Z_PARAM_ARRAY(fields)
    ZEND_PARSE_PARAMETERS_END_EX(return false);
    args.from = from;
    args.filters = filters ? Value(filters) : Value::array();
    args.fields = fields ? Value(fields) : Value::array();
    return true;
}

inline bool parse_filtered(zend_execute_data* execute_data, WriteArgs& args) {
    zend_string* from;
    zval* filters = nullptr;
    ZEND_PARSE_PARAMETERS_START_EX(ZEND_PARSE_PARAMS_THROW, 1, 2)
        QON_PARAM_STR(from)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(filters)
    ZEND_PARSE_PARAMETERS_END_EX(return false);
    args.from = from;
    args.filters = filters ? Value(filters) : Value::array();
    args.fields = Value::array();
    return true;
}

// getDateTime ($value = null, $model = null): the value, null when missing,
// and whether the model is truthy (the date is wanted in the form the model
// stores).
inline bool parse_date_time(zend_execute_data* execute_data, Value& value, bool& for_model) {
    zval* given = nullptr;
    zval* model = nullptr;
    ZEND_PARSE_PARAMETERS_START_EX(ZEND_PARSE_PARAMS_THROW, 0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(given)
        Z_PARAM_ZVAL(model)
    ZEND_PARSE_PARAMETERS_END_EX(return false);
    value = Value(given);
    for_model = model && zend_is_true(model);
    return true;
}

// getError: the entry `key` of the error the driver kept (an array, or an
// object with array access); null when there is none.
inline Value error_entry(zval* self, const Value& key) {
    Value error = prop(self, names::error);
    if (error.is_array()) return Value(find(error.arr(), key.z()));
    if (error.instance_of(zend_ce_arrayaccess) && call(error, "offsetExists", key).truthy()) {
        return call(error, "offsetGet", key);
    }
    return Value();
}

// $driver->lcname(...argv) for the SQL driver's find, findOne, insert and
// update when the driver's class keeps the driver's own method and the
// arguments have the types the method declares: the method's work without
// the call by name, its result in `out`.  False (nothing done) otherwise.
bool pdo_direct(const zval* driver, std::string_view lcname, uint32_t argc, zval* argv, Value& out);

// The same for findOne(from, filters, options), its row given as the array
// that the Qon\Arr it returns would hold (or false).
bool pdo_find_one_row(const zval* driver, uint32_t argc, zval* argv, Value& row);

// $driver->update(from, [key => key_value], columns) as a model writes its
// row, when the driver keeps the driver's own update and where and the
// statement's text is kept: `columns` are the entries of `data` (string
// keys, no references), without the one under `key` when `drop_key`.  The
// values are bound from `data` as they stand, without the two arrays; the
// status in `status`.  False (nothing done) otherwise: the caller then
// takes the call.
bool pdo_update_row(const zval* driver, zend_string* from, HashTable* data, zend_string* key, bool drop_key,
                    const zval* key_value, Value& status);

}  // namespace db
}  // namespace qon
