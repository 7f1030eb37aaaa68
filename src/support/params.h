// Argument parsing of declared string and int parameters that take null as
// "" and 0, the engine's weak-typing conversion of null. Since PHP 8.1 the
// engine still converts null for an internal function's scalar parameter but
// raises a deprecation; these take it quietly instead. A caller that declares
// strict types still gets the engine's TypeError for null, as for any value
// that is not of the declared type. The arginfo keeps the plain type
// (`string`, `int`), so an application's override declared so loads.
//
// Used inside ZEND_PARSE_PARAMETERS_START ... END like the Z_PARAM_ macros:
//
//     zend_string* key;
//     zend_long count = 0;
//     ZEND_PARSE_PARAMETERS_START(1, 2)
//         QON_PARAM_STR(key)        // null: ZSTR_EMPTY_ALLOC()
//         Z_PARAM_OPTIONAL
//         QON_PARAM_LONG(count)     // null: 0
//     ZEND_PARSE_PARAMETERS_END();
#pragma once

#include "support/engine.h"

#if PHP_VERSION_ID >= 80100
// The engine's own parsing with null allowed in weak mode, and the engine's
// error text for the plain type when a value does not fit.
#define QON_PARAM_STR(dest)                                                 \
    Z_PARAM_PROLOGUE(0, 0);                                                 \
    if (UNEXPECTED(!zend_parse_arg_str(_arg, &(dest), !ZEND_ARG_USES_STRICT_TYPES(), _i))) { \
        _expected_type = Z_EXPECTED_STRING;                                 \
        _error_code = ZPP_ERROR_WRONG_ARG;                                  \
        break;                                                              \
    }                                                                       \
    if (!(dest)) (dest) = ZSTR_EMPTY_ALLOC();

#define QON_PARAM_LONG(dest)                                                \
    Z_PARAM_PROLOGUE(0, 0);                                                 \
    {                                                                       \
        bool qon_param_is_null_ = false;                                    \
        if (UNEXPECTED(!zend_parse_arg_long(_arg, &(dest), &qon_param_is_null_, \
                                            !ZEND_ARG_USES_STRICT_TYPES(), _i))) { \
            _expected_type = Z_EXPECTED_LONG;                               \
            _error_code = ZPP_ERROR_WRONG_ARG;                              \
            break;                                                          \
        }                                                                   \
    }
#else
// Before 8.1 the engine converts null for these parameters without a word.
#define QON_PARAM_STR(dest) Z_PARAM_STR(dest)
#define QON_PARAM_LONG(dest) Z_PARAM_LONG(dest)
#endif
