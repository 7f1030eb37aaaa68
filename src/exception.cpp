// Qon\Exception
#include "support/qon.h"
#include "exception_arginfo.h"

namespace qon {

zend_class_entry* ce::Exception = nullptr;

bool register_Exception() {
    if (!parent_ok(zend_ce_exception, "Qon\\Exception")) return false;
    ce::Exception = register_class_Qon_Exception(zend_ce_exception);
    if (!subclass_registered(ce::Exception, zend_ce_exception, "Qon\\Exception")) return false;
    return true;
}

}  // namespace qon
