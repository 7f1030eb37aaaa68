// Qon\Auth\Social\SocialInterface
#include "support/qon.h"
#include "socialinterface_arginfo.h"

namespace qon {

// Passes no extends(), as the interface has no parent.
QON_CLASS(Auth_Social_SocialInterface) {}

}  // namespace qon
