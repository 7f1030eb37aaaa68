// Qon\Auth\Driver\Model\Users\Social
#include "support/qon.h"
#include "social_arginfo.h"

namespace qon {

// The body is empty, so registering the class completes its set-up.
QON_CLASS(Auth_Driver_Model_Users_Social, extends(ce::Mvc_Model)) {}

}  // namespace qon
