// Qon\Mvc\View\Engine: the base of the view engines.
//
// An engine keeps the view that owns it, a container and its options; view
// files run with the engine as $this and reach the view through it
// (getContent, load, partial) and container services as its properties
// (through Qon\Di\Access).  The calls on the view go by name, so a view
// subclass decides what they do.
#include "support/qon.h"
#include "mvc/view.h"
#include "engine_arginfo.h"

namespace {
qon::DeclaredProp p_view, p_di, p_options;
qon::Value read(const qon::DeclaredProp& p, zend_object* obj) { return qon::Value(p.slot(obj)); }
}  // namespace

QON_METHOD(Qon_Mvc_View_Engine, setOptions) {
    zval* options;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(options)
    ZEND_PARSE_PARAMETERS_END();
    qon::set_prop(Z_OBJ_P(ZEND_THIS), qon::names::options, options);
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Mvc_View_Engine, __construct) {
    zval* view;
    zval* di = nullptr;
    zval* options = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 3)
        Z_PARAM_OBJECT_OF_CLASS(view, qon::ce::Mvc_View_ViewInterface)
        Z_PARAM_OPTIONAL
        Z_PARAM_OBJECT_OF_CLASS_OR_NULL(di, qon::ce::Di)
        Z_PARAM_ARRAY(options)
    ZEND_PARSE_PARAMETERS_END();
    zend_object* self = Z_OBJ_P(ZEND_THIS);
    p_view.set(self, view);
    zval null_value, no_options;
    ZVAL_NULL(&null_value);
    // (no options: the engine's shared empty array, as the literal [] default)
    ZVAL_EMPTY_ARRAY(&no_options);
    p_di.set(self, di ? di : &null_value);
    p_options.set(self, options ? options : &no_options);
}

QON_METHOD(Qon_Mvc_View_Engine, getContent) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::view_get_content(read(p_view, Z_OBJ_P(ZEND_THIS))).ret(return_value);
}

namespace {

qon::Value data_or_empty(zval* data) { return data ? qon::Value(data) : qon::Value::array(); }

}  // namespace

QON_METHOD(Qon_Mvc_View_Engine, load) {
    zend_string* path;
    zval* data = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        QON_PARAM_STR(path)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY(data)
    ZEND_PARSE_PARAMETERS_END();
    qon::view_load(read(p_view, Z_OBJ_P(ZEND_THIS)), path, data_or_empty(data)).ret(return_value);
}

QON_METHOD(Qon_Mvc_View_Engine, partial) {
    zend_string* path;
    zval* data = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        QON_PARAM_STR(path)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY(data)
    ZEND_PARSE_PARAMETERS_END();
    qon::view_partial(read(p_view, Z_OBJ_P(ZEND_THIS)), path, data_or_empty(data)).ret(return_value);
}

namespace qon {

QON_CLASS(Mvc_View_Engine, extends(ce::Di_Access), ce::Mvc_View_Engine_EngineInterface) {
    p_view.init(ce::Mvc_View_Engine, names::view);
    p_di.init(ce::Mvc_View_Engine, names::di);
    p_options.init(ce::Mvc_View_Engine, names::options);
}

}  // namespace qon
