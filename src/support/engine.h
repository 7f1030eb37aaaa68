// The engine headers, in one place, for every source file of the module.
// Classes of extensions that are always compiled in are used through their
// class entries (zend_ce_*, spl_ce_*, reflection_*_ptr); qon::find_class_lc
// is only for those of extensions that may be missing.
#pragma once

extern "C" {
#ifdef HAVE_CONFIG_H
#include "config.h"
#endif
#include "php.h"
#include "php_ini.h"
#include "ext/standard/info.h"
#include "ext/spl/spl_exceptions.h"
#include "ext/spl/spl_array.h"
#include "zend_exceptions.h"
#include "zend_interfaces.h"
#include "zend_smart_str.h"

// The Reflection classes the framework builds (the extension is always
// compiled in, but its header is not installed with the engine's).
extern PHPAPI zend_class_entry* reflection_class_ptr;
extern PHPAPI zend_class_entry* reflection_object_ptr;
extern PHPAPI zend_class_entry* reflection_parameter_ptr;
}
