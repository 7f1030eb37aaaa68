// Qon\Mvc\Route\DataGenerator\Regex: the data generators' common part.
//
// Route variants come in one at a time (from the collector): a variant of
// one literal text is a static route, kept in `staticRoutes` under its
// method and text; any other is a variable route, kept as a
// Qon\Mvc\FastRoute under its method and route expression.  getData() cuts
// each method's variable routes into chunks of about getApproxChunkSize()
// routes and has the subclass's processChunk() combine each chunk into one
// expression.  Every step is a method called by name, so a subclass may
// replace any of them.
#include <cmath>
#include <string>

#include "support/qon.h"
#include "support/persistent.h"
#include "mvc/route/fast.h"
#include "regex_arginfo.h"

namespace {

// Handles to the two route properties and to the replaceable methods. They are unusable until the
// class block at the end of this file has run init() on them.
qon::DeclaredProp prop_static, prop_variable;
qon::OwnMethod own_is_static, own_add_static, own_add_variable, own_build_regex, own_generate, own_compute_chunk;

// preg_quote($text, "~").
void quote_into(std::string& out, std::string_view text) {
    // Bytes outside the list are copied as they are, so UTF-8 text passes through unchanged.
    // Example: "/a.b" becomes "/a\.b"; the slash needs no escape because the expression's
    // delimiter is "~".
    for (char c : text) {
        switch (c) {
            case '.': case '\\': case '+': case '*': case '?': case '[': case '^': case ']': case '$': case '(':
            case ')': case '{': case '}': case '=': case '!': case '>': case '<': case '|': case ':': case '-':
            case '#': case '~':
                out.push_back('\\');
                out.push_back(c);
                break;
            // A NUL byte is written as the four characters \000, so the expression text holds no
            // raw NUL.
            case '\0':
                out.append("\\000");
                break;
            default:
                out.push_back(c);
        }
    }
}

// Whether a placeholder's expression opens a capturing group of its own:
// "(" not followed by "?" or "*", or a named group "(?<name>", "(?'name'",
// "(?P<name>".  Escapes, \Q...\E quotes, character classes and (?#...)
// comments are skipped.  Such a group would shift the group count that the
// combined expression relies on to tell its routes apart.
bool captures(std::string_view re) {
    // Examples: "\d+" and "(?:en|de)" give false, "(en|de)" gives true.
    size_t n = re.size();
    for (size_t i = 0; i < n;) {
        char c = re[i];
        if (c == '\\') {
            // A \Q without a closing \E quotes everything up to the end of the text, so the scan
            // stops there.
            if (i + 1 < n && re[i + 1] == 'Q') {
                size_t end = re.find("\\E", i + 2);
                i = end == std::string_view::npos ? n : end + 2;
            } else {
                // Steps over the escaped character too, so "\(" is not taken for a group.
                i += 2;
            }
            continue;
        }
        if (c == '[') {
            size_t j = i + 1;
            if (j < n && re[j] == '^') j++;
            // A "]" right after "[" or "[^" is a literal member of the class, not its end; "[]a]"
            // is one class.
            if (j < n && re[j] == ']') j++;
            while (j < n && re[j] != ']') {
                if (re[j] == '\\') {
                    j += 2;
                } else if (re[j] == '[' && j + 1 < n && (re[j + 1] == ':' || re[j + 1] == '.' || re[j + 1] == '=')) {
                    // A POSIX item such as [:alpha:] holds a "]" of its own that must not end the
                    // class. When its closing pair is not found, the "[" counts as a plain
                    // character.
                    char kind = re[j + 1];
                    size_t end = re.find(std::string{kind, ']'}, j + 2);
                    j = end == std::string_view::npos ? j + 1 : end + 2;
                } else {
                    j++;
                }
            }
            // `j` stands on the closing "]", or at or beyond the end for an unclosed class, in
            // which case the outer loop ends.
            i = j + 1;
            continue;
        }
        if (c == '(') {
            // "(*" opens a verb, not a capturing group; scanning goes on behind it.
            if (i + 1 < n && re[i + 1] == '*') {
                i += 2;
                continue;
            }
            if (i + 1 < n && re[i + 1] == '?') {
                // A NUL stands in when the text ends early, so the tests below need no further
                // bounds checks.
                char d = i + 2 < n ? re[i + 2] : '\0';
                char e = i + 3 < n ? re[i + 3] : '\0';
                // "(?<=" and "(?<!" are lookbehinds and capture nothing; any other "(?<" starts a
                // named group.
                if (d == '<' && e != '=' && e != '!') return true;
                if (d == '\'' || (d == 'P' && e == '<')) return true;
                if (d == '#') {
                    size_t end = re.find(')', i + 3);
                    i = end == std::string_view::npos ? n : end + 1;
                    continue;
                }
                // Moves past "(?" alone, so groups nested inside a non-capturing one are still
                // examined: "(?:a(b))" gives true.
                i += 2;
                continue;
            }
            return true;
        }
        i++;
    }
    return false;
}

// Does not return, so a callback may end on this call without giving a value, as the one in
// add_static does.
[[noreturn]] void route_error(std::string_view format, std::initializer_list<qon::Value> args) {
    qon::throw_exception(qon::fast::message(format, args));
}

// The array a slot holds, made (in place of any other value) or separated
// for writing.
HashTable* array_in_slot(zval* slot) {
    // Follows a PHP reference first, so the write reaches the shared value and does not replace
    // the reference itself.
    ZVAL_DEREF(slot);
    if (Z_TYPE_P(slot) != IS_ARRAY) {
        // The old value is released before it is overwritten; otherwise its reference would leak.
        zval_ptr_dtor(slot);
        array_init(slot);
    }
    // Copies the array if others share it, so that they do not see the coming write.
    SEPARATE_ARRAY(slot);
    return Z_ARRVAL_P(slot);
}

// The array under `key` in ht, made (or separated) for writing.
HashTable* sub_array_for_write(HashTable* ht, const zval* key) {
    zval* slot = qon::find(ht, key);
    if (!slot) {
        qon::store(ht, key, qon::Value::array());
        // Looked up a second time because the slot pointer is only valid once the entry exists.
        slot = qon::find(ht, key);
    }
    // An INDIRECT slot points to where the value really lives; writing to the slot itself would
    // cut that link.
    if (Z_TYPE_P(slot) == IS_INDIRECT) slot = Z_INDIRECT_P(slot);
    return array_in_slot(slot);
}

// The array held under `key`, or nullptr.
HashTable* sub_array(const zval* table, const zval* key) {
    // For reading only: nothing is created or separated. A missing table, a missing key and a
    // value that is no array all give nullptr.
    if (!table || Z_TYPE_P(table) != IS_ARRAY) return nullptr;
    zval* slot = qon::find(Z_ARRVAL_P(table), key);
    if (!slot) return nullptr;
    ZVAL_DEREF(slot);
    return Z_TYPE_P(slot) == IS_ARRAY ? Z_ARRVAL_P(slot) : nullptr;
}

qon::Value text_of(const qon::Value& v) {
    if (v.is_string()) return v;
    zend_string* s = zval_try_get_string(const_cast<zval*>(v.z()));
    // A null string means the conversion failed with a PHP exception pending; throwing Thrown
    // unwinds the C++ frames without raising a second one.
    if (!s) throw qon::Thrown{};
    qon::check();
    return qon::Value::adopt_str(s);
}

// ["/about"] is static. ["/user/", ["id", "\d+"]] has two parts and [["id", "\d+"]] has one that
// is no string, so both are variable. An empty list is variable too, and its element 0 is never
// read.
bool is_static_route(const zval* route_data) {
    if (qon::fast::count_of(route_data) != 1) return false;
    return qon::fast::element(route_data, zend_long{0}).is_string();
}

// Turns the parts into [expression, variables]: ["/user/", ["id", "\d+"]] gives "/user/(\d+)" and
// {id: id}. The number of variables must equal the number of capturing groups, because
// process_chunk uses that count to number its routes.
qon::Value build_regex(const zval* route_data) {
    std::string regex;
    qon::Value variables = qon::Value::array();
    qon::each(route_data, [&](const qon::Value&, const qon::Value& part) {
        if (part.is_string()) {
            quote_into(regex, part.sv());
            return true;
        }
        qon::Value name = qon::fast::element(part.z(), zend_long{0});
        qon::Value expression = qon::fast::element(part.z(), zend_long{1});
        // Variables are keyed by name, so a repeated name would add a second group but no second
        // entry, and the two counts would drift apart.
        if (qon::has_key(variables.arr(), name.z())) route_error("Cannot use the same placeholder '%s' twice", {name});
        qon::Value text = text_of(expression);
        if (captures(text.sv())) {
            route_error("Regex \"%s\" for parameter \"%s\" contains a capturing group", {text, name});
        }
        qon::store(variables.arr(), name.z(), name);
        // The parentheses added here are the one capturing group this placeholder may contribute.
        regex.push_back('(');
        regex.append(text.sv());
        regex.push_back(')');
        return true;
    });
    qon::Value out = qon::Value::array(2);
    qon::append(out.arr(), qon::Value(std::string_view(regex)));
    qon::append(out.arr(), variables);
    return out;
}

// All checks come before the write, so a refused route leaves the static table as it was.
void add_static(const zval* self, const zval* http_method, const zval* route_data, const zval* handler) {
    zend_object* obj = Z_OBJ_P(self);
    qon::Value route = qon::fast::element(route_data, zend_long{0});
    zval* statics = prop_static.slot(obj);
    if (HashTable* routes = sub_array(statics, http_method); routes && qon::has_key(routes, route.z())) {
        route_error("Cannot register two routes matching '%s' for method '%s'", {route, qon::Value(http_method)});
    }
    zval* variable = prop_variable.slot(obj);
    // Variable routes already registered for this method are tried against the new text. With
    // "/user/(\d+)" present, static "/user/42" is refused. The order matters: add_variable makes
    // no matching check against static routes, so the reverse order is accepted.
    if (sub_array(variable, http_method)) {
        qon::Value text = text_of(route);
        qon::Value routes(qon::find(Z_ARRVAL_P(variable), http_method));
        qon::each(routes.z(), [&](const qon::Value&, const qon::Value& candidate) {
            qon::Value hit = qon::fast::call_part(
                candidate.z(), qon::fast::own_route_matches,
                [&] { return qon::Value(qon::fast::route_matches(candidate.obj(), text.str())); }, text);
            // No match: go on to the next candidate.
            if (!hit.truthy()) return true;
            route_error("Static route '%s' is shadowed by previously defined variable route '%s' for method '%s'",
                        {route, candidate.is_object() ? qon::prop(candidate.obj(), qon::names::regex) : qon::Value(),
                         qon::Value(http_method)});
        });
    }
    HashTable* table = sub_array_for_write(prop_static.array_for_write(obj), http_method);
    qon::store(table, route.z(), qon::Value(handler));
}

// The route table of one method, for writing, when the method and the key
// are strings and the property holds arrays (the collector's own case): one
// look-up for both the duplicate check and the store.
HashTable* string_table_for_write(zend_object* obj, const qon::DeclaredProp& p, const zval* http_method) {
    // The caller must have checked that http_method is a string, since Z_STR_P reads it without a
    // test. The symtable functions treat a decimal string such as "12" as the integer key 12, as
    // PHP arrays do.
    HashTable* map = p.array_for_write(obj);
    zval* slot = zend_symtable_find(map, Z_STR_P(http_method));
    if (!slot) {
        zval empty;
        array_init(&empty);
        slot = zend_symtable_update(map, Z_STR_P(http_method), &empty);
    }
    // The returned pointer is meant for immediate use: a later separation or replacement of the
    // slot would leave it stale.
    return array_in_slot(slot);
}

// Two paths lead to the same result: a quick one for an expression already kept with the route
// data, and a general one that builds it through the replaceable method.
void add_variable(const zval* self, const zval* http_method, const zval* route_data, const zval* handler) {
    zend_object* obj = Z_OBJ_P(self);
    ZVAL_DEREF(http_method);
    // The quick path bypasses buildRegexForRoute, so it is open only while that method is still
    // this class's own.
    if (Z_TYPE_P(http_method) == IS_STRING && own_build_regex.kept_by(self)) {
        if (zval* slot = qon::fast::kept_regex_slot(route_data); slot && Z_TYPE_P(slot) == IS_ARRAY) {
            // A variant the parser kept, built before: its expression and
            // variables are a kept pair of a string and an array.
            zval* regex = zend_hash_index_find(Z_ARRVAL_P(slot), 0);
            zval* variables = zend_hash_index_find(Z_ARRVAL_P(slot), 1);
            // A property that is missing or holds no array is left to the general path.
            zval* methods = prop_variable.slot(obj);
            if (regex && variables && Z_TYPE_P(regex) == IS_STRING && Z_TYPE_P(variables) == IS_ARRAY && methods &&
                Z_TYPE_P(methods) == IS_ARRAY) {
                // The method's table as the write below would leave it (a
                // value that is no array there gives way to one, which then
                // holds no route): a route of the same expression in it is
                // refused before anything else changes.
                HashTable* table = string_table_for_write(obj, prop_variable, http_method);
                // This look-up also proves the key absent, which zend_symtable_add_new below
                // requires.
                if (zend_symtable_find(table, Z_STR_P(regex))) {
                    route_error("Cannot register two routes matching '%s' for method '%s'",
                                {qon::Value(regex), qon::Value(http_method)});
                }
                qon::Value route = qon::fast::new_route(http_method, handler, regex, variables);
                // The table takes over the route's reference: no count goes
                // down again, which would offer the object to the cycle
                // collector.
                zend_symtable_add_new(table, Z_STR_P(regex), route.z());
                // The table now owns the reference; without this line the local's destructor would
                // release it a second time.
                ZVAL_NULL(route.z());
                return;
            }
        }
    }
    // A replaced method may return anything, so the result's shape is tested before its parts are
    // read.
    qon::Value built = qon::call_own(
        self, own_build_regex, [&] { return qon::fast::build_regex_kept(route_data); }, route_data);
    // The two parts, read directly from an array that has them.
    zval* part0 = built.is_array() ? zend_hash_index_find(built.arr(), 0) : nullptr;
    zval* part1 = part0 ? zend_hash_index_find(built.arr(), 1) : nullptr;
    // If either part is missing, element() does the reading for both.
    qon::Value regex = part1 ? qon::Value(part0) : qon::fast::element(built.z(), zend_long{0});
    qon::Value variables = part1 ? qon::Value(part1) : qon::fast::element(built.z(), zend_long{1});
    // Duplicates are judged by expression, not by variable names: ["/user/", ["id", "\d+"]] and
    // ["/user/", ["name", "\d+"]] both give "/user/(\d+)", so the second is refused.
    if (HashTable* routes = sub_array(prop_variable.slot(obj), http_method); routes && qon::has_key(routes, regex.z())) {
        route_error("Cannot register two routes matching '%s' for method '%s'", {regex, qon::Value(http_method)});
    }
    qon::Value route = qon::fast::new_route(http_method, handler, regex.z(), variables.z());
    // Opened for writing after the duplicate check and the creation of the route, so a failure in
    // either leaves the property unchanged.
    HashTable* table = sub_array_for_write(prop_variable.array_for_write(obj), http_method);
    qon::store(table, regex.z(), route);
}

// Spreads the routes evenly instead of leaving a small last chunk. With a size of 10, 25 routes
// give round(2.5) = 3 chunks and ceil(25 / 3) = 9 per chunk, that is 9, 9 and 7; 24 routes give 2
// chunks of 12.
qon::Value compute_chunk(const zval* self, const zval* count) {
    qon::Value approx =
        qon::call_own(self, qon::fast::own_approx_chunk_size, [&] { return qon::Value(zend_long{10}); });
    double size = zval_get_double(approx.z());
    // A replaced getApproxChunkSize may return 0; C++ floating-point division would silently give
    // infinity or NaN where PHP raises an error.
    if (size == 0) qon::raise(zend_ce_division_by_zero_error, "Division by zero");
    double total = zval_get_double(const_cast<zval*>(count));
    // At least one chunk: 4 routes give round(0.4) = 0, which would otherwise become a divisor of
    // zero below.
    double chunks = std::max(1.0, std::round(total / size));
    return qon::Value(std::ceil(total / chunks));
}

// The result maps each method to a list holding what processChunk returned for its chunks, in
// registration order.
qon::Value generate(const zval* self) {
    qon::Value map = qon::prop(Z_OBJ_P(self), qon::names::methodToRegexToRoutesMap);
    qon::Value out = qon::Value::array();
    qon::each(map.z(), [&](const qon::Value& method, const qon::Value& routes) {
        if (!routes.is_array()) {
            qon::raise(zend_ce_type_error, "array_chunk(): Argument #1 ($array) must be of type array, %s given",
                       zend_zval_type_name(routes.z()));
        }
        qon::Value count(static_cast<zend_long>(zend_hash_num_elements(routes.arr())));
        qon::Value size = qon::call_own(self, own_compute_chunk, [&] { return compute_chunk(self, count.z()); }, count);
        // compute_chunk yields a float and a replacement may return another type, so the size is
        // brought to an integer here.
        zend_long per_chunk = zval_get_long(size.z());
        if (per_chunk < 1) qon::raise(zend_ce_value_error, "array_chunk(): Argument #2 ($length) must be greater than 0");
        qon::Value chunks = qon::Value::array();
        qon::Value chunk;
        // Hands the current chunk to processChunk and resets it to null, which tells the loop to
        // start a new one.
        auto flush = [&] {
            qon::Value entry = qon::call_own(self, qon::fast::own_process_chunk,
                                             [&] { return qon::fast::process_chunk(chunk.z()); }, chunk);
            qon::append(chunks.arr(), entry);
            chunk = qon::Value();
        };
        zend_string* key;
        zend_ulong index;
        zval* route;
        ZEND_HASH_FOREACH_KEY_VAL(routes.arr(), index, key, route) {
            // Made on demand, so a method without routes yields no chunks and a full last chunk is
            // not followed by an empty one.
            if (chunk.is_null()) chunk = qon::Value::array(static_cast<uint32_t>(per_chunk));
            zval copy;
            ZVAL_COPY_DEREF(&copy, route);
            // Keys must survive the cutting because process_chunk reads the expression from the
            // key. An all-digit expression may have become an integer key, hence the second
            // branch.
            if (key) {
                zend_hash_add_new(chunk.arr(), key, &copy);
            } else {
                zend_hash_index_add_new(chunk.arr(), index, &copy);
            }
            if (static_cast<zend_long>(zend_hash_num_elements(chunk.arr())) == per_chunk) flush();
        }
        ZEND_HASH_FOREACH_END();
        // The remainder: for 25 routes at 9 per chunk, the last 7.
        if (!chunk.is_null()) flush();
        qon::store(out.arr(), method.z(), chunks);
        return true;
    });
    return out;
}

}  // namespace

namespace qon::fast {

// Unlike the handles above, these two have external linkage, so other source files can use them.
OwnMethod own_generator_add_route, own_generator_get_data;

// Three outcomes: a filled slot is returned at once, an empty one is filled if the pair can be
// kept, and without a slot the pair is built anew. If build_regex throws, the slot stays empty and
// the same route data is checked again next time.
Value build_regex_kept(const zval* route_data) {
    zval* slot = kept_regex_slot(route_data);
    if (slot && Z_TYPE_P(slot) != IS_UNDEF) return Value(slot);
    Value built = build_regex(route_data);
    // When keeping fails, the freshly built pair is still a valid result.
    if (slot && keep_for_process(built.z(), slot)) return Value(slot);
    return built;
}

// The static test only picks the branch; duplicates and shadowing are checked by the add function
// it leads to. A replaced isStaticRoute may return any value, which is judged by PHP truthiness.
void generator_add_route(const zval* self, const zval* http_method, const zval* route_data, const zval* handler) {
    Value is_static = call_own(self, own_is_static, [&] { return Value(is_static_route(route_data)); }, route_data);
    if (is_static.truthy()) {
        call_own(self, own_add_static, [&] { add_static(self, http_method, route_data, handler); }, http_method,
                 route_data, handler);
    } else {
        call_own(self, own_add_variable, [&] { add_variable(self, http_method, route_data, handler); }, http_method,
                 route_data, handler);
    }
}

// Returns [static routes, variable routes]. With no variable routes the second part is an empty
// array and generateVariableRouteData is not called.
Value generator_get_data(const zval* self) {
    zend_object* obj = Z_OBJ_P(self);
    Value statics = prop(obj, names::staticRoutes);
    Value map = prop(obj, names::methodToRegexToRoutesMap);
    Value variable = map.truthy() ? call_own(self, own_generate, [&] { return generate(self); }) : Value::array();
    Value out = Value::array(2);
    append(out.arr(), statics);
    append(out.arr(), variable);
    return out;
}

}  // namespace qon::fast

QON_METHOD(Qon_Mvc_Route_DataGenerator_Regex, addRoute) {
    zval *method, *data, *handler;
    ZEND_PARSE_PARAMETERS_START(3, 3)
        Z_PARAM_ZVAL(method)
        Z_PARAM_ZVAL(data)
        Z_PARAM_ZVAL(handler)
    ZEND_PARSE_PARAMETERS_END();
    qon::fast::generator_add_route(ZEND_THIS, method, data, handler);
}

QON_METHOD(Qon_Mvc_Route_DataGenerator_Regex, getData) {
    if (zend_parse_parameters_none() == FAILURE) return;
    qon::fast::generator_get_data(ZEND_THIS).ret(return_value);
}

QON_METHOD(Qon_Mvc_Route_DataGenerator_Regex, generateVariableRouteData) {
    if (zend_parse_parameters_none() == FAILURE) return;
    generate(ZEND_THIS).ret(return_value);
}

// Accepts any value as the count, since compute_chunk converts it to a float: "25" works like 25.
QON_METHOD(Qon_Mvc_Route_DataGenerator_Regex, computeChunkSize) {
    zval* count;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(count)
    ZEND_PARSE_PARAMETERS_END();
    compute_chunk(ZEND_THIS, count).ret(return_value);
}

QON_METHOD(Qon_Mvc_Route_DataGenerator_Regex, isStaticRoute) {
    zval* data;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(data)
    ZEND_PARSE_PARAMETERS_END();
    RETURN_BOOL(is_static_route(data));
}

// Goes straight to add_static without asking isStaticRoute, so the caller vouches that part 0 is
// the route's text.
QON_METHOD(Qon_Mvc_Route_DataGenerator_Regex, addStaticRoute) {
    zval *method, *data, *handler;
    ZEND_PARSE_PARAMETERS_START(3, 3)
        Z_PARAM_ZVAL(method)
        Z_PARAM_ZVAL(data)
        Z_PARAM_ZVAL(handler)
    ZEND_PARSE_PARAMETERS_END();
    add_static(ZEND_THIS, method, data, handler);
}

QON_METHOD(Qon_Mvc_Route_DataGenerator_Regex, addVariableRoute) {
    zval *method, *data, *handler;
    ZEND_PARSE_PARAMETERS_START(3, 3)
        Z_PARAM_ZVAL(method)
        Z_PARAM_ZVAL(data)
        Z_PARAM_ZVAL(handler)
    ZEND_PARSE_PARAMETERS_END();
    add_variable(ZEND_THIS, method, data, handler);
}

// Shares the kept pair with add_variable: a call here can fill the slot that the quick path later
// reads.
QON_METHOD(Qon_Mvc_Route_DataGenerator_Regex, buildRegexForRoute) {
    zval* data;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(data)
    ZEND_PARSE_PARAMETERS_END();
    qon::fast::build_regex_kept(data).ret(return_value);
}

namespace qon {

// Binds the handles used throughout this file. The strings must match the PHP method names. The
// handles for getApproxChunkSize and processChunk are bound in GroupCount's class block, where
// those methods are defined.
QON_CLASS(Mvc_Route_DataGenerator_Regex, ce::Mvc_Route_DataGenerator_DataGeneratorInterface) {
    zend_class_entry* ce = ce::Mvc_Route_DataGenerator_Regex;
    array_initialiser(ce, {"staticRoutes", "methodToRegexToRoutesMap"});
    prop_static.init(ce, names::staticRoutes);
    prop_variable.init(ce, names::methodToRegexToRoutesMap);
    fast::own_generator_add_route.init(ce, "addRoute");
    fast::own_generator_get_data.init(ce, "getData");
    own_is_static.init(ce, "isStaticRoute");
    own_add_static.init(ce, "addStaticRoute");
    own_add_variable.init(ce, "addVariableRoute");
    own_build_regex.init(ce, "buildRegexForRoute");
    own_generate.init(ce, "generateVariableRouteData");
    own_compute_chunk.init(ce, "computeChunkSize");
}

}  // namespace qon
