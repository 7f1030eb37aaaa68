#ifndef PHP_QON_H
#define PHP_QON_H

#define PHP_QON_EXTNAME "qon"
#define PHP_QON_VERSION "1.8.0"

extern zend_module_entry qon_module_entry;
#define phpext_qon_ptr &qon_module_entry

#endif
