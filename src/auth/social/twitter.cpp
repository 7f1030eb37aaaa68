// Qon\Auth\Social\Twitter: the three-legged OAuth 1.0a login of the
// provider "twitter".
#include "support/qon.h"
#include "twitter_arginfo.h"
#include "auth/social/adapter.h"

QON_METHOD(Qon_Auth_Social_Twitter, __construct) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Auth_Social_Twitter, getSocialPage) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Auth_Social_Twitter, getImage) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Auth_Social_Twitter, authenticate) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Auth_Social_Twitter, prepareAuthParams) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Auth_Social_Twitter, prepareUrlParams) { qon::not_built_yet(execute_data); }

namespace qon {

QON_CLASS(Auth_Social_Twitter, extends(ce::Auth_Social_Adapter)) {}

}  // namespace qon
