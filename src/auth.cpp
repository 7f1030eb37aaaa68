// Qon\Auth
#include "support/qon.h"
#include "auth_arginfo.h"

namespace qon {

QON_CLASS(Auth) {}

}  // namespace qon
