// Qon\Auth\Social
#include "support/qon.h"
#include "social_arginfo.h"

namespace qon {

QON_CLASS(Auth_Social) {}

}  // namespace qon
