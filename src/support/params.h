// Argument parsing of string and integer parameters that take null as ""
// and 0, quietly.
//
// A parameter declared string or int reads null as the empty string or 0, as
// the engine's parsing did for internal functions before PHP 8.1; since then
// the engine raises a deprecation for it, which normal use of the framework
// must not see.  Inside ZEND_PARSE_PARAMETERS_START ... END, in place of
// Z_PARAM_STR and Z_PARAM_LONG:
//
//   zend_string* key;
//   zend_long lifetime = 0;
//   ZEND_PARSE_PARAMETERS_START(1, 2)
//       QON_PARAM_STR(key)          // null: key is the empty string
//       Z_PARAM_OPTIONAL
//       QON_PARAM_LONG(lifetime)    // null: 0; left out: stays 0
//   ZEND_PARSE_PARAMETERS_END();
//
// Every other value is parsed as by Z_PARAM_STR and Z_PARAM_LONG (scalars
// converted, arrays refused with the engine's TypeError).  A caller that
// declares strict types gets the engine's TypeError for null as well, as for
// any value that is not of the declared type.  A left-out optional argument
// leaves the variable as it was.
#pragma once
#include "support/engine.h"

#if PHP_VERSION_ID >= 80100
#define QON_ZPP_ARG_NUM , _i
#else
#define QON_ZPP_ARG_NUM
#endif

// The engine's own error for any other value names the declared type as it
// stands ("must be of type string, array given").
#define QON_PARAM_STR(dest)                                                        \
    Z_PARAM_PROLOGUE(0, 0);                                                        \
    if (Z_TYPE_P(_arg) == IS_NULL && !ZEND_ARG_USES_STRICT_TYPES()) {              \
        (dest) = ZSTR_EMPTY_ALLOC();                                               \
    } else if (UNEXPECTED(!zend_parse_arg_str(_arg, &(dest), 0 QON_ZPP_ARG_NUM))) { \
        _expected_type = Z_EXPECTED_STRING;                                        \
        _error_code = ZPP_ERROR_WRONG_ARG;                                         \
        break;                                                                     \
    }

#define QON_PARAM_LONG(dest)                                                                \
    Z_PARAM_PROLOGUE(0, 0);                                                                 \
    if (Z_TYPE_P(_arg) == IS_NULL && !ZEND_ARG_USES_STRICT_TYPES()) {                       \
        (dest) = 0;                                                                         \
    } else if (UNEXPECTED(!zend_parse_arg_long(_arg, &(dest), nullptr, 0 QON_ZPP_ARG_NUM))) { \
        _expected_type = Z_EXPECTED_LONG;                                                   \
        _error_code = ZPP_ERROR_WRONG_ARG;                                                  \
        break;                                                                              \
    }
