// Qon\Log\LoggerInterface
#include "support/qon.h"
#include "loggerinterface_arginfo.h"

namespace qon {

zend_class_entry* ce::Log_LoggerInterface = nullptr;

bool register_Log_LoggerInterface() {
    ce::Log_LoggerInterface = register_class_Qon_Log_LoggerInterface();
    if (!registered(ce::Log_LoggerInterface, "Qon\\Log\\LoggerInterface")) return false;
    return true;
}

}  // namespace qon
