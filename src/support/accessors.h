// Plain property accessors: a getter returns the property, a setter stores
// its one argument unchanged and returns the object, so calls chain.
#pragma once

#include "support/errors.h"
#include "support/props.h"
#include "support/value.h"

namespace qon {

inline void getter_body(zend_execute_data* execute_data, zval* return_value, zend_string* name) {
    if (zend_parse_parameters_none() == FAILURE) return;
    prop(Z_OBJ_P(ZEND_THIS), name).ret(return_value);
}

inline void setter_body(zend_execute_data* execute_data, zval* return_value, zend_string* name) {
    zval* value;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(value)
    ZEND_PARSE_PARAMETERS_END();
    set_prop(Z_OBJ_P(ZEND_THIS), name, value);
    return_this(ZEND_THIS, return_value);
}

}  // namespace qon

// QON_GETTER(Qon_Crypt, getKey, key) / QON_SETTER(Qon_Crypt, setKey, key):
// the property is the qon::names entry of that name.
#define QON_GETTER(cls, method, prop_name) \
    QON_METHOD(cls, method) { qon::getter_body(execute_data, return_value, qon::names::prop_name); }
#define QON_SETTER(cls, method, prop_name) \
    QON_METHOD(cls, method) { qon::setter_body(execute_data, return_value, qon::names::prop_name); }
