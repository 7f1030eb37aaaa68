// Qon\Log
#include "support/qon.h"
#include "log_arginfo.h"

namespace qon {

zend_class_entry* ce::Log = nullptr;

bool register_Log() {
    ce::Log = register_class_Qon_Log();
    if (!registered(ce::Log, "Qon\\Log")) return false;
    return true;
}

}  // namespace qon
