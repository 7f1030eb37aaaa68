// Qon\Db
#include "support/qon.h"
#include "db_arginfo.h"

namespace qon {

zend_class_entry* ce::Db = nullptr;

bool register_Db() {
    ce::Db = register_class_Qon_Db();
    if (!registered(ce::Db, "Qon\\Db")) return false;
    return true;
}

}  // namespace qon
