// The qon module: its entry, start-up, request start-up and shutdown, the
// phpinfo() block and the one ini setting.
#include "support/globals.h"
#include "support/array.h"
#include "support/call.h"
#include "support/names.h"
#include "support/register.h"
#include "support/persistent.h"
#include "support/errors.h"
#include "classes.h"
#include "php_qon.h"
#include "qon_arginfo.h"

ZEND_DECLARE_MODULE_GLOBALS(qon)

PHP_INI_BEGIN()
    STD_PHP_INI_BOOLEAN("qon.cli_colors", "1", PHP_INI_ALL, OnUpdateBool, cli_colors, zend_qon_globals, qon_globals)
PHP_INI_END()

// _t, the global translation function, is defined with Qon\I18n (i18n.cpp).

static PHP_GINIT_FUNCTION(qon) {
#if defined(COMPILE_DL_QON) && defined(ZTS)
    ZEND_TSRMLS_CACHE_UPDATE();
#endif
    qon_globals->cli_colors = 1;
    qon_globals->request_ready = 0;
}

static PHP_GSHUTDOWN_FUNCTION(qon) {}

static PHP_MINIT_FUNCTION(qon) {
    REGISTER_INI_ENTRIES();
    qon::intern_names();
    size_t slots = qon::method_slots_mark();
#define QON_REGISTER(name) if (!qon::register_##name()) return FAILURE;
    QON_CLASSES(QON_REGISTER)
#undef QON_REGISTER
    qon::release_method_slots(slots);
    return SUCCESS;
}

// Frees what the module keeps for the process (kept values, start-up
// tables) and its ini entry.
static PHP_MSHUTDOWN_FUNCTION(qon) {
    qon::release_kept();
    qon::release_found_functions();
    UNREGISTER_INI_ENTRIES();
    return SUCCESS;
}

static PHP_RINIT_FUNCTION(qon) {
#if defined(COMPILE_DL_QON) && defined(ZTS)
    ZEND_TSRMLS_CACHE_UPDATE();
#endif
    qon::request_start();
    qon::run_request_start_hooks();
    return SUCCESS;
}

#ifdef QON_SANITIZE
// Empties every static property (the default container among them); slots
// that only point to a parent's stay, the parent's own slot is emptied.
static void drop_static_members() {
    zval* entry;
    ZEND_HASH_FOREACH_VAL(EG(class_table), entry) {
        zend_class_entry* ce = static_cast<zend_class_entry*>(Z_PTR_P(entry));
        if (!ce->default_static_members_count) continue;
        zval* members = CE_STATIC_MEMBERS(ce);
        if (!members) continue;
        for (int i = 0; i < ce->default_static_members_count; i++) {
            zval* slot = &members[i];
            if (Z_TYPE_P(slot) == IS_INDIRECT || Z_TYPE_P(slot) == IS_UNDEF) continue;
            zval old;
            ZVAL_COPY_VALUE(&old, slot);
            ZVAL_NULL(slot);
            zval_ptr_dtor(&old);
        }
    } ZEND_HASH_FOREACH_END();
}

// Lets go of the autoloaders and the error and exception handlers, which
// the engine would release only after its final collection.
static void drop_handlers() {
    try {
        qon::Value loaders = qon::call_function("spl_autoload_functions");
        if (loaders.is_array()) {
            qon::each(loaders.z(), [](const qon::Value&, const qon::Value& loader) {
                qon::call_function("spl_autoload_unregister", loader);
                return true;
            });
        }
    } catch (const qon::Thrown&) {
    }
    if (EG(exception)) zend_clear_exception();
    zval_ptr_dtor(&EG(user_error_handler));
    ZVAL_UNDEF(&EG(user_error_handler));
    zval_ptr_dtor(&EG(user_exception_handler));
    ZVAL_UNDEF(&EG(user_exception_handler));
    zend_stack_clean(&EG(user_error_handlers_error_reporting), nullptr, 1);
    zend_stack_clean(&EG(user_error_handlers), reinterpret_cast<void (*)(void*)>(ZVAL_PTR_DTOR), 1);
    zend_stack_clean(&EG(user_exception_handlers), reinterpret_cast<void (*)(void*)>(ZVAL_PTR_DTOR), 1);
}
#endif

static PHP_RSHUTDOWN_FUNCTION(qon) {
    qon::run_request_end_hooks();
    qon::request_end();
#ifdef QON_SANITIZE
    // Sanitizer build only (scripts/build --sanitize): a release PHP frees the
    // request's memory in bulk and never collects the reference cycles still
    // alive at the end, which the leak check would then report as leaks.
    // Destructors have run by now, and the module has let go of its default
    // container and caches; drop the globals, static properties, autoloaders
    // and error and exception handlers and collect cycles, as a debug PHP
    // does before it frees the object store, so that what the leak check
    // finds is memory nothing would ever free.
    if (!CG(unclean_shutdown)) {
        drop_handlers();
        drop_static_members();
        zend_hash_graceful_reverse_destroy(&EG(symbol_table));
        zend_hash_init(&EG(symbol_table), 8, nullptr, ZVAL_PTR_DTOR, 0);
        gc_collect_cycles();
    }
#endif
    return SUCCESS;
}

static PHP_MINFO_FUNCTION(qon) {
    php_info_print_box_start(0);
    PUTS("qon: a full-stack web framework for PHP, delivered as a native extension.");
    php_info_print_box_end();

    php_info_print_table_start();
    php_info_print_table_header(2, "qon", "enabled");
    php_info_print_table_row(2, "Author", "The qon developers");
    php_info_print_table_row(2, "Version", PHP_QON_VERSION);
    php_info_print_table_row(2, "Build Date", PHP_QON_BUILD_DATE);
    php_info_print_table_end();

    // The project's contacts: it has none beyond its source tree, so each
    // row says where the guide is rather than naming a place that is not
    // the project's.
    static const char guide[] = "none; the guide is docs/README.md in the source tree";
    php_info_print_table_start();
    for (const char *row : {"homepage", "email", "freenode", "twitter", "packagist", "github"}) {
        php_info_print_table_row(2, row, guide);
    }
    php_info_print_table_end();

    DISPLAY_INI_ENTRIES();
}

// The extensions whose functions and classes the framework uses.  Those that
// PHP always compiles in are required; the others may be built as shared
// modules that a php.ini does not load (the framework then reports what is
// missing when it is used), so they only order start-up when present.
static const zend_module_dep qon_deps[] = {
    ZEND_MOD_REQUIRED("standard")
    ZEND_MOD_REQUIRED("date")
    ZEND_MOD_REQUIRED("pcre")
    ZEND_MOD_REQUIRED("spl")
    ZEND_MOD_REQUIRED("reflection")
    ZEND_MOD_REQUIRED("json")
    ZEND_MOD_REQUIRED("hash")
#if PHP_VERSION_ID >= 80200
    ZEND_MOD_REQUIRED("random")
#endif
    ZEND_MOD_OPTIONAL("session")
    ZEND_MOD_OPTIONAL("openssl")
    ZEND_MOD_OPTIONAL("mbstring")
    ZEND_MOD_OPTIONAL("filter")
    ZEND_MOD_OPTIONAL("libxml")
    ZEND_MOD_OPTIONAL("dom")
    ZEND_MOD_END
};

zend_module_entry qon_module_entry = {
    STANDARD_MODULE_HEADER_EX,
    nullptr,
    qon_deps,
    PHP_QON_EXTNAME,
    ext_functions,
    PHP_MINIT(qon),
    PHP_MSHUTDOWN(qon),
    PHP_RINIT(qon),
    PHP_RSHUTDOWN(qon),
    PHP_MINFO(qon),
    PHP_QON_VERSION,
    PHP_MODULE_GLOBALS(qon),
    PHP_GINIT(qon),
    PHP_GSHUTDOWN(qon),
    nullptr,
    STANDARD_MODULE_PROPERTIES_EX,
};

#ifdef COMPILE_DL_QON
extern "C" {
ZEND_GET_MODULE(qon)
}
#endif
