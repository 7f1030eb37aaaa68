// Qon\Auth\Driver\Model\Roles\Users: the link between a user and a role,
// keyed by the pair ["user_id", "role_id"].
#include "support/qon.h"
#include "users_arginfo.h"
#include "auth/driver.h"

namespace {

qon::DeclaredProp primary_prop;
zend_object* (*model_create)(zend_class_entry*) = nullptr;

// The two-column key is in place when the object is created, before the
// model constructor would fill in the identifier name.
zend_object* create_link(zend_class_entry* ce) {
    zend_object* obj = model_create(ce);
    zval* slot = primary_prop.slot(obj);
    if (slot && Z_TYPE_P(slot) == IS_NULL) {
        qon::Value key = qon::Value::array(2);
        qon::append(key.arr_for_write(), qon::Value("user_id"));
        qon::append(key.arr_for_write(), qon::Value("role_id"));
        ZVAL_COPY(slot, key.z());
    }
    return obj;
}

qon::Value alias(std::string_view name) {
    qon::Value o = qon::Value::array(1);
    qon::store(o.arr_for_write(), "alias", qon::Value(name));
    return o;
}

}  // namespace

QON_METHOD(Qon_Auth_Driver_Model_Roles_Users, initialize) {
    ZEND_PARSE_PARAMETERS_NONE();
    zval* self = ZEND_THIS;
    qon::Value users = qon::auth::user_class(qon::call(self, "getDi"), qon::prop(self, qon::auth::names.userClass));
    qon::call(self, "belongsTo", qon::Value("user_id"), users, qon::call(self, "getIdKey"), alias("User"));
    qon::call(self, "belongsTo", qon::Value("role_id"), qon::prop(self, qon::auth::names.roleClass),
              qon::call(self, "getIdKey"), alias("Role"));
}

namespace qon {

QON_CLASS(Auth_Driver_Model_Roles_Users, extends(ce::Mvc_Model)) {
    primary_prop.init(ce::Auth_Driver_Model_Roles_Users, names::primary);
    model_create = ce::Auth_Driver_Model_Roles_Users->create_object;
    ce::Auth_Driver_Model_Roles_Users->create_object = create_link;
}

}  // namespace qon
