// Qon\Mvc\Service: base of application services that hand every method
// they do not define themselves to their model.
#include <vector>

#include "support/qon.h"
#include "support/accessors.h"
#include "service_arginfo.h"

// The value arrives without a declared type or class, so a wrong one is stored and shows up only
// when __call checks it.
QON_SETTER(Qon_Mvc_Service, setModel, model)

QON_GETTER(Qon_Mvc_Service, getModel, model)

QON_METHOD(Qon_Mvc_Service, __call) {
    zend_string* method;
    zval* arguments = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        QON_PARAM_STR(method)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(arguments)
    ZEND_PARSE_PARAMETERS_END();
    // The model is checked at every forwarded call, before the arguments are looked at, since the
    // property starts as null and setModel's parameter names no class.
    qon::Value model = qon::prop(Z_OBJ_P(ZEND_THIS), qon::names::model);
    if (!model.instance_of(qon::ce::Mvc_Model)) {
        qon::fail("The `model` property must be instance of Model");
    }
    qon::Value args(arguments);
    // Leaving $arguments out or passing null ends here too: a warning, and the null that
    // return_value starts with.
    if (!args.is_array()) {
        zend_error(E_WARNING, "%s::__call(): Argument #2 ($arguments) must be of type array, %s given",
                   ZSTR_VAL(qon::ce::Mvc_Service->name), zend_zval_type_name(args.z()));
        return;
    }
    std::vector<zval> argv;
    argv.reserve(zend_hash_num_elements(args.arr()));
    zval* val;
    // Keys are dropped and array order counts: ["b" => 2, "a" => 1] reaches the model as 2, then
    // 1.
    ZEND_HASH_FOREACH_VAL(args.arr(), val) {
        argv.push_back(*val);  // borrowed: `args` holds them for the call
    }
    ZEND_HASH_FOREACH_END();
    qon::call_method_argv(model.z(), qon::sv(method), static_cast<uint32_t>(argv.size()), argv.data())
        .ret(return_value);
}

namespace qon {

// The body is empty because __call finds the property and the model's method by name, with no
// slots to look up at start-up.
QON_CLASS(Mvc_Service, extends(ce::Di_Access)) {}

}  // namespace qon
