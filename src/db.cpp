// Qon\Db: the "db" service.  Turns connection parameters into a driver (the
// SQL driver over PDO, or the document driver), keeps it, and forwards every
// method it does not declare to that driver unchanged.
#include "support/qon.h"
#include "mvc/model.h"
extern "C" {
#include "ext/standard/url.h"
}
#include "db_arginfo.h"

namespace {

std::string text_or_empty(zend_string* s) { return s ? std::string(ZSTR_VAL(s), ZSTR_LEN(s)) : std::string(); }

std::string percent_encoded(const std::string& s) {
    zend_string* encoded = php_raw_url_encode(s.data(), s.size());
    std::string out(ZSTR_VAL(encoded), ZSTR_LEN(encoded));
    zend_string_release(encoded);
    return out;
}

// A new driver of class ce constructed with args; its exception passes.
template <class... A>
qon::Value make_driver(zend_class_entry* ce, const A&... args) {
    qon::Value driver;
    if (object_init_ex(driver.z(), ce) != SUCCESS) qon::check();
    qon::call(driver, "__construct", args...);
    return driver;
}

}  // namespace

QON_METHOD(Qon_Db, getDriver) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::prop(ZEND_THIS, qon::names::driver).ret(return_value);
}

QON_METHOD(Qon_Db, setDriver) {
    zval* driver;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(driver)
    ZEND_PARSE_PARAMETERS_END();
    qon::set_prop(Z_OBJ_P(ZEND_THIS), qon::names::driver, driver);
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Db, __construct) {
    zval* dsn;
    zend_string *host = nullptr, *name = nullptr, *user = nullptr, *password = nullptr;
    zend_long port = 0;
    bool port_null = true;
    zval* options = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 7)
        Z_PARAM_ZVAL(dsn)
        Z_PARAM_OPTIONAL
        Z_PARAM_STR_OR_NULL(host)
        Z_PARAM_LONG_OR_NULL(port, port_null)
        Z_PARAM_STR_OR_NULL(name)
        Z_PARAM_STR_OR_NULL(user)
        Z_PARAM_STR_OR_NULL(password)
        Z_PARAM_ARRAY(options)
    ZEND_PARSE_PARAMETERS_END();
    if (port_null) port = 0;
    qon::Value opts = options ? qon::Value(options) : qon::Value::array();
    qon::Value given(dsn);
    if (given.instance_of(qon::ce::Db_DbInterface)) {
        qon::set_prop(ZEND_THIS, qon::names::driver, given);
        return;
    }
    if (!given.is_string()) return;
    std::string h = text_or_empty(host), n = text_or_empty(name), u = text_or_empty(user), p = text_or_empty(password);
    qon::Value user_v(u), password_v(p);
    std::string_view kind = given.sv();
    qon::Value driver;
    if (kind == "oci") {
        // The database name, when given, is the service to connect to.
        std::string descriptor = "(DESCRIPTION=(ADDRESS=(PROTOCOL=TCP)(HOST=" + h + ")(PORT=" + std::to_string(port) +
                                 "))(CONNECT_DATA=" + (n.empty() ? std::string("(SID=orcl)") : "(SERVICE_NAME=" + n + ")") +
                                 "))";
        driver = make_driver(qon::ce::Db_Driver_Pdo, qon::Value("oci:dbname=" + descriptor), user_v, password_v, opts);
    } else if (kind == "mongodb") {
        // Credentials and port are written only when given, the credentials
        // percent-encoded so that ":", "@" and "/" in them keep their place.
        // A password without a user names no account: it is left out, as
        // the library refuses a connection string with an empty user.
        std::string uri = "mongodb://";
        if (!u.empty()) {
            uri += percent_encoded(u);
            if (!p.empty()) uri += ":" + percent_encoded(p);
            uri += "@";
        }
        uri += h;
        if (port != 0) uri += ":" + std::to_string(port);
        uri += "/" + n;
        driver = make_driver(qon::ce::Db_Driver_Mongodb, qon::Value(uri), qon::Value(n), opts);
    } else {
        std::vector<std::string> pieces;
        if (!h.empty()) pieces.push_back("host=" + h);
        if (port != 0) pieces.push_back("port=" + std::to_string(port));
        if (!n.empty()) pieces.push_back("dbname=" + n);
        std::string full(kind);
        for (size_t i = 0; i < pieces.size(); ++i) full += (i == 0 ? ":" : ";") + pieces[i];
        driver = make_driver(qon::ce::Db_Driver_Pdo, qon::Value(full), user_v, password_v, opts);
    }
    qon::set_prop(ZEND_THIS, qon::names::driver, driver);
}

QON_METHOD(Qon_Db, __call) {
    zend_string* method;
    zval* arguments = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        QON_PARAM_STR(method)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(arguments)
    ZEND_PARSE_PARAMETERS_END();
    if (arguments) ZVAL_DEREF(arguments);
    if (!arguments || Z_TYPE_P(arguments) != IS_ARRAY) {
        php_error_docref(nullptr, E_WARNING, "Invalid arguments supplied for %s()", ZSTR_VAL(method));
        return;
    }
    qon::Value driver = qon::prop(ZEND_THIS, qon::names::driver);
    qon::Value callable = qon::Value::array(2);
    qon::append(callable.arr_for_write(), driver);
    qon::append(callable.arr_for_write(), qon::Value(method));
    zend_fcall_info fci;
    zend_fcall_info_cache fcc;
    char* error = nullptr;
    if (zend_fcall_info_init(callable.z(), 0, &fci, &fcc, nullptr, &error) != SUCCESS) {
        php_error_docref(nullptr, E_WARNING, "%s", error ? error : "The driver cannot be called");
        if (error) efree(error);
        return;
    }
    if (error) efree(error);
    // The arguments as call_user_func_array takes them: a list, or names.
    qon::Value args(arguments);
    fci.named_params = args.arr();
    fci.retval = return_value;
    zend_call_function(&fci, &fcc);
}

namespace qon {

QON_CLASS(Db) { model::db_driver.init(ce::Db, names::driver); }

}  // namespace qon
