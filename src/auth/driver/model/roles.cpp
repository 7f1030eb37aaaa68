// Qon\Auth\Driver\Model\Roles
#include "support/qon.h"
#include "roles_arginfo.h"

namespace qon {

// The empty body means no set-up beyond registering the class.
QON_CLASS(Auth_Driver_Model_Roles, extends(ce::Mvc_Model)) {}

}  // namespace qon
