// Qon\Auth\Driver\Model\Users\Tokens: one remember-me token (a row of
// user_tokens).  The token string is new at every create and update; rows
// whose expiry has passed are removed when loaded, and about one
// construction in a hundred clears the whole table of them.
#include <ctime>

#include "support/qon.h"
#include "tokens_arginfo.h"
#include "auth/driver.h"
extern "C" {
#if PHP_VERSION_ID >= 80200
#include "ext/random/php_random.h"
#else
#include "ext/standard/php_mt_rand.h"
#endif
}

namespace {

void set_token(zval* self, const qon::Value& token) { qon::call(self, "__set", qon::Value("token"), token); }

}  // namespace

QON_METHOD(Qon_Auth_Driver_Model_Users_Tokens, initialize) {
    ZEND_PARSE_PARAMETERS_NONE();
    zval* self = ZEND_THIS;
    qon::Value users = qon::auth::user_class(qon::prop(self, qon::names::di), qon::prop(self, qon::auth::names.userClass));
    qon::Value options = qon::Value::array(2);
    qon::store(options.arr_for_write(), "alias", qon::Value("User"));
    qon::store(options.arr_for_write(), "foreignKey", qon::Value(true));
    qon::call(self, "belongsTo", qon::Value("user_id"), users, qon::call(self, "getIdKey"), options);
    if (php_mt_rand_range(1, 100) == 1) {
        // The clean-up addresses the whole table; the loaded state of this
        // token (a lookup reads it right after construction) stays as it was.
        qon::Value loaded = qon::prop(self, qon::names::isLoaded);
        qon::call(self, "deleteExpired");
        qon::set_prop(self, qon::names::isLoaded, loaded);
    }
    qon::Value expires = qon::call(self, "get", qon::Value("expires"));
    qon::Value zero(static_cast<zend_long>(0));
    qon::Value now(static_cast<zend_long>(time(nullptr)));
    if (zend_compare(expires.z(), zero.z()) > 0 && zend_compare(expires.z(), now.z()) < 0) {
        qon::call(self, "delete");
    }
}

namespace {

// create and update: the row gets a freshly generated token, then the
// model's own write runs with the same fields and validation.
void write_with_new_token(zend_execute_data* execute_data, zval* return_value, const char* write) {
    zval* fields = nullptr;
    zval* extra = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(fields)
        Z_PARAM_OBJECT_OF_CLASS_OR_NULL(extra, qon::ce::Validation)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    set_token(self, qon::call(self, "generate"));
    qon::Value f = fields ? qon::Value(fields) : qon::Value::array();
    qon::call_parent(qon::ce::Mvc_Model, self, write, f, qon::Value(extra)).ret(return_value);
}

}  // namespace

QON_METHOD(Qon_Auth_Driver_Model_Users_Tokens, create) {
    write_with_new_token(execute_data, return_value, "create");
}

QON_METHOD(Qon_Auth_Driver_Model_Users_Tokens, deleteExpired) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::Value before = qon::Value::array(1);
    qon::store(before.arr_for_write(), "<", qon::Value(static_cast<zend_long>(time(nullptr))));
    qon::Value filter = qon::Value::array(1);
    qon::store(filter.arr_for_write(), "expires", before);
    qon::call_parent(qon::ce::Mvc_Model, ZEND_THIS, "delete", filter).ret(return_value);
}

QON_METHOD(Qon_Auth_Driver_Model_Users_Tokens, update) {
    write_with_new_token(execute_data, return_value, "update");
}

QON_METHOD(Qon_Auth_Driver_Model_Users_Tokens, generate) {
    ZEND_PARSE_PARAMETERS_NONE();
    zval* self = ZEND_THIS;
    for (;;) {
        qon::Value bytes = qon::call_function("openssl_random_pseudo_bytes", qon::Value(static_cast<zend_long>(16)));
        if (!bytes.is_string() || bytes.sv().size() != 16) qon::raise(qon::runtime_exception(), "No random bytes for a token");
        static const char digits[] = "0123456789abcdef";
        char hex[32];
        for (size_t i = 0; i < 16; i++) {
            unsigned char b = static_cast<unsigned char>(bytes.sv()[i]);
            hex[2 * i] = digits[b >> 4];
            hex[2 * i + 1] = digits[b & 15];
        }
        qon::Value text(std::string_view(hex, 32));
        qon::Value filter = qon::Value::array(1);
        qon::store(filter.arr_for_write(), "token", text);
        if (!qon::call_static(Z_OBJCE_P(self), "findOne", filter).truthy()) {
            std::move(text).ret(return_value);
            return;
        }
    }
}

namespace qon {

QON_CLASS(Auth_Driver_Model_Users_Tokens, extends(ce::Mvc_Model)) {}

}  // namespace qon
