// Qon\Mvc\Router: the pattern router.
//
// An ordered table of named Qon\Mvc\Route objects; handle() takes the first
// route whose pattern and method filter accept the request and turns its
// parameters into the route result (module, handler, action, params).
// Without routes of its own, the first request installs one catch-all route
// that reads controller, action, id and param from the path.  Routes are
// asked by name (matches, uri, checkMethod), so a route subclass's override
// applies; routes that keep the framework's own matches are matched in
// place.
#include <cstring>

#include "support/qon.h"
#include "router.h"
#include "support/accessors.h"
#include "support/persistent.h"
#include "mvc/route.h"
#include "mvc/routing.h"
#include "router_arginfo.h"

namespace {

// "/" stays as it is; any other URI loses its trailing slashes.
qon::Value normalise(zend_string* uri) {
    if (!uri) return qon::Value(ZSTR_EMPTY_ALLOC());
    size_t n = ZSTR_LEN(uri);
    if (n == 1) return qon::Value(uri);
    while (n > 0 && ZSTR_VAL(uri)[n - 1] == '/') n--;
    if (n == ZSTR_LEN(uri)) return qon::Value(uri);
    return qon::Value(std::string_view(ZSTR_VAL(uri), n));
}

qon::Value as_string(zend_string* s) { return s ? qon::Value(s) : qon::Value(ZSTR_EMPTY_ALLOC()); }

// The outcome of a walk over the table.
struct Walk {
    bool taken = false;
    bool refused = false;  // some route's pattern matched, its method filter refused
    qon::Value name, route, params;
};

// Asks each route in table order; the first one whose matches() gives
// parameters takes the request.  An empty parameter array is a match too:
// a static route whose defaults were emptied matches its URI.  false means
// that the pattern matched but the method was refused.
Walk walk(const zval* routes, const qon::Value& uri, const qon::Value& method) {
    Walk w;
    qon::each(routes, [&](const qon::Value& name, const qon::Value& route) {
        qon::Value result =
            route.is_object() ? qon::call_own(route.z(), qon::route::own_matches(),
                                              [&] { return qon::route::matches(const_cast<zval*>(route.z()), uri.str(), method.str()); },
                                              uri, method)
                              : qon::call(route, "matches", uri, method);
        if (result.is_array() || result.truthy()) {
            w.taken = true;
            w.name = name;
            w.route = route;
            w.params = std::move(result);
            return false;
        }
        if (result.type() == IS_FALSE) w.refused = true;
        return true;
    });
    return w;
}

// The default table, built once per process (an immutable array: every
// router copies it on write, none changes it).
qon::KeptTable defaults_kept(1);

qon::Value default_routes() {
    if (const zval* kept = defaults_kept.find(qon::names::routes)) return qon::Value(kept);
    qon::Value map = qon::Value::array();
    add_assoc_stringl(map.z(), "controller", "\\w+", 3);
    add_assoc_stringl(map.z(), "action", "\\w+", 3);
    qon::Value row = qon::Value::array();
    add_next_index_stringl(row.z(), "*", 1);
    add_next_index_string(row.z(), "[/{controller}[/{action}[/{id}[/{param}]]]]");
    qon::append(row.arr_for_write(), map);
    qon::Value table = qon::Value::array();
    qon::append(table.arr_for_write(), row);
    if (const zval* kept = defaults_kept.keep(qon::names::routes, table.z())) return qon::Value(kept);
    return table;
}

qon::OwnMethod own_add_route, own_set_routes;

// The router's own properties, read and written through their slots.
// A route's method filter when none is given: any method.
zend_string* any_method = nullptr;
qon::DeclaredProp p_routes, p_route, p_silent, p_default_module, p_default_handler, p_default_action;
qon::routing::ResultProps p_result;

// A property's value (null while unset).
qon::Value router_prop(zend_object* obj, const qon::DeclaredProp& p) {
    zval* z = p.slot(obj);
    return z ? qon::Value(z) : qon::Value();
}

// addRoute's body: a new Qon\Mvc\Route under `name` in the table.
qon::Value add_route(zval* self, zend_string* name, zend_string* uri, const zval* regex, const zval* method) {
    qon::Value route;
    if (object_init_ex(route.z(), qon::ce::Mvc_Route) == FAILURE) throw qon::Thrown{};
    // The constructor of the class itself, with the arguments it is given.
    qon::Value map = regex ? qon::Value(regex) : qon::Value::array();
    qon::Value filter = method ? qon::Value(method) : qon::Value(any_method);
    qon::route::construct(route.obj(), uri, map.z(), filter.z());
    HashTable* routes = p_routes.array_for_write(Z_OBJ_P(self));
    Z_ADDREF_P(route.z());
    zend_symtable_update(routes, name, route.z());
    return route;
}

// $this->addRoute(name, pattern, regex, method) from setRoutes: the body
// while the router keeps the method and the arguments are what its
// parameters take as they are (a key and a pattern that are strings or
// integers, an array or null map); a call by name otherwise.
qon::Value call_add_route(zval* self, const qon::Value& name, const qon::Value& pattern, const qon::Value& regex,
                          const qon::Value& method) {
    bool plain = (name.is_string() || name.is_long()) && pattern.is_string() && (regex.is_array() || regex.is_null());
    if (!plain || !own_add_route.kept_by(self)) return qon::call(self, "addRoute", name, pattern, regex, method);
    qon::Value key = name.is_string() ? name : name.to_string();
    return add_route(self, key.str(), pattern.str(), regex.is_null() ? nullptr : regex.z(), method.z());
}

void set_routes(zval* self, const zval* rows) {
    qon::Value table = rows && zend_hash_num_elements(Z_ARRVAL_P(rows)) > 0 ? qon::Value(rows) : default_routes();
    qon::each(table.z(), [&](const qon::Value& name, const qon::Value& row) {
        qon::Value method = qon::routing::row_must(row, 0);
        qon::Value pattern = qon::routing::row_must(row, 1);
        qon::Value regex;
        if (!qon::routing::row_get(row, 2, regex)) regex = qon::Value::array();
        qon::Value route = call_add_route(self, name, qon::string_arg(pattern), regex, method);
        qon::Value defaults;
        if (qon::routing::row_get(row, 3, defaults) && defaults.is_array()) qon::call(route, "setDefaults", defaults);
        return true;
    });
}

}  // namespace

QON_GETTER(Qon_Mvc_Router, getRoutes, routes)
QON_GETTER(Qon_Mvc_Router, getMethod, method)
QON_GETTER(Qon_Mvc_Router, getModule, module)
QON_GETTER(Qon_Mvc_Router, getHandler, handler)
QON_GETTER(Qon_Mvc_Router, getAction, action)
QON_GETTER(Qon_Mvc_Router, getParams, params)
QON_GETTER(Qon_Mvc_Router, getSilent, silent)
QON_SETTER(Qon_Mvc_Router, setSilent, silent)
QON_GETTER(Qon_Mvc_Router, getDefaultModule, defaultModule)
QON_SETTER(Qon_Mvc_Router, setDefaultModule, defaultModule)
QON_GETTER(Qon_Mvc_Router, getDefaultHandler, defaultHandler)
QON_SETTER(Qon_Mvc_Router, setDefaultHandler, defaultHandler)
QON_GETTER(Qon_Mvc_Router, getDefaultAction, defaultAction)
QON_SETTER(Qon_Mvc_Router, setDefaultAction, defaultAction)

QON_METHOD(Qon_Mvc_Router, addRoute) {
    zend_string* name;
    zend_string* uri;
    zval* regex = nullptr;
    zval* method = nullptr;
    ZEND_PARSE_PARAMETERS_START(2, 4)
        QON_PARAM_STR(name)
        QON_PARAM_STR(uri)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY_OR_NULL(regex)
        Z_PARAM_ZVAL(method)
    ZEND_PARSE_PARAMETERS_END();
    add_route(ZEND_THIS, name, uri, regex, method).ret(return_value);
}

QON_METHOD(Qon_Mvc_Router, getRoute) {
    zend_string* name = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_STR_OR_NULL(name)
    ZEND_PARSE_PARAMETERS_END();
    zend_object* self = Z_OBJ_P(ZEND_THIS);
    qon::Value key = name ? qon::Value(name) : qon::prop(self, qon::names::route);
    qon::Value routes = qon::prop(self, qon::names::routes);
    if (!routes.is_array()) return;
    if (zval* found = qon::find(routes.arr(), key.z())) RETURN_COPY_DEREF(found);
}

QON_METHOD(Qon_Mvc_Router, getRouteName) {
    zval* route;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_OBJECT_OF_CLASS(route, qon::ce::Mvc_Route)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value routes = qon::prop(Z_OBJ_P(ZEND_THIS), qon::names::routes);
    qon::Value found(false);
    qon::each(routes.z(), [&](const qon::Value& name, const qon::Value& entry) {
        if (!qon::loose_equals(entry.z(), route)) return true;
        found = name;
        return false;
    });
    qon::check();
    std::move(found).ret(return_value);
}

QON_METHOD(Qon_Mvc_Router, cache) {
    zend_string* file = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_STR_OR_NULL(file)
    ZEND_PARSE_PARAMETERS_END();
    if (!file || ZSTR_LEN(file) == 0) RETURN_FALSE;
    if (std::memchr(ZSTR_VAL(file), '\0', ZSTR_LEN(file))) {
        zend_argument_value_error(1, "must not contain any null bytes");
        return;
    }
    // The table as var_export renders it, in a PHP source that returns it.
    qon::Value routes = qon::prop(Z_OBJ_P(ZEND_THIS), qon::names::routes);
    qon::Value source = qon::routing::cache_source(routes.z());
    std::string why = qon::routing::write_atomically(std::string(ZSTR_VAL(file), ZSTR_LEN(file)), source.sv());
    qon::check();
    // A cache that cannot be written is reported, and the routes in memory
    // keep serving: a warning and false, never success.
    if (!why.empty()) {
        zend_error(E_WARNING, "Unable to write the route cache %s: %s", ZSTR_VAL(file), why.c_str());
        qon::check();
        RETURN_FALSE;
    }
    RETURN_TRUE;
}

QON_METHOD(Qon_Mvc_Router, defaults) {
    zval* defaults;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ARRAY(defaults)
    ZEND_PARSE_PARAMETERS_END();
    qon::routing::set_defaults(Z_OBJ_P(ZEND_THIS), qon::Value(defaults), "controller");
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Mvc_Router, setRoutes) {
    zval* rows = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY_OR_NULL(rows)
    ZEND_PARSE_PARAMETERS_END();
    set_routes(ZEND_THIS, rows);
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Mvc_Router, handle) {
    zend_string* method = nullptr;
    zend_string* uri = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_STR_OR_NULL(method)
        Z_PARAM_STR_OR_NULL(uri)
    ZEND_PARSE_PARAMETERS_END();
    qon::router_handle(ZEND_THIS, method, uri, return_value);
}

namespace qon {

OwnMethod mvc_router_handle;

void router_handle(zval* self, zend_string* method, zend_string* uri, zval* return_value) {
    zend_object* obj = Z_OBJ_P(self);
    qon::Value request_method = as_string(method);
    qon::Value path = normalise(uri);
    qon::Value routes = router_prop(obj, p_routes);
    if (!routes.truthy()) {
        qon::call_own(self, own_set_routes, [&] { set_routes(self, nullptr); });
        routes = router_prop(obj, p_routes);
    }
    Walk w = walk(routes.z(), path, request_method);
    if (!w.taken) {
        if (!router_prop(obj, p_silent).truthy()) {
            if (w.refused) qon::fail("Request method not supported by that resource: %s", path);
            qon::fail("Unable to find a route to match the URI: %s", path);
        }
        qon::routing::silent_answer(w.refused ? 405 : 404).ret(return_value);
        return;
    }
    qon::Value params = w.params.is_array() ? std::move(w.params) : qon::Value::array();
    HashTable* rest = params.arr_for_write();
    // Route values named by the route win over the router's default names;
    // those entries then leave the parameters, each through the bucket
    // its look-up found (nothing changes the table in between).
    auto pick = [&](zend_string* key, const qon::DeclaredProp& fallback, zval*& at) {
        at = zend_hash_find(rest, key);
        return at ? qon::Value(at) : router_prop(obj, fallback);
    };
    zval *at_module, *at_handler, *at_action;
    qon::Value module = pick(qon::names::module, p_default_module, at_module);
    qon::Value handler = pick(qon::names::controller, p_default_handler, at_handler);
    qon::Value action = pick(qon::names::action, p_default_action, at_action);
    for (zval* at : {at_handler, at_action, at_module}) {
        if (at) zend_hash_del_bucket(rest, reinterpret_cast<Bucket*>(at));
    }
    p_route.set(obj, w.name.z());
    qon::routing::keep_result(obj, p_result, request_method, module, handler, action, params, return_value);
}

}  // namespace qon

QON_METHOD(Qon_Mvc_Router, match) {
    zend_string* uri = nullptr;
    zend_string* method = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_STR_OR_NULL(uri)
        Z_PARAM_STR_OR_NULL(method)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value routes = qon::prop(Z_OBJ_P(ZEND_THIS), qon::names::routes);
    Walk w = walk(routes.z(), normalise(uri), as_string(method));
    if (w.taken) {
        std::move(w.route).ret(return_value);
        return;
    }
    if (w.refused) RETURN_FALSE;
}

QON_METHOD(Qon_Mvc_Router, uri) {
    zval* params;
    zend_string* method = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        Z_PARAM_ARRAY(params)
        Z_PARAM_OPTIONAL
        QON_PARAM_STR(method)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value filter = method ? qon::Value(method) : qon::Value("*");
    qon::Value routes = qon::prop(Z_OBJ_P(ZEND_THIS), qon::names::routes);
    qon::Value found;
    qon::each(routes.z(), [&](const qon::Value&, const qon::Value& route) {
        qon::Value built = qon::call(route, "uri", params);
        if (built.type() == IS_FALSE || !qon::call(route, "checkMethod", filter).truthy()) return true;
        found = std::move(built);
        return false;
    });
    std::move(found).ret(return_value);
}

namespace qon {

QON_CLASS(Mvc_Router) {
    array_initialiser(ce::Mvc_Router, {"routes", "params"});
    mvc_router_handle.init(ce::Mvc_Router, "handle");
    own_add_route.init(ce::Mvc_Router, "addRoute");
    own_set_routes.init(ce::Mvc_Router, "setRoutes");
    p_routes.init(ce::Mvc_Router, names::routes);
    any_method = qon::intern("*");
    p_route.init(ce::Mvc_Router, names::route);
    p_silent.init(ce::Mvc_Router, names::silent);
    p_default_module.init(ce::Mvc_Router, names::defaultModule);
    p_default_handler.init(ce::Mvc_Router, names::defaultHandler);
    p_default_action.init(ce::Mvc_Router, names::defaultAction);
    p_result.init(ce::Mvc_Router);
}

}  // namespace qon
