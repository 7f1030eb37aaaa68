// Qon\Auth\Social\Facebook
#include "support/qon.h"
#include "facebook_arginfo.h"

namespace qon {

QON_CLASS(Auth_Social_Facebook, extends(ce::Auth_Social_Adapter)) {}

}  // namespace qon
