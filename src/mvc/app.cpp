// Qon\Mvc\App: the front controller of a web request.
//
// handle() routes the method and URI through the "router" service, hands
// the route result and the module table to the "dispatcher" service, runs
// the dispatch loop, renders the handler's view into the "response"
// service when nothing else produced a body, applies the application hooks
// and sends the response.
#include "support/qon.h"
#include "support/accessors.h"
#include "dispatcher.h"
#include "di.h"
#include "http/request.h"
#include "http/response.h"
#include "router.h"
#include "mvc/view.h"
#include "app_arginfo.h"

extern "C" {
#include "SAPI.h"
}

namespace {

// The response's getBody, send and setBody: run directly while the
// object's class keeps the framework's own.
qon::OwnMethod own_response_get_body, own_response_send, own_response_set_body;

// The application's container, module table and auto-render flag, and the
// response's body.
qon::DeclaredProp p_di, p_modules, p_auto_render, p_response_body;

bool is_response(const qon::Value& v) { return v.instance_of(qon::ce::Http_Response_ResponseInterface); }

// The hooks the road applies, interned at start-up.
zend_string* hook_after_router = nullptr;
zend_string* hook_after_dispatch = nullptr;
zend_string* hook_after_handle = nullptr;
// The key under which the application puts itself in its container.
zend_string* app_name = nullptr;

void apply_hook(const qon::Value& di, zend_string* name, const qon::Value& value) {
    qon::di_call_apply_hook_with(di.z(), name, value);
}

// The handler's `view` property as PHP code reading $handler->view would
// see it from inside the handler (declared at any visibility, or served by
// __get); an object with neither gives null without a notice.
qon::Value view_of(const qon::Value& handler) {
    if (!handler.is_object()) {
        zend_error(E_NOTICE, "Trying to get property '%s' of non-object", "view");
        qon::check();
        return qon::Value();
    }
    zend_object* obj = handler.obj();
    if (!obj->ce->__get && !qon::has_prop(obj, qon::names::view)) return qon::Value();
    zval rv;
    ZVAL_UNDEF(&rv);
    zval* read = zend_read_property_ex(obj->ce, obj, qon::names::view, 1, &rv);
    qon::Value view(read);
    if (read == &rv) zval_ptr_dtor(&rv);
    qon::check();
    return view;
}

// $response->setBody(body): the response's own setter while its class keeps it.
void set_body(const qon::Value& response, const qon::Value& body) {
    if (!response.is_object()) {
        qon::call(response, "setBody", body);
        return;
    }
    qon::call_own(response.z(), own_response_set_body,
                  [&] { qon::set_prop(response.obj(), qon::names::body, body.z()); }, body);
}

// Fills the response body from the view: the view's content, rendered
// first when it has none, inside the layout named by the main view.  Each
// step is the view's method, by name unless its class keeps the framework's.
void render(const qon::Value& view, const qon::Value& dispatcher, const qon::Value& response) {
    if (qon::view_get_content(view).is_null()) {
        if (!qon::view_get_file(view).truthy()) {
            qon::view_set_silent(view, qon::Value(true));
            auto& a = qon::dispatcher_accessors;
            qon::Value handler = qon::text(qon::dispatcher_get(dispatcher, a.get_handler, qon::names::handler));
            qon::Value action = qon::text(qon::dispatcher_get(dispatcher, a.get_action, qon::names::action));
            qon::Value file = qon::Value::adopt_str(zend_string_concat3(
                Z_STRVAL_P(handler.z()), Z_STRLEN_P(handler.z()), "/", 1, Z_STRVAL_P(action.z()), Z_STRLEN_P(action.z())));
            qon::view_set_file(view, file);
        }
        if (!qon::view_count(view).truthy()) {
            qon::view_merge(view, qon::dispatcher_get(dispatcher, qon::dispatcher_accessors.get_params, qon::names::params));
        }
        qon::view_set_content(view, qon::view_render(view));
    }
    qon::Value main = qon::view_get_main_view(view);
    if (!main.truthy()) {
        set_body(response, qon::view_get_content(view));
    } else {
        set_body(response, qon::view_layout(view, main));
    }
}

}  // namespace

QON_GETTER(Qon_Mvc_App, getAutoRender, autoRender)
QON_SETTER(Qon_Mvc_App, setAutoRender, autoRender)
QON_GETTER(Qon_Mvc_App, getModules, modules)
QON_SETTER(Qon_Mvc_App, setModules, modules)

QON_METHOD(Qon_Mvc_App, __construct) {
    zval* di = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_OBJECT_OF_CLASS_OR_NULL(di, qon::ce::Di)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value container(di);
    p_di.set(Z_OBJ_P(ZEND_THIS), container.z());
    qon::Value app(ZEND_THIS);
    qon::di_call_set(container.z(), app_name, app.z());
}

QON_METHOD(Qon_Mvc_App, handle) {
    zval* method_arg = nullptr;
    zval* uri_arg = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(method_arg)
        Z_PARAM_ZVAL(uri_arg)
    ZEND_PARSE_PARAMETERS_END();
    zend_object* self = Z_OBJ_P(ZEND_THIS);
    qon::Value method(method_arg), uri(uri_arg);
    qon::Value di(p_di.slot(self));

    qon::Value request = qon::service(di.z(), qon::names::request);
    if (method.is_null()) method = qon::request_get_method(request.z());
    if (uri.is_null()) uri = qon::request_get(request.z(), qon::names::_url);
    if (!method.truthy() && sapi_module.name && strcmp(sapi_module.name, "cli") == 0) {
        method = qon::Value("GET");
        qon::Superglobal server("_SERVER");
        qon::Value argv = qon::must_get(server.read(), "argv");
        if (!uri.truthy() && argv.is_array()) {
            if (zval* first = zend_hash_index_find(argv.arr(), 1)) uri = qon::Value(first);
        }
    }

    qon::Value router = qon::service(di.z(), qon::names::router);
    // The own handle takes ?string arguments; other values go by name, for
    // the engine's conversion (or TypeError).
    auto text_or_null = [](const qon::Value& v) { return v.is_null() || v.is_string(); };
    qon::Value result = text_or_null(method) && text_or_null(uri)
        ? qon::call_own(
              router.z(), qon::mvc_router_handle,
              [&] {
                  qon::Value route;
                  qon::router_handle(router.z(), method.is_null() ? nullptr : method.str(),
                                     uri.is_null() ? nullptr : uri.str(), route.z());
                  return route;
              },
              method, uri)
        : qon::call(router, "handle", method, uri);
    qon::Value dispatcher = qon::service(di.z(), qon::names::dispatcher);
    apply_hook(di, hook_after_router, result);

    qon::Value response;
    if (is_response(result)) {
        response = result;
    } else {
        HashTable* route = result.is_array() ? result.arr() : nullptr;
        auto route_value = [&](zend_string* name) {
            zval key;
            ZVAL_INTERNED_STR(&key, name);
            if (route) return qon::must_get(route, &key);
            qon::undefined_index(&key);
            return qon::Value();
        };
        auto& a = qon::dispatcher_accessors;
        qon::dispatcher_set(dispatcher, a.set_modules, qon::names::modules, qon::Value(p_modules.slot(self)));
        qon::mvc_dispatcher_set_method(dispatcher, method);
        qon::dispatcher_set(dispatcher, a.set_module, qon::names::module, route_value(qon::names::module));
        qon::dispatcher_set(dispatcher, a.set_handler, qon::names::handler, route_value(qon::names::handler));
        qon::dispatcher_set(dispatcher, a.set_action, qon::names::action, route_value(qon::names::action));
        qon::dispatcher_set(dispatcher, a.set_params, qon::names::params, route_value(qon::names::params));

        result = qon::call_own(dispatcher.z(), qon::mvc_dispatcher_dispatch, [&] {
            qon::Value dispatched;
            qon::mvc_dispatch(dispatcher.z(), dispatched.z());
            return dispatched;
        });
        qon::Value returned = qon::dispatcher_get(dispatcher, a.get_returned_value, qon::names::returnedValue);
        if (is_response(returned)) result = returned;
        apply_hook(di, hook_after_dispatch, result);

        if (is_response(result)) {
            response = result;
        } else {
            response = qon::service(di.z(), qon::names::response);
            qon::Value view = view_of(result);
            // A before() that ended the route (an access check refusing the
            // page) leaves the response as it made it: the action's view is
            // not shown.
            bool ended = dispatcher.instance_of(qon::ce::Dispatcher) &&
                         qon::prop(dispatcher.obj(), qon::names::endedByBefore).truthy();
            if (!ended && qon::Value(p_auto_render.slot(self)).truthy() &&
                qon::call_own(response.z(), own_response_get_body, [&] { return qon::Value(p_response_body.slot(response.obj())); }).is_null()) {
                render(view, dispatcher, response);
            }
        }
    }
    apply_hook(di, hook_after_handle, response);
    qon::call_own(response.z(), own_response_send, [&] {
        qon::Value sent;
        qon::response_send(response.z(), sent.z());
        return sent;
    }).ret(return_value);
}

QON_METHOD(Qon_Mvc_App, addModule) {
    zend_string* name;
    zval* options;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        QON_PARAM_STR(name)
        Z_PARAM_ARRAY(options)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value held(options);
    qon::store(qon::prop_array_for_write(Z_OBJ_P(ZEND_THIS), qon::names::modules), qon::sv(name), held);
    qon::return_this(ZEND_THIS, return_value);
}

namespace qon {

QON_CLASS(Mvc_App, extends(ce::Di_Access)) {
    hook_after_router = intern("app.after.router.handle");
    hook_after_dispatch = intern("app.after.dispatcher.dispatch");
    hook_after_handle = intern("app.after.handle");
    app_name = intern("app");
    own_response_get_body.init(ce::Http_Response, "getBody");
    own_response_send.init(ce::Http_Response, "send");
    own_response_set_body.init(ce::Http_Response, "setBody");
    p_di.init(ce::Mvc_App, names::di);
    p_modules.init(ce::Mvc_App, names::modules);
    p_auto_render.init(ce::Mvc_App, names::autoRender);
    p_response_body.init(ce::Http_Response, names::body);
}

}  // namespace qon
