// Qon\Mvc\Route\DataGenerator\GroupCount: combines about ten variable
// routes into one expression.
//
// The routes of a chunk are alternatives of one branch-reset group, so the
// groups of every alternative are numbered from 1; each alternative is
// padded with empty groups until it has more groups than the one before.
// The number of entries a match fills then tells which route matched, and
// the route map holds each route under that number.  The expression is
// used as it is: a route's text other than ASCII matches the same bytes in
// the URI as its static form would.
#include <algorithm>
#include <string>

#include "support/qon.h"
#include "mvc/route/fast.h"
#include "groupcount_arginfo.h"

namespace qon::fast {

OwnMethod own_approx_chunk_size, own_process_chunk;

Value process_chunk(const zval* chunk) {
    std::string regex = "~^(?|";
    Value route_map = Value::array();
    zend_long groups = 0;
    bool first = true;
    each(chunk, [&](const Value& expression, const Value& route) {
        Value variables, handler;
        if (route.is_object()) {
            variables = prop(route.obj(), names::variables);
            handler = prop(route.obj(), names::handler);
        } else {
            zend_error(E_WARNING, "Attempt to read property \"variables\" on %s", zend_zval_type_name(route.z()));
            check();
        }
        zend_long count = count_of(variables.z());
        groups = std::max(groups, count);
        if (!first) regex.push_back('|');
        first = false;
        Value text = expression.is_string() ? expression : expression.to_string();
        regex.append(text.sv());
        for (zend_long i = count; i < groups; i++) regex.append("()");
        Value leaf = Value::array(2);
        append(leaf.arr(), handler);
        append(leaf.arr(), variables);
        zval copy;
        ZVAL_COPY_VALUE(&copy, leaf.z());
        ZVAL_NULL(leaf.z());
        zend_hash_index_update(route_map.arr(), static_cast<zend_ulong>(groups + 1), &copy);
        groups++;
        return true;
    });
    regex.append(")$~");
    Value out = Value::array(2);
    zval z;
    ZVAL_STRINGL(&z, regex.data(), regex.size());
    zend_hash_add_new(out.arr(), names::regex, &z);
    ZVAL_COPY(&z, route_map.z());
    zend_hash_add_new(out.arr(), names::routeMap, &z);
    return out;
}

}  // namespace qon::fast

QON_METHOD(Qon_Mvc_Route_DataGenerator_GroupCount, getApproxChunkSize) {
    if (zend_parse_parameters_none() == FAILURE) return;
    RETURN_LONG(10);
}

QON_METHOD(Qon_Mvc_Route_DataGenerator_GroupCount, processChunk) {
    zval* chunk;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(chunk)
    ZEND_PARSE_PARAMETERS_END();
    qon::fast::process_chunk(chunk).ret(return_value);
}

namespace qon {

QON_CLASS(Mvc_Route_DataGenerator_GroupCount, extends(ce::Mvc_Route_DataGenerator_Regex)) {
    fast::own_approx_chunk_size.init(ce::Mvc_Route_DataGenerator_GroupCount, "getApproxChunkSize");
    fast::own_process_chunk.init(ce::Mvc_Route_DataGenerator_GroupCount, "processChunk");
}

}  // namespace qon
