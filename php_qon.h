#ifndef PHP_QON_H
#define PHP_QON_H

#define PHP_QON_EXTNAME "qon"
#define PHP_QON_VERSION "1.8.0"

/* The build date phpinfo shows. A build that sets SOURCE_DATE_EPOCH gets
 * that date (configure defines it in config.h); any other build shows this
 * fixed date of the release, so that the same sources always give the same
 * module. Update it with the version. */
#ifndef PHP_QON_BUILD_DATE
#define PHP_QON_BUILD_DATE "Dec 21 2026 00:00:00"
#endif

extern zend_module_entry qon_module_entry;
#define phpext_qon_ptr &qon_module_entry

#endif
