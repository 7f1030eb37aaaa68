// Qon\Mvc\Route\Dispatcher\GroupCount: matches variable routes in the data
// of the group-count data generator.
//
// Each chunk of a method is one combined expression; the first chunk that
// matches decides, and the number of entries its match fills (the whole
// match and the groups up to the last one set) is the key of the route in
// the chunk's route map.  The expressions go through PHP's PCRE cache by
// their text, and the match is read straight from PCRE's offsets: no match
// array is built.
#include <vector>

#include "support/qon.h"
#include "support/accessors.h"
#include "mvc/route/fast.h"
#include "groupcount_arginfo.h"

extern "C" {
#include "ext/pcre/php_pcre.h"
}

namespace {

// The offsets of one match: 2 per entry, `entries` entries.
struct Match {
    std::vector<PCRE2_SIZE> offsets;
    int entries = 0;
};

bool utf_error(int rc) { return (rc <= PCRE2_ERROR_UTF8_ERR1 && rc >= PCRE2_ERROR_UTF8_ERR21) || rc == PCRE2_ERROR_BADUTFOFFSET; }

// Runs one chunk's expression.  A value that is no string, or a pattern that
// does not compile (PCRE warns), counts as no match, and so does a URI that
// is not valid UTF-8 for a pattern in UTF-8 mode.  A failure of the match
// itself (backtracking or stack limits) is reported: taken as no match, it
// would hand the request to a route of a later chunk.
bool run(const zval* regex, zend_string* uri, Match& m) {
    ZVAL_DEREF(regex);
    if (Z_TYPE_P(regex) != IS_STRING) {
        zend_error(E_WARNING, "preg_match(): Argument #1 ($pattern) must be of type string, %s given",
                   zend_zval_type_name(regex));
        qon::check();
        return false;
    }
    pcre_cache_entry* pce = pcre_get_compiled_regex_cache(Z_STR_P(regex));
    qon::check();
    if (!pce) return false;
    pcre2_code* re = php_pcre_pce_re(pce);
    pcre2_match_data* md = php_pcre_create_match_data(0, re);
    if (!md) throw std::bad_alloc();
    int rc = pcre2_match(re, reinterpret_cast<PCRE2_SPTR>(ZSTR_VAL(uri)), ZSTR_LEN(uri), 0, 0, md, php_pcre_mctx());
    if (rc == 0) rc = static_cast<int>(pcre2_get_ovector_count(md));
    if (rc > 0) {
        PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(md);
        m.offsets.assign(ovector, ovector + 2 * rc);
        m.entries = rc;
    }
    php_pcre_free_match_data(md);
    if (rc > 0) return true;
    if (rc == PCRE2_ERROR_NOMATCH || utf_error(rc)) return false;
    PCRE2_UCHAR why[256];
    if (pcre2_get_error_message(rc, why, sizeof why) < 0) why[0] = 0;
    qon::fail("Unable to match the URI %s against the routes: %s", qon::Value(uri),
              std::string_view(reinterpret_cast<const char*>(why)));
}

// Entry i of the match as preg_match gives it: the text of group i, the
// empty string for a group that took no part but precedes one that did.
qon::Value entry(const Match& m, zend_string* uri, zend_long i) {
    if (i < 0 || i >= m.entries) {
        qon::undefined_index(static_cast<zend_ulong>(i));
        return qon::Value();
    }
    PCRE2_SIZE from = m.offsets[2 * i], to = m.offsets[2 * i + 1];
    if (from == PCRE2_UNSET || to < from) return qon::Value(ZSTR_EMPTY_ALLOC());
    return qon::Value(std::string_view(ZSTR_VAL(uri) + from, to - from));
}

// The element of an array chunk by a known name, or through the general
// reader (notices, ArrayAccess) otherwise.
qon::Value chunk_part(const zval* chunk, zend_string* name) {
    ZVAL_DEREF(chunk);
    if (Z_TYPE_P(chunk) == IS_ARRAY) {
        if (zval* found = zend_hash_find(Z_ARRVAL_P(chunk), name)) return qon::Value(found);
    }
    qon::Value key(name);
    return qon::fast::element(chunk, key.z());
}

// The found result of a chunk that matched.
qon::Value take(const zval* chunk, zend_string* uri, const Match& m) {
    qon::Value route_map = chunk_part(chunk, qon::names::routeMap);
    qon::Value leaf;
    if (route_map.is_array()) {
        zval* found = zend_hash_index_find(route_map.arr(), static_cast<zend_ulong>(m.entries));
        if (found) {
            leaf = qon::Value(found);
        } else {
            qon::undefined_index(static_cast<zend_ulong>(m.entries));
        }
    } else {
        leaf = qon::fast::element(route_map.z(), zend_long{m.entries});
    }
    qon::Value handler = qon::fast::element(leaf.z(), zend_long{0});
    qon::Value names = qon::fast::element(leaf.z(), zend_long{1});
    qon::Value variables = qon::Value::array();
    zend_long i = 0;
    qon::each(names.z(), [&](const qon::Value&, const qon::Value& name) {
        qon::store(variables.arr(), name.z(), entry(m, uri, ++i));
        return true;
    });
    return qon::fast::found(handler.z(), variables);
}

}  // namespace

namespace qon::fast {

OwnMethod own_dispatch_variable_route;

Value dispatch_variable_route(const zval* route_data, zend_string* uri) {
    Match m;
    ZVAL_DEREF(route_data);
    if (Z_TYPE_P(route_data) == IS_ARRAY) {
        Value hold(route_data);  // the chunks stay alive while user code runs
        zval* chunk;
        ZEND_HASH_FOREACH_VAL(hold.arr(), chunk) {
            if (run(chunk_part(chunk, names::regex).z(), uri, m)) return take(chunk, uri, m);
        }
        ZEND_HASH_FOREACH_END();
        return result(0);
    }
    Value out = result(0);
    each(route_data, [&](const Value&, const Value& chunk) {
        if (!run(chunk_part(chunk.z(), names::regex).z(), uri, m)) return true;
        out = take(chunk.z(), uri, m);
        return false;
    });
    return out;
}

}  // namespace qon::fast

QON_SETTER(Qon_Mvc_Route_Dispatcher_GroupCount, setStaticRouteMap, "staticRouteMap")
QON_SETTER(Qon_Mvc_Route_Dispatcher_GroupCount, setVariableRouteData, "variableRouteData")

QON_METHOD(Qon_Mvc_Route_Dispatcher_GroupCount, __construct) {
    HashTable* data = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY_HT(data)
    ZEND_PARSE_PARAMETERS_END();
    if (data && zend_hash_num_elements(data) > 0) qon::fast::set_data(ZEND_THIS, data);
}

QON_METHOD(Qon_Mvc_Route_Dispatcher_GroupCount, dispatchVariableRoute) {
    zval* route_data;
    zval* uri;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_ZVAL(route_data)
        Z_PARAM_ZVAL(uri)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value text(uri);
    if (!text.is_string()) {
        zend_string* s = zval_try_get_string(uri);
        if (!s) return;
        text = qon::Value::adopt_str(s);
        qon::check();
    }
    qon::fast::dispatch_variable_route(route_data, text.str()).ret(return_value);
}

namespace qon {

QON_CLASS(Mvc_Route_Dispatcher_GroupCount, extends(ce::Mvc_Route_Dispatcher_Regex)) {
    fast::own_dispatch_variable_route.init(ce::Mvc_Route_Dispatcher_GroupCount, "dispatchVariableRoute");
}

}  // namespace qon
