// Qon\Auth\Driver\Model\Roles: a roles row and its links to users.
#include "support/qon.h"
#include "roles_arginfo.h"
#include "auth/driver.h"

QON_METHOD(Qon_Auth_Driver_Model_Roles, initialize) {
    ZEND_PARSE_PARAMETERS_NONE();
    zval* self = ZEND_THIS;
    qon::Value options = qon::Value::array(1);
    qon::store(options.arr_for_write(), "alias", qon::Value("RolesUsers"));
    qon::call(self, "hasMany", qon::call(self, "getIdKey"), qon::prop(self, qon::auth::names.userClass),
              qon::Value("role_id"), options);
}

namespace qon {

QON_CLASS(Auth_Driver_Model_Roles, extends(ce::Mvc_Model)) {}

}  // namespace qon
