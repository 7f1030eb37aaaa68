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

QON_CLASS(Auth_Social_Adapter, ce::Auth_Social_SocialInterface) {
    array_initialiser(ce::Auth_Social_Adapter, {"socialFieldsMap"});
}

}  // namespace qon
