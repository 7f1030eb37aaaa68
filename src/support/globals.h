// Module globals: the ini setting and the per-request state of the support
// layer.
#pragma once

#include "support/engine.h"

ZEND_BEGIN_MODULE_GLOBALS(qon)
    zend_bool cli_colors;
    zend_bool request_ready;
ZEND_END_MODULE_GLOBALS(qon)

ZEND_EXTERN_MODULE_GLOBALS(qon)
#define QON_G(v) ZEND_MODULE_GLOBALS_ACCESSOR(qon, v)

namespace qon {
// Request start-up and shutdown of the support layer.
void request_start();
void request_end();
}  // namespace qon
