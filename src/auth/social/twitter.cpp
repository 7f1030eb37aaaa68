// Qon\Auth\Social\Twitter
#include "support/qon.h"
#include "twitter_arginfo.h"

namespace qon {

zend_class_entry* ce::Auth_Social_Twitter = nullptr;

bool register_Auth_Social_Twitter() {
    if (!parent_ok(qon::ce::Auth_Social_Adapter, "Qon\\Auth\\Social\\Twitter")) return false;
    ce::Auth_Social_Twitter = register_class_Qon_Auth_Social_Twitter(qon::ce::Auth_Social_Adapter);
    if (!subclass_registered(ce::Auth_Social_Twitter, qon::ce::Auth_Social_Adapter, "Qon\\Auth\\Social\\Twitter")) return false;
    return true;
}

}  // namespace qon
