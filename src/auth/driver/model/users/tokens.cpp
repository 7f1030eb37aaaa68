// Qon\Auth\Driver\Model\Users\Tokens
#include "support/qon.h"
#include "tokens_arginfo.h"

namespace qon {

QON_CLASS(Auth_Driver_Model_Users_Tokens, extends(ce::Mvc_Model)) {}

}  // namespace qon
