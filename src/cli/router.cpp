// Qon\Cli\Router: turns a command-line argument vector into a route result.
//
// After the script name, "--name=value" and "--name" are named parameters
// and everything else is positional.  The named parameters "module",
// "handler" and "action", when truthy, choose the route instead of the
// defaults and leave the parameters.
#include "support/qon.h"
#include "mvc/routing.h"
#include "support/accessors.h"
#include "dispatcher.h"
#include "router_arginfo.h"

namespace {

// Adds one element of the vector to the parameters.
void add_argument(HashTable* params, zval* element) {
    qon::Value item(element);
    qon::Value text;
    if (item.is_string()) {
        text = item;
    } else if (!item.is_array()) {
        // Numbers and objects with a string form are tested by that form;
        // null and booleans give "" and "1", never a named parameter.
        text = qon::text(item);
    }
    if (!text.is_string() || Z_STRLEN_P(text.z()) < 2 || text.sv().substr(0, 2) != "--") {
        qon::append(params, item);
        return;
    }
    std::string_view name = text.sv().substr(2);
    size_t eq = name.find('=');
    if (eq == std::string_view::npos || eq == 0) {
        qon::store(params, name, qon::Value());
        return;
    }
    qon::store(params, name.substr(0, eq), qon::Value(name.substr(eq + 1)));
}

}  // namespace

QON_GETTER(Qon_Cli_Router, getDefaultModule, defaultModule)
QON_SETTER(Qon_Cli_Router, setDefaultModule, defaultModule)
QON_GETTER(Qon_Cli_Router, getDefaultHandler, defaultHandler)
QON_SETTER(Qon_Cli_Router, setDefaultHandler, defaultHandler)
QON_GETTER(Qon_Cli_Router, getDefaultAction, defaultAction)
QON_SETTER(Qon_Cli_Router, setDefaultAction, defaultAction)
QON_GETTER(Qon_Cli_Router, getModule, module)
QON_GETTER(Qon_Cli_Router, getHandler, handler)
QON_GETTER(Qon_Cli_Router, getAction, action)
QON_GETTER(Qon_Cli_Router, getParams, params)

QON_METHOD(Qon_Cli_Router, setDefaults) {
    zval* defaults;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ARRAY(defaults)
    ZEND_PARSE_PARAMETERS_END();
    qon::routing::set_defaults(Z_OBJ_P(ZEND_THIS), qon::Value(defaults), "handler");
}

QON_METHOD(Qon_Cli_Router, handle) {
    zval* arguments = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(arguments)
    ZEND_PARSE_PARAMETERS_END();
    if (!arguments || Z_TYPE_P(arguments) != IS_ARRAY) qon::fail("Arguments must be an array");
    qon::Value args(arguments);
    zend_object* self = Z_OBJ_P(ZEND_THIS);

    const std::pair<zend_string*, zend_string*> route[] = {{qon::names::module, qon::names::defaultModule},
                                                           {qon::names::handler, qon::names::defaultHandler},
                                                           {qon::names::action, qon::names::defaultAction}};
    for (const auto& [prop, def] : route) qon::set_prop(self, prop, qon::prop(self, def));

    qon::Value params = qon::Value::array();
    bool first = true;
    zval* element;
    ZEND_HASH_FOREACH_VAL(args.arr(), element) {
        ZVAL_DEREF(element);
        if (first) {
            first = false;  // the script name
            continue;
        }
        add_argument(params.arr(), element);
    }
    ZEND_HASH_FOREACH_END();

    for (const auto& [prop, def] : route) {
        std::string_view key(ZSTR_VAL(prop), ZSTR_LEN(prop));
        zval* v = qon::find(params.arr(), key);
        if (!v || !zend_is_true(v)) continue;
        qon::set_prop(self, prop, qon::Value(v));
        zend_hash_del(params.arr(), prop);
    }
    // Every command starts from its own parameters: none of an earlier
    // handle() carry over into a command that gives none.
    qon::set_prop(self, qon::names::params, params);

    qon::Value result = qon::Value::array(4);
    for (const auto& [prop, def] : route) {
        qon::store(result.arr(), std::string_view(ZSTR_VAL(prop), ZSTR_LEN(prop)), qon::prop(self, prop));
    }
    qon::store(result.arr(), "params", params);
    std::move(result).ret(return_value);
}

namespace qon {

QON_CLASS(Cli_Router) {}

}  // namespace qon
