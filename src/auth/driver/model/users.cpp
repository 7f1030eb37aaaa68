// Qon\Auth\Driver\Model\Users: a users row, with its tokens, role links
// and social account, and the login statistics the driver writes.
#include <ctime>

#include "support/qon.h"
#include "users_arginfo.h"
#include "auth/driver.h"

namespace {

// Builds the relation options, for example ["alias" => "Tokens"].
qon::Value alias(std::string_view name) {
    qon::Value o = qon::Value::array(1);
    qon::store(o.arr_for_write(), "alias", qon::Value(name));
    return o;
}

}  // namespace

QON_METHOD(Qon_Auth_Driver_Model_Users, initialize) {
    ZEND_PARSE_PARAMETERS_NONE();
    zval* self = ZEND_THIS;
    qon::Value id = qon::call(self, "getIdKey");
    qon::Value user_id("user_id");
    qon::call(self, "hasMany", id, qon::prop(self, qon::auth::names.tokenClass), user_id, alias("Tokens"));
    // userClass names the link model by default, so the Roles alias yields link rows, not roles;
    // getRole filters them by role_id.
    qon::call(self, "hasMany", id, qon::prop(self, qon::auth::names.userClass), user_id, alias("Roles"));
    qon::call(self, "hasOne", id, qon::prop(self, qon::auth::names.socialClass), user_id, alias("Social"));
}

QON_METHOD(Qon_Auth_Driver_Model_Users, completeLogin) {
    ZEND_PARSE_PARAMETERS_NONE();
    zval* self = ZEND_THIS;
    qon::Value logins = qon::call(self, "get", qon::Value("logins"));
    // A null count reads as 0, so the first login stores 1, and "41" becomes 42. Adding in double
    // avoids integer overflow.
    double count = zval_get_double(logins.z()) + 1;
    qon::call(self, "__set", qon::Value("logins"), qon::Value(zend_dval_to_lval(count)));
    qon::call(self, "__set", qon::Value("lastlogin"), qon::Value(static_cast<zend_long>(time(nullptr))));
    // Runs after both fields are set, so one write carries the new count and time.
    qon::call(self, "update");
    qon::return_this(self, return_value);
}

// Three outcomes: null when no role has the name, false when the role exists but this user has no
// link to it, otherwise the first link row, not the role itself.
QON_METHOD(Qon_Auth_Driver_Model_Users, getRole) {
    zend_string* name = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        QON_PARAM_STR(name)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    zend_class_entry* roles = qon::auth::class_named(qon::prop(self, qon::auth::names.roleClass));
    qon::Value filter = qon::Value::array(1);
    // A missing name falls back to "login" here, matching the default in the argument table.
    qon::store(filter.arr_for_write(), "name", name ? qon::Value(name) : qon::Value("login"));
    qon::Value role = qon::call_static(roles, "findOne", filter);
    if (!role.truthy()) RETURN_NULL();
    qon::Value links_filter = qon::Value::array(1);
    qon::store(links_filter.arr_for_write(), "role_id", qon::call(role, "getId"));
    qon::Value links = qon::call(self, "getRoles", links_filter);
    if (!qon::call(links, "count").truthy()) RETURN_FALSE;
    qon::call(qon::call(links, "getIterator"), "current").ret(return_value);
}

namespace qon {

QON_CLASS(Auth_Driver_Model_Users, extends(ce::Mvc_Model)) {}

}  // namespace qon
