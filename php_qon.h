#ifndef PHP_QON_H
#define PHP_QON_H

#define PHP_QON_EXTNAME "qon"
#define PHP_QON_VERSION "1.8.0"

/* The build date phpinfo shows. A reproducible build sets SOURCE_DATE_EPOCH
 * (for example to the last commit's date) and gets that date: configure
 * defines it in config.h. Any other build shows when the module entry was
 * compiled. */
#ifndef PHP_QON_BUILD_DATE
#define PHP_QON_BUILD_DATE __DATE__ " " __TIME__
#endif

extern zend_module_entry qon_module_entry;
#define phpext_qon_ptr &qon_module_entry

#endif
