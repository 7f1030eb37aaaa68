// Qon\Cli\Console: the console application.
//
// handle() hands the argument vector to the "router" service, copies the
// route result and the module table into the "dispatcher" service and runs
// its dispatch loop, which builds the task and calls its action.  color()
// and its four shortcuts wrap text in SGR escape sequences while the ini
// setting qon.cli_colors is on.
#include "support/qon.h"
#include "support/accessors.h"
#include "support/globals.h"
#include "dispatcher.h"
#include "console_arginfo.h"

extern "C" {
#include "zend_smart_str.h"
}

namespace {

// One element of the route result: an array by key (a missing key is the
// engine's notice and null), an ArrayAccess object through offsetGet, and
// anything else a notice and null.
qon::Value route_value(const qon::Value& route, const char* key) {
    if (route.is_array()) return qon::must_get(route.arr(), key);
    if (route.instance_of(zend_ce_arrayaccess)) return qon::call(route, "offsetGet", qon::Value(key));
    const char* file = zend_get_executed_filename();
    zend_error(E_NOTICE, "Cannot use a scalar value as an array in %s on line %u", file ? file : "[no active file]",
               zend_get_executed_lineno());
    qon::check();
    return qon::Value();
}

void append_long(smart_str& out, zend_long n) { smart_str_append_long(&out, n); }

}  // namespace

QON_GETTER(Qon_Cli_Console, getModules, modules)
QON_SETTER(Qon_Cli_Console, setModules, modules)

QON_METHOD(Qon_Cli_Console, __construct) {
    zval* di = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_OBJECT_OF_CLASS_OR_NULL(di, qon::ce::Di)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value container(di);
    qon::set_prop(Z_OBJ_P(ZEND_THIS), qon::names::di, container);
    qon::call(container, "set", qon::Value("console"), qon::Value(ZEND_THIS));
}

QON_METHOD(Qon_Cli_Console, addModule) {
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

QON_METHOD(Qon_Cli_Console, handle) {
    zval* arguments = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(arguments)
    ZEND_PARSE_PARAMETERS_END();
    zend_object* self = Z_OBJ_P(ZEND_THIS);
    qon::Value args(arguments);
    qon::Value di = qon::prop(self, qon::names::di);

    qon::Value router = qon::service(di.z(), qon::names::router);
    qon::Value route = qon::call(router, "handle", args);
    qon::Value dispatcher = qon::service(di.z(), qon::names::dispatcher);

    auto& a = qon::dispatcher_accessors;
    qon::dispatcher_set(dispatcher, a.set_modules, qon::names::modules, qon::prop(self, qon::names::modules));
    qon::dispatcher_set(dispatcher, a.set_module, qon::names::module, route_value(route, "module"));
    qon::dispatcher_set(dispatcher, a.set_handler, qon::names::handler, route_value(route, "handler"));
    qon::dispatcher_set(dispatcher, a.set_action, qon::names::action, route_value(route, "action"));
    qon::dispatcher_set(dispatcher, a.set_params, qon::names::params, route_value(route, "params"));
    qon::call(dispatcher, "dispatch").ret(return_value);
}

QON_METHOD(Qon_Cli_Console, color) {
    zend_string* text;
    zend_long color = 0, decoration = 0, bg_color = 0;
    bool color_null = true, bg_null = true;
    ZEND_PARSE_PARAMETERS_START(1, 4)
        QON_PARAM_STR(text)
        Z_PARAM_OPTIONAL
        Z_PARAM_LONG_OR_NULL(color, color_null)
        QON_PARAM_LONG(decoration)
        Z_PARAM_LONG_OR_NULL(bg_color, bg_null)
    ZEND_PARSE_PARAMETERS_END();
    if (color_null) color = 0;
    if (bg_null) bg_color = 0;
    if (!QON_G(cli_colors)) RETURN_STR_COPY(text);

    smart_str out = {};
    smart_str_appendl(&out, "\033[", 2);
    append_long(out, decoration);
    if (color != 0) {
        smart_str_appendc(&out, ';');
        append_long(out, color);
    }
    smart_str_appendc(&out, 'm');
    if (bg_color != 0) {
        smart_str_appendl(&out, "\033[", 2);
        append_long(out, bg_color);
        smart_str_appendc(&out, 'm');
    }
    smart_str_append(&out, text);
    smart_str_appendl(&out, "\033[0m", 4);
    smart_str_0(&out);
    RETURN_NEW_STR(out.s);
}

namespace {

// The shortcuts call color() by name, so a subclass's color() serves them.
void shortcut(zend_execute_data* execute_data, zval* return_value, zend_long color) {
    zend_string* text;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(text)
    ZEND_PARSE_PARAMETERS_END();
    qon::call(ZEND_THIS, "color", qon::Value(text), qon::Value(color)).ret(return_value);
}

}  // namespace

QON_METHOD(Qon_Cli_Console, info) { shortcut(execute_data, return_value, 36); }
QON_METHOD(Qon_Cli_Console, success) { shortcut(execute_data, return_value, 32); }
QON_METHOD(Qon_Cli_Console, warning) { shortcut(execute_data, return_value, 33); }
QON_METHOD(Qon_Cli_Console, error) { shortcut(execute_data, return_value, 31); }

namespace qon {

QON_CLASS(Cli_Console, extends(ce::Di_Access)) {}

}  // namespace qon
