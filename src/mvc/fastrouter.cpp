// Qon\Mvc\FastRouter: the router that compiles every route into a static
// map and a few combined expressions.
//
// The first handle() builds the table once (fastRoute): the collector
// parses each route definition and feeds the data generator, the route
// data dispatcher receives the generated data, from the route cache file
// when one is configured.  Every handle() then asks the dispatcher and
// turns its answer into the route result: module, handler and action from
// the route's handler value, from route variables of those names, or from
// the router's defaults; the other variables are the parameters.
#include <algorithm>
#include <string>
#include <vector>

#include <cstring>

#include "support/qon.h"
#include "support/accessors.h"
#include "support/persistent.h"
#include "support/require.h"
#include "mvc/route/fast.h"
#include "mvc/routing.h"
#include "fastrouter_arginfo.h"

extern "C" {
#include "ext/standard/php_array.h"
#include "main/php_streams.h"
}

namespace {

constexpr zend_long NOT_FOUND = 0, FOUND = 1, METHOD_NOT_ALLOWED = 2;

qon::OwnMethod own_fast_route;
qon::DeclaredProp prop_ready, prop_dispatcher, prop_silent, prop_default_module, prop_default_handler,
    prop_default_action, prop_options, prop_collector, prop_routes;
qon::routing::ResultProps prop_result;

qon::Value read(zend_object* obj, const qon::DeclaredProp& p) {
    zval* slot = p.slot(obj);
    return slot ? qon::Value(slot) : qon::Value();
}

qon::Value make_default_options() {
    qon::Value options = qon::Value::array(4);
    add_assoc_string(options.z(), "routeParser", "Qon\\Mvc\\Route\\Parser\\Std");
    add_assoc_string(options.z(), "dataGenerator", "Qon\\Mvc\\Route\\DataGenerator\\GroupCount");
    add_assoc_string(options.z(), "dispatcher", "Qon\\Mvc\\Route\\Dispatcher\\GroupCount");
    add_assoc_bool(options.z(), "cache", false);
    return options;
}

// The default options, kept for the process once made (state 1) when they
// can be: every build starts from the same table.
zval kept_options;
int kept_options_state = 0;

void forget_kept_options() { kept_options_state = 0; }

qon::Value default_options() {
    if (kept_options_state == 0) {
        qon::Value made = make_default_options();
        if (qon::keep_for_process(made.z(), &kept_options)) {
            kept_options_state = 1;
            qon::on_release(forget_kept_options);
        } else {
            kept_options_state = 2;
        }
    }
    return kept_options_state == 1 ? qon::Value(&kept_options) : make_default_options();
}

// The classes that option values named in this request, by the name's
// permanent string (the default options' names): a class stays declared
// for the rest of the request, so it is looked up once.
struct NamedClass {
    zend_string* name;
    zend_class_entry* ce;
};
std::vector<NamedClass> named_classes;

void forget_named_classes() { named_classes.clear(); }

zend_class_entry* lookup_class(zend_string* name) {
    bool lasting = ZSTR_IS_INTERNED(name) && (GC_FLAGS(name) & IS_STR_PERSISTENT);
    if (lasting) {
        for (const NamedClass& c : named_classes) {
            if (c.name == name) return c.ce;
        }
    }
    zend_class_entry* ce = zend_lookup_class(name);
    if (ce && lasting && named_classes.size() < 16) named_classes.push_back({name, ce});
    return ce;
}

qon::Value default_routes() {
    const char* patterns[] = {"/{controller:[a-z]+}/{action:[a-z]+}[/{param}]", "/{controller:[a-z]+}", ""};
    qon::Value routes = qon::Value::array(3);
    for (const char* pattern : patterns) {
        qon::Value row = qon::Value::array(2);
        add_next_index_string(row.z(), "*");
        add_next_index_string(row.z(), pattern);
        qon::append(routes.arr(), row);
    }
    return routes;
}

// An object of the class named by an option, created without arguments.
qon::Value instance_of(const qon::Value& options, std::string_view key) {
    qon::Value name(qon::find(options.arr(), key));
    if (!name.is_string()) qon::raise(qon::runtime_exception(), "Invalid class name");
    zend_class_entry* ce = lookup_class(name.str());
    if (!ce) {
        if (!EG(exception)) zend_throw_error(nullptr, "Class \"%s\" not found", ZSTR_VAL(name.str()));
        throw qon::Thrown{};
    }
    qon::Value object;
    if (object_init_ex(object.z(), ce) == FAILURE) throw qon::Thrown{};
    if (zend_function* constructor = Z_OBJ_HT_P(object.z())->get_constructor(object.obj())) {
        zval rv;
        ZVAL_UNDEF(&rv);
        zend_call_known_instance_method(constructor, object.obj(), &rv, 0, nullptr);
        zval_ptr_dtor(&rv);
        qon::check();
    }
    return object;
}

// Whether the cache file exists; when it does, `st` is what stat() says of
// it (the version of the file whose route data may have been checked).
bool file_exists(zend_string* path, zend_stat_t& st) {
    php_stream_statbuf ssb;
    std::memset(&st, 0, sizeof st);
    if (std::memchr(ZSTR_VAL(path), '\0', ZSTR_LEN(path))) return false;
    if (php_stream_stat_path_ex(ZSTR_VAL(path), PHP_STREAM_URL_STAT_QUIET, &ssb, nullptr) != 0) return false;
    st = ssb.sb;
    return true;
}

// Whether a value read from a route cache file has the layout of the
// generated route data: [method => [uri => handler], method => [chunk,
// ...]], each chunk ["regex" => string, "routeMap" => [count => [handler,
// [name, ...]]]].
bool route_data(const qon::Value& data) {
    if (!data.is_array() || zend_hash_num_elements(data.arr()) != 2) return false;
    zval* statics = zend_hash_index_find(data.arr(), 0);
    zval* variables = zend_hash_index_find(data.arr(), 1);
    if (!statics || !variables || Z_TYPE_P(statics) != IS_ARRAY || Z_TYPE_P(variables) != IS_ARRAY) return false;
    zval* entry;
    ZEND_HASH_FOREACH_VAL(Z_ARRVAL_P(statics), entry) {
        if (Z_TYPE_P(entry) != IS_ARRAY) return false;
    }
    ZEND_HASH_FOREACH_END();
    zval* chunks;
    ZEND_HASH_FOREACH_VAL(Z_ARRVAL_P(variables), chunks) {
        if (Z_TYPE_P(chunks) != IS_ARRAY) return false;
        zval* chunk;
        ZEND_HASH_FOREACH_VAL(Z_ARRVAL_P(chunks), chunk) {
            if (Z_TYPE_P(chunk) != IS_ARRAY) return false;
            zval* regex = zend_hash_find(Z_ARRVAL_P(chunk), qon::names::regex);
            zval* map = zend_hash_find(Z_ARRVAL_P(chunk), qon::names::routeMap);
            if (!regex || !map || Z_TYPE_P(regex) != IS_STRING || Z_TYPE_P(map) != IS_ARRAY) return false;
            zend_string* key;
            zval* leaf;
            ZEND_HASH_FOREACH_STR_KEY_VAL(Z_ARRVAL_P(map), key, leaf) {
                if (key || Z_TYPE_P(leaf) != IS_ARRAY) return false;
                zval* names = zend_hash_index_find(Z_ARRVAL_P(leaf), 1);
                if (!zend_hash_index_find(Z_ARRVAL_P(leaf), 0) || !names || Z_TYPE_P(names) != IS_ARRAY) return false;
            }
            ZEND_HASH_FOREACH_END();
        }
        ZEND_HASH_FOREACH_END();
    }
    ZEND_HASH_FOREACH_END();
    return true;
}

// Cache files whose route data this process has checked.  With opcache the
// data read from a cache file is an immutable array in shared memory, the
// same array on every read until the file is compiled anew; an entry
// stands for one such array as read from one version of the file (its
// device, inode, size and change times), so the walk above runs once per
// version instead of on every start-up.  Data that is built afresh on
// each read (no opcache) is checked every time.
struct CheckedCache {
    std::string path;
    dev_t dev;
    ino_t ino;
    off_t size;
    struct timespec mtime, ctime;
    const HashTable* data;
};
std::vector<CheckedCache> checked_caches;

bool same_time(const struct timespec& a, const struct timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool same_version(const CheckedCache& c, const zend_stat_t& st) {
    return c.dev == st.st_dev && c.ino == st.st_ino && c.size == st.st_size && same_time(c.mtime, st.st_mtim) &&
           same_time(c.ctime, st.st_ctim);
}

bool immutable_data(const qon::Value& data) {
    return data.is_array() && (GC_FLAGS(data.arr()) & IS_ARRAY_IMMUTABLE);
}

bool already_valid(zend_string* path, const zend_stat_t& st, const qon::Value& data) {
    if (!st.st_ino || !immutable_data(data)) return false;
    for (const CheckedCache& c : checked_caches) {
        if (c.data == data.arr() && same_version(c, st) && c.path == qon::sv(path)) return true;
    }
    return false;
}

void remember_valid(zend_string* path, const zend_stat_t& st, const qon::Value& data) {
    if (!st.st_ino || !immutable_data(data)) return;
    std::string_view name = qon::sv(path);
    auto it = std::find_if(checked_caches.begin(), checked_caches.end(), [&](const CheckedCache& c) { return c.path == name; });
    if (it == checked_caches.end()) {
        if (checked_caches.size() >= 16) checked_caches.clear();
        it = checked_caches.insert(checked_caches.end(), CheckedCache{});
        it->path = std::string(name);
    }
    it->dev = st.st_dev;
    it->ino = st.st_ino;
    it->size = st.st_size;
    it->mtime = st.st_mtim;
    it->ctime = st.st_ctim;
    it->data = data.arr();
}

// The generated route data from the cache file, or written to it.
qon::Value cached_data(zend_object* self, const qon::Value& options, const qon::Value& collector, bool exists,
                       const zend_stat_t& st) {
    qon::Value file(qon::find(options.arr(), "cacheFile"));
    auto generated = [&] {
        return qon::fast::call_part(collector.z(), qon::fast::own_collector_get_data,
                                    [&] { return qon::fast::collector_get_data(collector.z()); });
    };
    if (exists) {
        qon::Value data;
        bool compiled = qon::require_by_name(file.str(), self, qon::ce::Mvc_FastRouter, data);
        qon::check();
        if (!compiled) qon::fail("Unable to read the route cache '%s'", file);
        if (!already_valid(file.str(), st, data)) {
            if (!route_data(data)) qon::fail("The route cache '%s' does not hold route data", file);
            remember_valid(file.str(), st, data);
        }
        return data;
    }
    qon::Value data = generated();
    if (!file.is_string()) {
        zend_error(E_WARNING, "Unable to write the route cache: the option 'cacheFile' must be a file name, %s given",
                   zend_zval_type_name(file.z()));
        qon::check();
        return data;
    }
    if (std::memchr(ZSTR_VAL(file.str()), '\0', ZSTR_LEN(file.str()))) {
        zend_error(E_WARNING, "Unable to write the route cache: the file name holds a null byte");
        qon::check();
        return data;
    }
    qon::Value source = qon::routing::cache_source(data.z());
    std::string why = qon::routing::write_atomically(std::string(qon::sv(file.str())), source.sv());
    qon::check();
    if (!why.empty()) {
        zend_error(E_WARNING, "Unable to write the route cache %s: %s", ZSTR_VAL(file.str()), why.c_str());
        qon::check();
    }
    return data;
}

// Builds the route table.  A build that fails takes back the collector and
// the dispatcher it made, so that the next build starts afresh instead of
// meeting its own routes as duplicates.
void fast_route(const zval* self) {
    zend_object* obj = Z_OBJ_P(self);
    qon::Value merged = default_options();
    qon::Value given = read(obj, prop_options);
    if (!given.is_array()) {
        qon::raise(zend_ce_type_error, "array_merge(): Argument #2 must be of type array, %s given",
                   zend_zval_type_name(given.z()));
    }
    php_array_merge(merged.arr_for_write(), given.arr());
    prop_options.set(obj, merged.z());
    qon::Value options = merged;

    qon::Value collector = read(obj, prop_collector);
    qon::Value dispatcher = read(obj, prop_dispatcher);
    bool own_collector = !collector.instance_of(qon::ce::Mvc_Route_Collector);
    bool own_dispatcher = !dispatcher.instance_of(qon::ce::Mvc_Route_Dispatcher_DispatcherInterface);
    qon::Value old_collector = collector, old_dispatcher = dispatcher;
    try {
        if (own_collector) {
            qon::Value parser = instance_of(options, "routeParser");
            qon::Value generator = instance_of(options, "dataGenerator");
            qon::Value made;
            if (object_init_ex(made.z(), qon::ce::Mvc_Route_Collector) == FAILURE) throw qon::Thrown{};
            qon::call_constructor(qon::ce::Mvc_Route_Collector, made.z(), parser, generator);
            collector = made;
            prop_collector.set(obj, collector.z());
        }
        qon::Value routes = read(obj, prop_routes);
        if (!routes.truthy()) {
            routes = default_routes();
            prop_routes.set(obj, routes.z());
        }
        // Every route goes to the collector, with or without a cache file:
        // a malformed pattern or a duplicate route is reported on every
        // build, and the collector's data stay whole.  Only the generated
        // route data come from the file.
        qon::each(routes.z(), [&](const qon::Value&, const qon::Value& row) {
            qon::Value handler, method, pattern;
            zval* m = row.is_array() ? zend_hash_index_find(row.arr(), 0) : nullptr;
            zval* p = m ? zend_hash_index_find(row.arr(), 1) : nullptr;
            zval* h = p ? zend_hash_index_find(row.arr(), 2) : nullptr;
            if (p && !Z_ISREF_P(m) && !Z_ISREF_P(p) && !(h && Z_ISREF_P(h))) {
                // An array row of plain values: the row (held while the
                // routes are walked) keeps them as they are, so they are
                // handed on without copies.
                zval none;
                ZVAL_NULL(&none);
                const zval* given = h ? h : &none;
                qon::fast::call_part(
                    collector.z(), qon::fast::own_collector_add_route,
                    [&] {
                        if (Z_TYPE_P(p) == IS_STRING) {
                            qon::fast::collector_add_route(collector.z(), m, Z_STR_P(p), given);
                            return;
                        }
                        qon::Value text = Z_TYPE_P(p) == IS_NULL ? qon::Value(ZSTR_EMPTY_ALLOC()) : qon::Value(p).to_string();
                        qon::check();
                        qon::fast::collector_add_route(collector.z(), m, text.str(), given);
                    },
                    m, p, given);
                return true;
            }
            if (p) {
                // An array row that has its method and pattern: read as it stands.
                if (zval* h = zend_hash_index_find(row.arr(), 2)) handler = qon::Value(h);
                method = qon::Value(m);
                pattern = qon::Value(p);
            } else {
                qon::routing::row_get(row, 2, handler);
                method = qon::routing::row_must(row, 0);
                pattern = qon::routing::row_must(row, 1);
            }
            qon::fast::call_part(
                collector.z(), qon::fast::own_collector_add_route,
                [&] {
                    qon::Value text = pattern.is_string() ? pattern : pattern.is_null() ? qon::Value(ZSTR_EMPTY_ALLOC()) : pattern.to_string();
                    qon::check();
                    qon::fast::collector_add_route(collector.z(), method.z(), text.str(), handler.z());
                },
                method, pattern, handler);
            return true;
        });
        if (own_dispatcher) {
            dispatcher = instance_of(options, "dispatcher");
            prop_dispatcher.set(obj, dispatcher.z());
        }
        qon::Value data;
        bool use_cache = qon::Value(qon::find(options.arr(), "cache")).truthy();
        if (!use_cache) {
            data = qon::fast::call_part(collector.z(), qon::fast::own_collector_get_data,
                                        [&] { return qon::fast::collector_get_data(collector.z()); });
        } else {
            if (!qon::has_key(options.arr(), "cacheFile")) qon::fail("Must specify 'cacheFile' option");
            zval* file = qon::find(options.arr(), "cacheFile");
            ZVAL_DEREF(file);
            zend_stat_t st;
            bool cached = Z_TYPE_P(file) == IS_STRING && file_exists(Z_STR_P(file), st);
            data = cached_data(obj, options, collector, cached, st);
        }
        qon::fast::call_part(
            dispatcher.z(), qon::fast::own_set_data,
            [&] {
                if (!data.is_array()) {
                    qon::raise(zend_ce_type_error, "%s::setData(): Argument #1 ($data) must be of type array, %s given",
                               ZSTR_VAL(Z_OBJCE_P(dispatcher.z())->name), zend_zval_type_name(data.z()));
                }
                qon::fast::set_data(dispatcher.z(), data.arr());
            },
            data);
    } catch (...) {
        // Errors stay pending; only the parts this build made are undone.
        zend_object* pending = EG(exception);
        EG(exception) = nullptr;
        if (own_collector) prop_collector.set(obj, old_collector.z());
        if (own_dispatcher) prop_dispatcher.set(obj, old_dispatcher.z());
        if (pending) {
            if (EG(exception)) {
                zend_exception_set_previous(EG(exception), pending);
            } else {
                EG(exception) = pending;
            }
        }
        throw;
    }
    qon::Value yes(true);
    prop_ready.set(obj, yes.z());
}

// A response of the "response" service with the status and its reason
// phrase, for silent mode.
// The value of `key` from the handler value (an array or ArrayAccess), else
// from the variables (with every "/" deleted, and the key taken out), else
// the default.
qon::Value pick(const qon::Value& handler, qon::Value& variables, zend_string* key, zend_object* self,
                const qon::DeclaredProp& fallback) {
    if (handler.is_array()) {
        if (zval* found = zend_hash_find(handler.arr(), key)) return qon::Value(found);
    } else if (handler.instance_of(zend_ce_arrayaccess)) {
        qon::Value k(key);
        if (qon::call(handler, "offsetExists", k).truthy()) return qon::call(handler, "offsetGet", k);
    }
    if (variables.is_array()) {
        if (zval* found = zend_hash_find(variables.arr(), key)) {
            qon::Value value(found);
            qon::Value text = value.is_string() ? value : value.to_string();
            qon::check();
            qon::Value stripped = text;
            if (std::memchr(ZSTR_VAL(text.str()), '/', ZSTR_LEN(text.str()))) {
                std::string out;
                for (char c : text.sv()) {
                    if (c != '/') out.push_back(c);
                }
                stripped = qon::Value(std::string_view(out));
            }
            zend_hash_del(variables.arr_for_write(), key);
            return stripped;
        }
    }
    return read(self, fallback);
}

qon::Value element_or_null(const qon::Value& result, zend_ulong index) {
    if (!result.is_array()) return qon::Value();
    zval* found = zend_hash_index_find(result.arr(), index);
    if (!found) {
        qon::undefined_index(index);
        return qon::Value();
    }
    return qon::Value(found);
}

}  // namespace

QON_GETTER(Qon_Mvc_FastRouter, getDefaultModule, defaultModule)
QON_SETTER(Qon_Mvc_FastRouter, setDefaultModule, defaultModule)
QON_GETTER(Qon_Mvc_FastRouter, getDefaultHandler, defaultHandler)
QON_SETTER(Qon_Mvc_FastRouter, setDefaultHandler, defaultHandler)
QON_GETTER(Qon_Mvc_FastRouter, getDefaultAction, defaultAction)
QON_SETTER(Qon_Mvc_FastRouter, setDefaultAction, defaultAction)
QON_GETTER(Qon_Mvc_FastRouter, getMethod, method)
QON_GETTER(Qon_Mvc_FastRouter, getModule, module)
QON_GETTER(Qon_Mvc_FastRouter, getHandler, handler)
QON_GETTER(Qon_Mvc_FastRouter, getAction, action)
QON_GETTER(Qon_Mvc_FastRouter, getParams, params)
QON_SETTER(Qon_Mvc_FastRouter, setSilent, silent)
QON_GETTER(Qon_Mvc_FastRouter, getOptions, options)
QON_GETTER(Qon_Mvc_FastRouter, getRoutes, routes)
QON_SETTER(Qon_Mvc_FastRouter, setRoutes, routes)
QON_GETTER(Qon_Mvc_FastRouter, getCollector, collector)
QON_SETTER(Qon_Mvc_FastRouter, setCollector, collector)
QON_GETTER(Qon_Mvc_FastRouter, getDispatcher, dispatcher)
QON_SETTER(Qon_Mvc_FastRouter, setDispatcher, dispatcher)

QON_METHOD(Qon_Mvc_FastRouter, setDefaults) {
    zval* defaults;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ARRAY(defaults)
    ZEND_PARSE_PARAMETERS_END();
    qon::routing::set_defaults(Z_OBJ_P(ZEND_THIS), qon::Value(defaults), "handler");
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Mvc_FastRouter, setOptions) {
    zval* options;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ARRAY(options)
    ZEND_PARSE_PARAMETERS_END();
    qon::set_prop(Z_OBJ_P(ZEND_THIS), qon::names::options, options);
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Mvc_FastRouter, fastRoute) {
    if (zend_parse_parameters_none() == FAILURE) return;
    fast_route(ZEND_THIS);
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Mvc_FastRouter, handle) {
    zval* method = nullptr;
    zval* uri = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(method)
        Z_PARAM_ZVAL(uri)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    zend_object* obj = Z_OBJ_P(self);
    qon::Value none;
    if (!method) method = none.z();
    if (!uri) uri = none.z();

    if (!read(obj, prop_ready).truthy()) {
        qon::call_own(self, own_fast_route, [&] { fast_route(self); });
    }
    qon::Value dispatcher = read(obj, prop_dispatcher);
    qon::Value result = qon::fast::call_part(
        dispatcher.z(), qon::fast::own_dispatch,
        [&] {
            // The method's string parameters, as the engine converts them
            // (null reads as the empty string).
            qon::Value m = Z_TYPE_P(method) == IS_NULL ? qon::Value(ZSTR_EMPTY_ALLOC()) : qon::Value(method);
            qon::Value u = Z_TYPE_P(uri) == IS_NULL ? qon::Value(ZSTR_EMPTY_ALLOC()) : qon::Value(uri);
            if (!m.is_string() || !u.is_string()) {
                return qon::call(dispatcher, "dispatch", method, uri);
            }
            return qon::fast::dispatch(dispatcher.z(), m.str(), u.str());
        },
        // An override declared with the interface's string parameters gets
        // "" for a null method or URI.
        qon::string_arg(qon::Value(method)), qon::string_arg(qon::Value(uri)));

    zend_long status = NOT_FOUND;
    if (!result.is_array()) {
        zend_error(E_WARNING, "Trying to access array offset on value of type %s", zend_zval_type_name(result.z()));
        qon::check();
    } else {
        qon::Value first = element_or_null(result, 0);
        if (first.is_long()) {
            status = first.lval();
        } else if (!first.is_null()) {
            status = -1;
            if (first.type() == IS_DOUBLE || first.type() == IS_STRING || first.is_bool()) {
                // Compared as PHP's switch compares: loosely.
                for (zend_long candidate : {NOT_FOUND, FOUND, METHOD_NOT_ALLOWED}) {
                    qon::Value c(candidate);
                    if (qon::loose_equals(first, c)) {
                        status = candidate;
                        break;
                    }
                }
            }
        }
    }
    if (status == NOT_FOUND || status == METHOD_NOT_ALLOWED) {
        bool refused = status == METHOD_NOT_ALLOWED;
        if (!read(obj, prop_silent).truthy()) {
            if (refused) {
                qon::throw_exception(
                    qon::Value("A request was made of a resource using a request method not supported by that resource"),
                    METHOD_NOT_ALLOWED);
            }
            qon::throw_exception(qon::Value("The requested route could not be found"), NOT_FOUND);
        }
        qon::routing::silent_answer(refused ? 405 : 404).ret(return_value);
        return;
    }
    qon::Value module, handler, action, params = qon::Value::array();
    if (status == FOUND) {
        qon::Value value = element_or_null(result, 1);
        qon::Value variables = element_or_null(result, 2);
        if (!variables.is_array()) variables = qon::Value::array();
        module = pick(value, variables, qon::names::module, obj, prop_default_module);
        handler = pick(value, variables, qon::names::controller, obj, prop_default_handler);
        action = pick(value, variables, qon::names::action, obj, prop_default_action);
        params = std::move(variables);
    } else {
        handler = read(obj, prop_default_handler);
        action = read(obj, prop_default_action);
    }
    qon::routing::keep_result(obj, prop_result, qon::Value(method), module, handler, action, params, return_value);
}

namespace qon {

QON_CLASS(Mvc_FastRouter) {
    zend_class_entry* ce = ce::Mvc_FastRouter;
    array_initialiser(ce, {"params", "options"});
    own_fast_route.init(ce, "fastRoute");
    prop_ready.init(ce, names::ready);
    prop_dispatcher.init(ce, names::dispatcher);
    prop_silent.init(ce, names::silent);
    prop_default_module.init(ce, names::defaultModule);
    prop_default_handler.init(ce, names::defaultHandler);
    prop_default_action.init(ce, names::defaultAction);
    prop_options.init(ce, names::options);
    prop_collector.init(ce, names::collector);
    prop_routes.init(ce, names::routes);
    prop_result.init(ce);
    on_request_end(forget_named_classes);
}

}  // namespace qon
