// Qon\Mvc\Route\Dispatcher\Regex: the route data dispatchers' common part.
//
// Holds the generated route data (the static route map and the variable
// route data) and answers dispatch(method, uri) in a fixed order: a static
// route of the method, its variable routes, GET routes for a HEAD request,
// routes for any method ("*"); only then are the other methods tried, to
// tell "method not allowed" from "not found".  How variable routes match is
// the subclass's dispatchVariableRoute().
#include "support/qon.h"
#include "support/accessors.h"
#include "mvc/route/fast.h"
#include "regex_arginfo.h"

namespace {

qon::DeclaredProp prop_static_map, prop_variable_data;
// The methods tried after the request's own, interned at start-up.
zend_string* method_get = nullptr;
zend_string* method_any = nullptr;

// The handler of a static route, or nullptr.
zval* static_handler(const zval* map, zend_string* method, zend_string* uri) {
    if (!map || Z_TYPE_P(map) != IS_ARRAY) return nullptr;
    zval* routes = zend_symtable_find(Z_ARRVAL_P(map), method);
    if (!routes) return nullptr;
    ZVAL_DEREF(routes);
    if (Z_TYPE_P(routes) != IS_ARRAY) return nullptr;
    return zend_symtable_find(Z_ARRVAL_P(routes), uri);
}

bool is_found(const qon::Value& result) {
    if (!result.is_array()) return false;
    zval* status = zend_hash_index_find(result.arr(), 0);
    if (!status) return false;
    ZVAL_DEREF(status);
    return Z_TYPE_P(status) == IS_LONG && Z_LVAL_P(status) == 1;
}

qon::Value empty_array() {
    zval z;
    ZVAL_EMPTY_ARRAY(&z);
    return qon::Value::adopt(&z);
}

}  // namespace

namespace qon::fast {

OwnMethod own_dispatch, own_set_data;

void set_data(const zval* self, HashTable* data) {
    zend_object* obj = Z_OBJ_P(self);
    Value key0(zend_long{0}), key1(zend_long{1});
    set_prop(obj, names::staticRouteMap, must_get(data, key0.z()));
    set_prop(obj, names::variableRouteData, must_get(data, key1.z()));
}

Value dispatch(const zval* self, zend_string* http_method, zend_string* uri) {
    zend_object* obj = Z_OBJ_P(self);
    Value uri_value(uri);
    // The variable routes of one method, through the subclass's matcher.
    auto variable = [&](const zval* routes) {
        Value chunks(routes);
        return call_own(self, own_dispatch_variable_route, [&] { return dispatch_variable_route(chunks.z(), uri); },
                        chunks, uri_value);
    };
    auto variable_of = [&](zend_string* method, Value& out) {
        zval* data = prop_variable_data.slot(obj);
        if (!data || Z_TYPE_P(data) != IS_ARRAY) return false;
        zval* routes = zend_symtable_find(Z_ARRVAL_P(data), method);
        if (!routes) return false;
        out = variable(routes);
        return is_found(out);
    };

    Value out;
    if (zval* handler = static_handler(prop_static_map.slot(obj), http_method, uri)) return found(handler, empty_array());
    if (variable_of(http_method, out)) return out;
    if (zend_string_equals_literal(http_method, "HEAD")) {
        if (zval* handler = static_handler(prop_static_map.slot(obj), method_get, uri)) return found(handler, empty_array());
        if (variable_of(method_get, out)) return out;
    }
    if (zval* handler = static_handler(prop_static_map.slot(obj), method_any, uri)) return found(handler, empty_array());
    if (variable_of(method_any, out)) return out;

    // The methods under which the URI would match: static routes first,
    // then variable routes, each in the order of its map (made at the first
    // one found).
    Value allowed;
    auto allow = [&](const Value& method) {
        if (!allowed.is_array()) allowed = Value::array();
        append(allowed.arr(), method);
    };
    auto other = [&](const Value& method) { return !(method.is_string() && zend_string_equals(method.str(), http_method)); };
    Value statics(prop_static_map.slot(obj));
    each(statics.z(), [&](const Value& method, const Value& routes) {
        if (other(method) && routes.is_array() && zend_symtable_find(routes.arr(), uri)) allow(method);
        return true;
    });
    Value variables(prop_variable_data.slot(obj));
    each(variables.z(), [&](const Value& method, const Value& routes) {
        if (other(method) && is_found(variable(routes.z()))) allow(method);
        return true;
    });
    if (!allowed.is_array()) return result(0);
    Value refused = result(2);
    append(refused.arr(), allowed);
    return refused;
}

}  // namespace qon::fast

QON_SETTER(Qon_Mvc_Route_Dispatcher_Regex, setStaticRouteMap, staticRouteMap)
QON_SETTER(Qon_Mvc_Route_Dispatcher_Regex, setVariableRouteData, variableRouteData)

QON_METHOD(Qon_Mvc_Route_Dispatcher_Regex, setData) {
    HashTable* data = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY_HT(data)
    ZEND_PARSE_PARAMETERS_END();
    if (!data) data = const_cast<HashTable*>(&zend_empty_array);
    qon::fast::set_data(ZEND_THIS, data);
}

QON_METHOD(Qon_Mvc_Route_Dispatcher_Regex, dispatch) {
    zend_string* method;
    zend_string* uri;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        QON_PARAM_STR(method)
        QON_PARAM_STR(uri)
    ZEND_PARSE_PARAMETERS_END();
    qon::fast::dispatch(ZEND_THIS, method, uri).ret(return_value);
}

namespace qon {

QON_CLASS(Mvc_Route_Dispatcher_Regex, ce::Mvc_Route_Dispatcher_DispatcherInterface) {
    zend_class_entry* ce = ce::Mvc_Route_Dispatcher_Regex;
    prop_static_map.init(ce, names::staticRouteMap);
    prop_variable_data.init(ce, names::variableRouteData);
    fast::own_dispatch.init(ce, "dispatch");
    fast::own_set_data.init(ce, "setData");
    method_get = qon::intern("GET");
    method_any = qon::intern("*");
}

}  // namespace qon
