// Qon\Auth\Driver\DriverInterface
#include "support/qon.h"
#include "driverinterface_arginfo.h"

namespace qon {

zend_class_entry* ce::Auth_Driver_DriverInterface = nullptr;

bool register_Auth_Driver_DriverInterface() {
    ce::Auth_Driver_DriverInterface = register_class_Qon_Auth_Driver_DriverInterface();
    if (!registered(ce::Auth_Driver_DriverInterface, "Qon\\Auth\\Driver\\DriverInterface")) return false;
    return true;
}

}  // namespace qon
