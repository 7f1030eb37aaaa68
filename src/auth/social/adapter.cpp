// Qon\Auth\Social\Adapter
#include "support/qon.h"
#include "adapter_arginfo.h"

QON_METHOD(Qon_Auth_Social_Adapter, setAccessToken) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Auth_Social_Adapter, getAccessToken) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Auth_Social_Adapter, getProvider) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Auth_Social_Adapter, getResponseType) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Auth_Social_Adapter, __construct) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Auth_Social_Adapter, __call) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Auth_Social_Adapter, has) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Auth_Social_Adapter, get) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Auth_Social_Adapter, getAuthUrl) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Auth_Social_Adapter, getOption) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Auth_Social_Adapter, call) { qon::not_built_yet(execute_data); }

namespace qon {

zend_class_entry* ce::Auth_Social_Adapter = nullptr;

bool register_Auth_Social_Adapter() {
    ce::Auth_Social_Adapter = register_class_Qon_Auth_Social_Adapter(qon::ce::Auth_Social_SocialInterface);
    if (!registered(ce::Auth_Social_Adapter, "Qon\\Auth\\Social\\Adapter")) return false;
    array_initialiser(ce::Auth_Social_Adapter, {"socialFieldsMap"});
    return true;
}

}  // namespace qon
