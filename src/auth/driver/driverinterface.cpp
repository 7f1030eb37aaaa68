// Qon\Auth\Driver\DriverInterface
#include "support/qon.h"
#include "driverinterface_arginfo.h"

namespace qon {

// Has no parent class and extends no other interface.
QON_CLASS(Auth_Driver_DriverInterface) {}

}  // namespace qon
