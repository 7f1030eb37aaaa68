// Qon\Auth\Social\Google
#include "support/qon.h"
#include "google_arginfo.h"

namespace qon {

QON_CLASS(Auth_Social_Google, extends(ce::Auth_Social_Adapter)) {}

}  // namespace qon
