// Qon\Auth\Social\Twitter
#include "support/qon.h"
#include "twitter_arginfo.h"

namespace qon {

QON_CLASS(Auth_Social_Twitter, extends(ce::Auth_Social_Adapter)) {}

}  // namespace qon
