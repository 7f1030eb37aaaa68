// Qon\Mvc\FastRoute: one variable route of the fast router's data generator,
// kept under its method and route expression so that a static route added
// later can be checked against it.
#include "support/qon.h"
#include "mvc/route/fast.h"
#include "fastroute_arginfo.h"

extern "C" {
#include "ext/pcre/php_pcre.h"
}

namespace qon::fast {

OwnMethod own_route_matches;

namespace {
DeclaredProp prop_regex, prop_http_method, prop_handler, prop_variables;
}

Value new_route(const zval* http_method, const zval* handler, const zval* regex, const zval* variables) {
    Value route;
    zend_class_entry* ce = ce::Mvc_FastRoute;
    if (!ce->create_object && (ce->ce_flags & ZEND_ACC_CONSTANTS_UPDATED)) {
        // What object_init_ex does for the class, without its checks.
        zend_object* made = zend_objects_new(ce);
        object_properties_init(made, ce);
        ZVAL_OBJ(route.z(), made);
    } else if (object_init_ex(route.z(), ce) == FAILURE) {
        throw Thrown{};
    }
    ZVAL_DEREF(http_method);
    ZVAL_DEREF(regex);
    ZVAL_DEREF(variables);
    if (Z_TYPE_P(http_method) != IS_STRING || Z_TYPE_P(regex) != IS_STRING || Z_TYPE_P(variables) != IS_ARRAY) {
        // Other types meet the constructor's own parameter checks.
        call_constructor(ce::Mvc_FastRoute, route.z(), Value(http_method), Value(handler), Value(regex),
                         Value(variables));
        return route;
    }
    // The constructor's body on a fresh object of the class itself: its
    // untyped slots hold their null defaults, which need no release.
    zend_object* obj = route.obj();
    auto put = [&](const DeclaredProp& p, const zval* value) {
        zval* slot = OBJ_PROP(obj, p.offset);
        ZEND_ASSERT(Z_TYPE_P(slot) == IS_NULL);
        ZVAL_COPY_DEREF(slot, const_cast<zval*>(value));
    };
    put(prop_http_method, http_method);
    put(prop_handler, handler);
    put(prop_regex, regex);
    put(prop_variables, variables);
    return route;
}

// The whole of `str` against "~^" regex "$~": no modifiers, so "$" also
// matches before one final newline.  An expression that does not compile
// gives false, with PCRE's own warning.
bool route_matches(zend_object* route, zend_string* str) {
    zval* slot = prop_regex.slot(route);
    Value regex = slot ? Value(slot) : Value();
    if (!regex.is_string()) regex = regex.to_string();
    check();
    smart_str pattern = {nullptr, 0};
    smart_str_appendl(&pattern, "~^", 2);
    smart_str_append(&pattern, regex.str());
    smart_str_appendl(&pattern, "$~", 2);
    smart_str_0(&pattern);
    Value text = Value::adopt_str(smart_str_extract(&pattern));
    pcre_cache_entry* pce = pcre_get_compiled_regex_cache(text.str());
    check();
    if (!pce) return false;
    pcre2_code* re = php_pcre_pce_re(pce);
    pcre2_match_data* md = php_pcre_create_match_data(0, re);
    if (!md) return false;
    int rc = pcre2_match(re, reinterpret_cast<PCRE2_SPTR>(ZSTR_VAL(str)), ZSTR_LEN(str), 0, 0, md, php_pcre_mctx());
    php_pcre_free_match_data(md);
    return rc >= 0;
}

}  // namespace qon::fast

QON_METHOD(Qon_Mvc_FastRoute, __construct) {
    zend_string* method;
    zval* handler;
    zend_string* regex;
    zval* variables;
    ZEND_PARSE_PARAMETERS_START(4, 4)
        QON_PARAM_STR(method)
        Z_PARAM_ZVAL(handler)
        QON_PARAM_STR(regex)
        Z_PARAM_ARRAY(variables)
    ZEND_PARSE_PARAMETERS_END();
    zend_object* self = Z_OBJ_P(ZEND_THIS);
    qon::set_prop(self, qon::names::httpMethod, qon::Value(method));
    qon::set_prop(self, qon::names::handler, handler);
    qon::set_prop(self, qon::names::regex, qon::Value(regex));
    qon::set_prop(self, qon::names::variables, variables);
}

QON_METHOD(Qon_Mvc_FastRoute, matches) {
    zend_string* str;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(str)
    ZEND_PARSE_PARAMETERS_END();
    RETURN_BOOL(qon::fast::route_matches(Z_OBJ_P(ZEND_THIS), str));
}

namespace qon {

QON_CLASS(Mvc_FastRoute) {
    fast::prop_regex.init(ce::Mvc_FastRoute, names::regex);
    fast::prop_http_method.init(ce::Mvc_FastRoute, names::httpMethod);
    fast::prop_handler.init(ce::Mvc_FastRoute, names::handler);
    fast::prop_variables.init(ce::Mvc_FastRoute, names::variables);
    fast::own_route_matches.init(ce::Mvc_FastRoute, "matches");
}

}  // namespace qon
