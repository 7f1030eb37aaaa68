// Qon\Mvc\Dispatcher: the dispatcher of web requests.
//
// It keeps the loop of Qon\Dispatcher and adds controller naming (the
// defaults of `handlers` and `handlerSuffix`), action methods that may
// carry the request's HTTP method as a prefix (postSaveAction before
// saveAction), and a guard that reports a redirect loop once the loop has
// run: the response counts consecutive redirects across requests.
#include "support/qon.h"
#include "support/accessors.h"
#include "dispatcher.h"
#include "dispatcher_arginfo.h"

namespace {

constexpr zend_long redirect_code = 5;

qon::OwnMethod own_get_active_method, own_set_method, response_get_redirects, response_get_loops;

// The properties every request reads, reached by their slots: the
// dispatcher's own, and the response's redirect counter and limit.
qon::DeclaredProp p_method, p_action, p_action_suffix, p_active_handler, p_di, p_silent, p_redirects, p_loops;

qon::Value rd(zend_object* obj, const qon::DeclaredProp& p) { return qon::Value(p.slot(obj)); }

}  // namespace

namespace qon {

void mvc_dispatcher_set_method(const Value& dispatcher, const Value& method) {
    if (!dispatcher.is_object()) {
        call(dispatcher, own_set_method.name(), method);
        return;
    }
    // (the method kept: the object is a Qon\Mvc\Dispatcher)
    call_own(dispatcher.z(), own_set_method, [&] { p_method.set(dispatcher.obj(), method.z()); }, method);
}

}  // namespace qon

namespace {

// The lower-cased HTTP method, the action with an upper-case first letter
// and the action suffix, when `handler` has a method of that name.
bool prefixed_method(const qon::Value& handler, std::string_view m, std::string_view a, std::string_view s,
                     qon::Value& name) {
    zend_string* candidate = zend_string_alloc(m.size() + a.size() + s.size(), 0);
    char* out = ZSTR_VAL(candidate);
    for (char c : m) *out++ = zend_tolower_ascii(c);
    for (size_t i = 0; i < a.size(); ++i) *out++ = i == 0 ? zend_toupper_ascii(a[0]) : a[i];
    memcpy(out, s.data(), s.size());
    out[s.size()] = '\0';
    name = qon::Value::adopt_str(candidate);
    return qon::find_method_named(handler.z(), qon::sv(candidate)) != nullptr;
}

// The action method for the request's HTTP method: the prefixed name when
// the active handler has it; for HEAD without a head... method, the one GET
// would run (HEAD is GET without the body, which the web server drops);
// otherwise the base name (action and suffix).
qon::Value active_method(zval* self) {
    zend_object* obj = Z_OBJ_P(self);
    qon::Value method = qon::text(rd(obj, p_method));
    qon::Value action = qon::text(rd(obj, p_action));
    qon::Value suffix = qon::text(rd(obj, p_action_suffix));
    std::string_view m = method.sv(), a = action.sv(), s = suffix.sv();
    qon::Value handler = rd(obj, p_active_handler);
    qon::Value name;
    if (prefixed_method(handler, m, a, s, name)) return name;
    if (m.size() == 4 && zend_binary_strcasecmp(m.data(), m.size(), "head", 4) == 0 &&
        prefixed_method(handler, "get", a, s, name)) {
        return name;
    }
    return qon::Value::adopt_str(zend_string_concat2(a.data(), a.size(), s.data(), s.size()));
}

}  // namespace

QON_GETTER(Qon_Mvc_Dispatcher, getMethod, method)
QON_SETTER(Qon_Mvc_Dispatcher, setMethod, method)

QON_METHOD(Qon_Mvc_Dispatcher, getActiveMethod) {
    ZEND_PARSE_PARAMETERS_NONE();
    active_method(ZEND_THIS).ret(return_value);
}

QON_METHOD(Qon_Mvc_Dispatcher, dispatch) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::mvc_dispatch(ZEND_THIS, return_value);
}

namespace qon {

OwnMethod mvc_dispatcher_dispatch;

void mvc_dispatch(zval* self, zval* return_value) {
    Value result;
    dispatch_loop(self, result.z());
    check();
    Value di = rd(Z_OBJ_P(self), p_di);
    Value response = service(di.z(), names::response);
    // The response's own getters read the properties.
    Value redirects = call_own(response.z(), response_get_redirects, [&] { return rd(response.obj(), p_redirects); });
    Value loops = call_own(response.z(), response_get_loops, [&] { return rd(response.obj(), p_loops); });
    if (zend_compare(redirects.z(), loops.z()) <= 0) return std::move(result).ret(return_value);
    if (rd(Z_OBJ_P(self), p_silent).truthy()) return silent_answer(response, 310).ret(return_value);
    throw_exception(Value("This Webpage has a redirect loop"), redirect_code);
}

QON_CLASS(Mvc_Dispatcher, extends(ce::Dispatcher)) {
    own_get_active_method.init(ce::Mvc_Dispatcher, "getActiveMethod");
    own_set_method.init(ce::Mvc_Dispatcher, "setMethod");
    mvc_dispatcher_dispatch.init(ce::Mvc_Dispatcher, "dispatch");
    response_get_redirects.init(ce::Http_Response, "getRedirects");
    response_get_loops.init(ce::Http_Response, "getLoops");
    add_active_method(ActiveMethod{own_get_active_method, ::active_method});
    p_method.init(ce::Mvc_Dispatcher, names::method);
    p_action.init(ce::Mvc_Dispatcher, names::action);
    p_action_suffix.init(ce::Mvc_Dispatcher, names::actionSuffix);
    p_active_handler.init(ce::Mvc_Dispatcher, names::activeHandler);
    p_di.init(ce::Mvc_Dispatcher, names::di);
    p_silent.init(ce::Mvc_Dispatcher, names::silent);
    p_redirects.init(ce::Http_Response, names::redirects);
    p_loops.init(ce::Http_Response, names::loops);
}

}  // namespace qon
