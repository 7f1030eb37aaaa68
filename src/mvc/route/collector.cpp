// Qon\Mvc\Route\Collector: the entry point of the fast router's route
// table.  Each route definition is parsed into its variants by the route
// parser, and every variant goes, once per HTTP method, to the data
// generator; the collector keeps nothing of its own.
#include "support/qon.h"
#include "mvc/route/fast.h"
#include "collector_arginfo.h"

namespace {

// Handles to the two properties that hold the collector's parts. The class setup at the end binds
// them to the class, which has to happen before a method reads through them.
qon::DeclaredProp prop_parser, prop_generator;

// Reads a part from its slot at the time of the call, and gives an empty Value instead of a null
// pointer when there is no slot.
qon::Value part(zend_object* self, const qon::DeclaredProp& p) {
    zval* slot = p.slot(self);
    return slot ? qon::Value(slot) : qon::Value();
}

}  // namespace

namespace qon::fast {

OwnMethod own_collector_add_route, own_collector_get_data;

// Parses the pattern once, then hands every variant to the generator for the first method before
// going on to the next. Two methods and a pattern with two variants thus make four generator
// calls, all with the same handler.
void collector_add_route(const zval* self, const zval* http_method, zend_string* route, const zval* handler) {
    zend_object* obj = Z_OBJ_P(self);
    // The pattern as the call's argument, borrowed: the caller holds it.
    zval pattern_z;
    // ZVAL_STR adds no reference, so pattern_z must not be destroyed here and must not outlive
    // this call.
    ZVAL_STR(&pattern_z, route);
    const zval* pattern = &pattern_z;
    Value parser = part(obj, prop_parser);
    Value variants = call_part(parser.z(), own_parse, [&] { return parse(pattern); }, pattern);
    Value methods(http_method);
    Value generator = part(obj, prop_generator);
    auto add_variants = [&](const Value& method) {
        if (variants.is_array() && (GC_FLAGS(variants.arr()) & GC_IMMUTABLE)) {
            // A parse kept for the process: nothing can change it, so its
            // variants go as they are.
            zval* variant;
            ZEND_HASH_FOREACH_VAL(variants.arr(), variant) {
                call_part(generator.z(), own_generator_add_route,
                          [&] { generator_add_route(generator.z(), method.z(), variant, handler); }, method, variant,
                          handler);
            }
            ZEND_HASH_FOREACH_END();
            return;
        }
        // A result without the immutable flag, or one that is no array, takes this path, where
        // each variant is held as a Value while the generator runs.
        each(variants.z(), [&](const Value&, const Value& variant) {
            call_part(generator.z(), own_generator_add_route,
                      [&] { generator_add_route(generator.z(), method.z(), variant.z(), handler); }, method, variant,
                      handler);
            return true;
        });
    };
    // One method stands for the list of it.
    if (methods.is_string()) {
        add_variants(methods);
        return;
    }
    // Methods are passed on as given: this function neither changes their case nor drops
    // duplicates.
    each(methods.z(), [&](const Value&, const Value& method) {
        add_variants(method);
        return true;
    });
}

// Asks the current generator again on every call; no result is cached here.
Value collector_get_data(const zval* self) {
    Value generator = part(Z_OBJ_P(self), prop_generator);
    return call_part(generator.z(), own_generator_get_data, [&] { return generator_get_data(generator.z()); });
}

}  // namespace qon::fast

// The parser is looked up on each addRoute, so a new one affects later routes only; variants
// already handed to the generator stay as they were parsed.
QON_METHOD(Qon_Mvc_Route_Collector, setRouteParser) {
    zval* value;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(value)
    ZEND_PARSE_PARAMETERS_END();
    qon::set_prop(Z_OBJ_P(ZEND_THIS), qon::names::routeParser, value);
    qon::return_this(ZEND_THIS, return_value);
}

// Routes added earlier stay with the previous generator. As getData asks only the current one, a
// replacement belongs before the first addRoute.
QON_METHOD(Qon_Mvc_Route_Collector, setDataGenerator) {
    zval* value;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(value)
    ZEND_PARSE_PARAMETERS_END();
    qon::set_prop(Z_OBJ_P(ZEND_THIS), qon::names::dataGenerator, value);
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Mvc_Route_Collector, __construct) {
    zval* parser = nullptr;
    zval* generator = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_OBJECT_OF_CLASS_OR_NULL(parser, qon::ce::Mvc_Route_Parser_ParserInterface)
        Z_PARAM_OBJECT_OF_CLASS_OR_NULL(generator, qon::ce::Mvc_Route_DataGenerator_DataGeneratorInterface)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value p(parser), g(generator);
    // Only a part that was not passed gets its default. object_init_ex creates the object without
    // running a PHP constructor, and a failure returns before either property is set.
    if (!parser && object_init_ex(p.z(), qon::ce::Mvc_Route_Parser_Std) == FAILURE) return;
    if (!generator && object_init_ex(g.z(), qon::ce::Mvc_Route_DataGenerator_GroupCount) == FAILURE) return;
    zend_object* self = Z_OBJ_P(ZEND_THIS);
    qon::set_prop(self, qon::names::routeParser, p);
    qon::set_prop(self, qon::names::dataGenerator, g);
}

QON_METHOD(Qon_Mvc_Route_Collector, addRoute) {
    zval* method;
    zend_string* route;
    zval* handler = nullptr;
    ZEND_PARSE_PARAMETERS_START(2, 3)
        Z_PARAM_ZVAL(method)
        QON_PARAM_STR(route)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(handler)
    ZEND_PARSE_PARAMETERS_END();
    // An omitted handler becomes a null value, so collector_add_route gets a valid pointer to pass
    // on.
    qon::Value none;
    qon::fast::collector_add_route(ZEND_THIS, method, route, handler ? handler : none.z());
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Mvc_Route_Collector, getData) {
    if (zend_parse_parameters_none() == FAILURE) return;
    qon::fast::collector_get_data(ZEND_THIS).ret(return_value);
}

namespace qon {

QON_CLASS(Mvc_Route_Collector) {
    zend_class_entry* ce = ce::Mvc_Route_Collector;
    prop_parser.init(ce, names::routeParser);
    prop_generator.init(ce, names::dataGenerator);
    fast::own_collector_add_route.init(ce, "addRoute");
    fast::own_collector_get_data.init(ce, "getData");
}

}  // namespace qon
