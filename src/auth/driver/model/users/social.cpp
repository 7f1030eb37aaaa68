// Qon\Auth\Driver\Model\Users\Social: a user's account at a social
// provider, keyed by ["social_id", "type"].  Both key columns are the
// application's values, so nothing is generated on insert.
#include "support/qon.h"
#include "social_arginfo.h"
#include "auth/driver.h"

QON_METHOD(Qon_Auth_Driver_Model_Users_Social, initialize) {
    ZEND_PARSE_PARAMETERS_NONE();
    zval* self = ZEND_THIS;
    qon::Value users = qon::auth::user_class(qon::call(self, "getDi"), qon::prop(self, qon::auth::names.userClass));
    qon::Value options = qon::Value::array(1);
    qon::store(options.arr_for_write(), "alias", qon::Value("User"));
    qon::call(self, "hasOne", qon::Value("user_id"), users, qon::call(self, "getIdKey"), options);
}

QON_METHOD(Qon_Auth_Driver_Model_Users_Social, onConstruct) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::Value key = qon::Value::array(2);
    qon::append(key.arr_for_write(), qon::Value("social_id"));
    qon::append(key.arr_for_write(), qon::Value("type"));
    qon::call(ZEND_THIS, "setPrimary", key);
}

namespace qon {

QON_CLASS(Auth_Driver_Model_Users_Social, extends(ce::Mvc_Model)) {}

}  // namespace qon
