// Qon\Auth\Driver\Model\Users
#include "support/qon.h"
#include "users_arginfo.h"

namespace qon {

QON_CLASS(Auth_Driver_Model_Users, extends(ce::Mvc_Model)) {}

}  // namespace qon
