// Qon\Mvc\Service: base of application services that hand every method
// they do not define themselves to their model.
#include <vector>

#include "support/qon.h"
#include "support/accessors.h"
#include "service_arginfo.h"

QON_METHOD(Qon_Mvc_Service, setModel) {
    qon::setter_body(execute_data, return_value, "model");
}

QON_GETTER(Qon_Mvc_Service, getModel, "model")

QON_METHOD(Qon_Mvc_Service, __call) {
    zend_string* method;
    zval* arguments = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        Z_PARAM_STR(method)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(arguments)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value model = qon::prop(Z_OBJ_P(ZEND_THIS), "model");
    if (!model.instance_of(qon::ce::Mvc_Model)) {
        qon::throw_message({qon::Value("The `model` property must be instance of Model")});
    }
    qon::Value args(arguments);
    if (!args.is_array()) {
        zend_error(E_WARNING, "%s::__call(): Argument #2 ($arguments) must be of type array, %s given",
                   ZSTR_VAL(qon::ce::Mvc_Service->name), zend_zval_type_name(args.z()));
        return;
    }
    std::vector<zval> argv;
    argv.reserve(zend_hash_num_elements(args.arr()));
    zval* val;
    ZEND_HASH_FOREACH_VAL(args.arr(), val) {
        argv.push_back(*val);  // borrowed: `args` holds them for the call
    }
    ZEND_HASH_FOREACH_END();
    qon::call_method_argv(model.z(), qon::sv(method), static_cast<uint32_t>(argv.size()), argv.data())
        .ret(return_value);
}

namespace qon {

zend_class_entry* ce::Mvc_Service = nullptr;

bool register_Mvc_Service() {
    if (!parent_ok(qon::ce::Di_Access, "Qon\\Mvc\\Service")) return false;
    ce::Mvc_Service = register_class_Qon_Mvc_Service(qon::ce::Di_Access);
    if (!subclass_registered(ce::Mvc_Service, qon::ce::Di_Access, "Qon\\Mvc\\Service")) return false;
    return true;
}

}  // namespace qon
