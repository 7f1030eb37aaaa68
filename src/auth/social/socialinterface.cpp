// Qon\Auth\Social\SocialInterface
#include "support/qon.h"
#include "socialinterface_arginfo.h"

namespace qon {

zend_class_entry* ce::Auth_Social_SocialInterface = nullptr;

bool register_Auth_Social_SocialInterface() {
    ce::Auth_Social_SocialInterface = register_class_Qon_Auth_Social_SocialInterface();
    if (!registered(ce::Auth_Social_SocialInterface, "Qon\\Auth\\Social\\SocialInterface")) return false;
    return true;
}

}  // namespace qon
