// Qon\Auth\Driver
#include "support/qon.h"
#include "driver_arginfo.h"

QON_METHOD(Qon_Auth_Driver, __construct) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Auth_Driver, checkHash) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Auth_Driver, completeLogin) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Auth_Driver, getOption) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Auth_Driver, setOption) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Auth_Driver, getUser) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Auth_Driver, hash) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Auth_Driver, loggedIn) { qon::not_built_yet(execute_data); }
QON_METHOD(Qon_Auth_Driver, logout) { qon::not_built_yet(execute_data); }

namespace qon {

QON_CLASS(Auth_Driver) {
    array_initialiser(ce::Auth_Driver, {"options"});
}

}  // namespace qon
