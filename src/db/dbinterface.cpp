// Qon\Db\DbInterface
#include "support/qon.h"
#include "dbinterface_arginfo.h"

namespace qon {

zend_class_entry* ce::Db_DbInterface = nullptr;

bool register_Db_DbInterface() {
    ce::Db_DbInterface = register_class_Qon_Db_DbInterface();
    if (!registered(ce::Db_DbInterface, "Qon\\Db\\DbInterface")) return false;
    return true;
}

}  // namespace qon
