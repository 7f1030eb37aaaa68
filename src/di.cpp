// Qon\Di: the service container.
//
// Entries are services by name in the `data` of Qon\Arr.  `get` builds a
// missing service from the default service table (or from the fallback
// definition it is given) and keeps it; `set` resolves a definition at once.
// Construction goes through PHP's reflection classes, so that the engine's
// own errors reach the caller for missing classes and odd types.  Every step
// reaches the others by method name, so an application subclass overriding
// one of them changes the rest.
#include <algorithm>

#include "support/qon.h"
#include "support/accessors.h"
#include "support/exception.h"
#include "support/pending.h"
#include "di.h"

extern "C" {
#include "ext/spl/php_spl.h"
#include "zend_closures.h"
}

#include "di_arginfo.h"

namespace {

// The container's array properties.
qon::DeclaredProp data, defaults, hooks;

// The methods that get, set and resolve reach by name; when the object's
// class keeps the container's own one, its work is done directly.
qon::OwnMethod own_has, own_get, own_set, own_resolve, own_build, own_get_defaults,
    own_get_parameters, own_get_dependencies, own_apply_hook;

// A new object of an engine class, constructed with the given arguments.
template <class... A>
qon::Value make(zend_class_entry* ce, const A&... args) {
    qon::Value object;
    if (object_init_ex(object.z(), ce) == FAILURE) throw qon::Thrown{};
    qon::call(object, "__construct", args...);
    return object;
}

// The class a string names, with autoloading; interfaces and traits do not
// count as classes.
zend_class_entry* table_class_entry(zend_string* name);

zend_class_entry* named_class(const qon::Value& name) {
    if (!name.is_string() || name.sv().empty()) return nullptr;
    if (zend_class_entry* known = table_class_entry(name.str())) return known;
    zend_class_entry* ce = zend_lookup_class(name.str());
    if (EG(exception)) throw qon::Thrown{};
    if (!ce || (ce->ce_flags & (ZEND_ACC_INTERFACE | ZEND_ACC_TRAIT))) return nullptr;
    return ce;
}

// Calls a callable with the values of an array as positional arguments.
qon::Value call_with_values(const zval* callable, const qon::Value& args) {
    std::vector<qon::Value> values;
    if (args.is_array()) {
        zval* v;
        ZEND_HASH_FOREACH_VAL(args.arr(), v) { values.emplace_back(v); }
        ZEND_HASH_FOREACH_END();
    }
    std::vector<zval> argv(values.size() + 1);
    for (size_t i = 0; i < values.size(); ++i) ZVAL_COPY_VALUE(&argv[i], values[i].z());
    return qon::call_callable_argv(callable, static_cast<uint32_t>(values.size()), argv.data());
}

bool is_closure(const qon::Value& v) { return v.is_object() && v.obj()->ce == zend_ce_closure; }

// PHP_SAPI is a persistent constant, the same for the life of the process:
// it is read once.
bool is_cli() {
    static const bool cli = [] {
        zval* sapi = zend_get_constant_str("PHP_SAPI", sizeof("PHP_SAPI") - 1);
        if (!sapi) return false;
        ZVAL_DEREF(sapi);
        return Z_TYPE_P(sapi) == IS_STRING && qon::sv(Z_STR_P(sapi)) == "cli";
    }();
    return cli;
}

}  // namespace

QON_SETTER(Qon_Di, setDefaults, defaults)

QON_METHOD(Qon_Di, __construct) {
    zval* given = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY(given)
    ZEND_PARSE_PARAMETERS_END();
    // No table given: the engine's shared empty array, which the first
    // write separates.
    zval empty;
    ZVAL_EMPTY_ARRAY(&empty);
    qon::call_constructor(qon::ce::Arr, ZEND_THIS, given ? given : &empty);
    // The container constructed last is the default container.
    qon::set_static_prop(qon::ce::Di, qon::names::di, qon::Value(ZEND_THIS));
}

QON_METHOD(Qon_Di, fetch) {
    ZEND_PARSE_PARAMETERS_NONE();
    if (zval* di = qon::di_default()) RETURN_COPY(di);
}

namespace {

// The default service table, in its order.
const char* const service_table[][2] = {
    {"assets", "Qon\\Assets"},
    {"config", "Qon\\Config"},
    {"cookies", "Qon\\Cookies"},
    {"crypt", "Qon\\Crypt"},
    {"dispatcher", "Qon\\Mvc\\Dispatcher"},
    {"dump", "Qon\\Dump"},
    {"filter", "Qon\\Filter"},
    {"flash", "Qon\\Flash"},
    {"loader", "Qon\\Loader"},
    {"request", "Qon\\Http\\Request"},
    {"response", "Qon\\Http\\Response"},
    {"router", "Qon\\Mvc\\Router"},
    {"session", "Qon\\Session"},
    {"tag", "Qon\\Tag"},
    {"text", "Qon\\Text"},
    {"url", "Qon\\Mvc\\Url"},
    {"view", "Qon\\Mvc\\View"},
};

// The class of a table row, with the command-line variants.
const char* table_class(std::string_view service, const char* cls, bool cli) {
    if (cli && service == "dispatcher") return "Qon\\Cli\\Dispatcher";
    if (cli && service == "router") return "Qon\\Cli\\Router";
    return cls;
}

// The table's class names, interned at start-up with their class entries,
// found on first use (the framework's classes live as long as the process,
// and no class can take an internal class's name): a service built from
// the table needs no class look-up by name.  Index 0 holds the web class,
// 1 the command-line one.
constexpr size_t table_rows = sizeof(service_table) / sizeof(service_table[0]);
struct TableClass {
    zend_string* service = nullptr;
    zend_string* name[2] = {nullptr, nullptr};
    zend_class_entry* ce[2] = {nullptr, nullptr};
};
TableClass table_classes[table_rows];

// The rows found by the hash of their service name and of their class
// names: open addressing over a power of two of slots, each holding the
// row's number plus one (0 for an empty slot), and for the class names the
// variant too (row * 2 + cli).  The strings are interned with their
// hashes, and the table has room to spare, so a look-up visits a slot or
// two instead of every row.
constexpr size_t index_slots = 64;
static_assert(table_rows * 2 < index_slots && table_rows * 2 < 255, "the row indexes need room to spare");
uint8_t service_index[index_slots];
uint8_t class_index[index_slots];

void index_add(uint8_t* index, zend_string* s, size_t value) {
    size_t i = ZSTR_H(s) & (index_slots - 1);
    while (index[i]) i = (i + 1) & (index_slots - 1);
    index[i] = static_cast<uint8_t>(value + 1);
}

void intern_table_classes() {
    for (size_t i = 0; i < table_rows; ++i) {
        table_classes[i].service = qon::intern(service_table[i][0]);
        index_add(service_index, table_classes[i].service, i);
        for (int cli = 0; cli < 2; ++cli) {
            const char* cls = table_class(service_table[i][0], service_table[i][1], cli);
            table_classes[i].name[cli] = qon::intern(cls);
            // The command-line variant is mostly the same string: each
            // string is indexed once, under its first row and variant.
            if (cli == 1 && table_classes[i].name[1] == table_classes[i].name[0]) continue;
            bool seen = false;
            for (size_t j = 0; j < i && !seen; ++j) {
                seen = table_classes[j].name[0] == table_classes[i].name[cli] || table_classes[j].name[1] == table_classes[i].name[cli];
            }
            if (!seen) index_add(class_index, table_classes[i].name[cli], i * 2 + cli);
        }
    }
}

// The row whose service name has the text of `name`, or nullptr.
const TableClass* service_row(zend_string* name) {
    zend_ulong hash = zend_string_hash_val(name);
    for (size_t i = hash & (index_slots - 1);; i = (i + 1) & (index_slots - 1)) {
        if (!service_index[i]) return nullptr;
        const TableClass& row = table_classes[service_index[i] - 1];
        if (row.service == name || (ZSTR_H(row.service) == hash && zend_string_equal_content(name, row.service))) return &row;
    }
}

// The class entry of a table class name (the very interned string the
// table hands out); nullptr for any other string.
zend_class_entry* table_class_entry(zend_string* name) {
    if (!ZSTR_IS_INTERNED(name)) return nullptr;
    for (size_t i = zend_string_hash_val(name) & (index_slots - 1);; i = (i + 1) & (index_slots - 1)) {
        if (!class_index[i]) return nullptr;
        size_t found = class_index[i] - 1;
        TableClass& row = table_classes[found / 2];
        int cli = static_cast<int>(found % 2);
        if (row.name[cli] != name) continue;
        zend_class_entry* ce = row.ce[cli];
        if (!ce) {
            zend_string* lc = zend_string_tolower(name);
            ce = static_cast<zend_class_entry*>(zend_hash_find_ptr(EG(class_table), lc));
            zend_string_release(lc);
            if (!ce || ce->type != ZEND_INTERNAL_CLASS) return nullptr;
#ifndef ZTS
            row.ce[cli] = ce;
#endif
        }
        return ce;
    }
}

void warn_defaults() {
    zend_error(E_WARNING, "Second argument is not an array");
    qon::check();
}

// What getDefaults() holds under a name that is not a numeric string,
// without building the table: the entry of `defaults` under that name
// replaces the table's (array_merge), and a `defaults` that holds no array
// gives getDefaults' warning and no table at all.
qon::Value defaults_entry(zval* self, zend_string* name) {
    zval* own = defaults.slot(Z_OBJ_P(self));
    if (!own || Z_TYPE_P(own) != IS_ARRAY) {
        warn_defaults();
        return qon::Value();
    }
    if (zval* found = qon::kv::entry(Z_ARRVAL_P(own), name)) return qon::Value(found);
    if (const TableClass* row = service_row(name)) return qon::Value(row->name[is_cli() ? 1 : 0]);
    return qon::Value();
}

qon::Value resolve_definition(zval* self, const qon::Value& service, zend_string* key);

}  // namespace

namespace qon {

zval* di_default() {
    zval* di = static_prop_slot(ce::Di, names::di);
    if (di) ZVAL_DEREF(di);
    return di;
}

bool di_keeps_get(const zval* object) { return own_get.kept_by(object); }
bool di_keeps_set(const zval* object) { return own_set.kept_by(object); }

Value di_call_has(const zval* container, zend_string* name) {
    // Qon\Arr's own has, which Qon\Di keeps.
    return call_own(container, own_has, [&] { return Value(kv::has(PropTable(container, data), name)); }, Value(name));
}

Value di_call_get(const zval* container, zend_string* name) {
    if (Z_TYPE_P(container) != IS_OBJECT) return call(container, "get", Value(name));
    zval* self = const_cast<zval*>(container);
    return call_own(
        self, own_get,
        [&] {
            Value service;
            di_get(self, name, nullptr, service.z());
            return service;
        },
        Value(name));
}

Value di_call_set(const zval* container, zend_string* name, const zval* value) {
    if (Z_TYPE_P(container) != IS_OBJECT) return call(container, "set", Value(name), value);
    zval* self = const_cast<zval*>(container);
    return call_own(
        self, own_set,
        [&] {
            Value service;
            di_set(self, name, const_cast<zval*>(value), service.z());
            return service;
        },
        Value(name), value);
}

void di_get(zval* self, zend_string* key, zval* parameters, zval* return_value) {
    zend_string* name = key_or_empty(key);
    PropTable entries(self, data);
    if (own_has.kept_by(self)) {
        // Qon\Arr's own has: the entry itself is the answer.
        if (zval* found = entries.read() ? kv::entry(entries.read(), name) : nullptr) RETURN_COPY_DEREF(found);
    } else if (qon::call(self, "has", Value(name)).truthy()) {
        // parent::get(name): Qon\Arr's own get.
        return kv::get(entries, name, nullptr, return_value);
    }
    // Table entries win over the fallback definition; a falsy entry counts
    // as none.
    Value definition(parameters);
    zend_ulong index;
    if (own_get_defaults.kept_by(self) && !ZEND_HANDLE_NUMERIC_STR(ZSTR_VAL(name), ZSTR_LEN(name), index)) {
        Value table = defaults_entry(self, name);
        if (table.truthy()) definition = std::move(table);
    } else {
        Value table = qon::call(self, "getDefaults");
        if (table.is_array()) {
            if (zval* found = kv::entry(table.arr(), name); found && zend_is_true(found)) definition = Value(found);
        }
    }
    if (definition.is_null()) return;
    call_own(
        self, own_set,
        [&] {
            Value service;
            di_set(self, name, definition.z(), service.z());
            return service;
        },
        Value(name), definition)
        .ret(return_value);
}

void di_set(zval* self, zend_string* key, zval* value, zval* return_value) {
    zend_string* name = key_or_empty(key);
    Value definition(value);
    Value service = call_own(
        self, own_resolve,
        [&] {
            // An object other than a closure resolves to itself.
            if (definition.is_object() && !is_closure(definition)) return definition;
            return resolve_definition(self, definition, name);
        },
        definition, Value(name));
    PropTable entries(self, data);
    kv::set(entries, name, service);
    std::move(service).ret(return_value);
}

}  // namespace qon

QON_METHOD(Qon_Di, get) {
    zend_string* key;
    zval* parameters = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        Z_PARAM_STR_OR_NULL(key)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(parameters)
    ZEND_PARSE_PARAMETERS_END();
    qon::di_get(ZEND_THIS, key, parameters, return_value);
}

QON_METHOD(Qon_Di, set) {
    zend_string* key;
    zval* value;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_STR_OR_NULL(key)
        Z_PARAM_ZVAL(value)
    ZEND_PARSE_PARAMETERS_END();
    qon::di_set(ZEND_THIS, key, value, return_value);
}

QON_METHOD(Qon_Di, getDefaults) {
    ZEND_PARSE_PARAMETERS_NONE();
    bool cli = is_cli();
    qon::Value result = qon::Value::array(32);
    HashTable* ht = result.arr_for_write();
    for (size_t i = 0; i < table_rows; ++i) {
        qon::store(ht, service_table[i][0], qon::Value(table_classes[i].name[cli ? 1 : 0]));
    }
    qon::Value own(defaults.slot(Z_OBJ_P(ZEND_THIS)));
    if (!own.is_array()) {
        warn_defaults();
        return;
    }
    // array_merge: string keys replace in place or append, integer keys
    // append with new numbers.
    zend_string* skey;
    zval* val;
    ZEND_HASH_FOREACH_STR_KEY_VAL(own.arr(), skey, val) {
        ZVAL_DEREF(val);
        Z_TRY_ADDREF_P(val);
        if (skey) {
            zend_hash_update(ht, skey, val);
        } else {
            zend_hash_next_index_insert_new(ht, val);
        }
    }
    ZEND_HASH_FOREACH_END();
    std::move(result).ret(return_value);
}

namespace {

[[noreturn]] void not_instantiable(const qon::Value& service) {
    qon::fail("Service '%s' is not instantiable", service);
}

// A parameter type that autowiring never builds a class for: none, or one
// built-in type (reflection's named type, isBuiltin() true), nullable or not.
bool builtin_or_untyped(zend_type type) {
    if (!ZEND_TYPE_IS_SET(type)) return true;
    if (ZEND_TYPE_IS_COMPLEX(type)) return false;
    uint32_t mask = ZEND_TYPE_PURE_MASK_WITHOUT_NULL(type);
    return mask == MAY_BE_BOOL || (MAY_BE_ANY & ~MAY_BE_NULL) == mask || (mask && !(mask & (mask - 1)));
}

// build(name) of a class found by name, done here when the container keeps
// its own build, getParameters and getDependencies and the class needs no
// autowiring: it has no constructor, or one whose parameters are all
// optional and untyped or of a built-in type (the request and response,
// ...), so the argument list is empty.  Does what build's
// reflection steps do (isInstantiable, then newInstance or newInstanceArgs
// with no arguments).  Returns false, having done nothing, for any other
// class.
bool build_plain(zval* self, zend_class_entry* ce, const qon::Value& service, qon::Value& out) {
    if (!own_build.kept_by(self)) return false;
    zend_function* ctor = ce->constructor;
    if (ctor) {
        if (!own_get_parameters.kept_by(self) || !own_get_dependencies.kept_by(self)) return false;
        if (ctor->common.required_num_args > 0) return false;
        uint32_t count = ctor->common.num_args + ((ctor->common.fn_flags & ZEND_ACC_VARIADIC) ? 1 : 0);
        for (uint32_t i = 0; i < count; ++i) {
            if (!builtin_or_untyped(ctor->common.arg_info[i].type)) return false;
        }
    }
    uint32_t abstract = ZEND_ACC_INTERFACE | ZEND_ACC_TRAIT | ZEND_ACC_EXPLICIT_ABSTRACT_CLASS | ZEND_ACC_IMPLICIT_ABSTRACT_CLASS;
#if PHP_VERSION_ID >= 80100
    abstract |= ZEND_ACC_ENUM;
#endif
    if ((ce->ce_flags & abstract) || (ctor && !(ctor->common.fn_flags & ZEND_ACC_PUBLIC))) not_instantiable(service);
    qon::Value object;
    if (object_init_ex(object.z(), ce) != SUCCESS) {
        qon::check();
        return false;
    }
    zend_class_entry* old_scope = EG(fake_scope);
    EG(fake_scope) = ce;
    zend_function* constructor = Z_OBJ_HT_P(object.z())->get_constructor(object.obj());
    EG(fake_scope) = old_scope;
    qon::check();
    if (constructor) {
        if (!(constructor->common.fn_flags & ZEND_ACC_PUBLIC)) not_instantiable(service);
        zval rv;
        qon::call_known(constructor, object.obj(), Z_OBJCE_P(object.z()), &rv, 0, nullptr);
        zval_ptr_dtor(&rv);
        if (EG(exception)) {
            zend_object_store_ctor_failed(object.obj());
            throw qon::Thrown{};
        }
    }
    out = std::move(object);
    return true;
}

// resolve(service, key) of the container itself.
qon::Value resolve_definition(zval* self, const qon::Value& service, zend_string* key) {
    if (service.is_null()) return qon::Value();
    qon::Value result = service;
    if (service.is_string()) {
        if (zend_class_entry* ce = named_class(service)) {
            if (!build_plain(self, ce, service, result)) result = qon::call(self, "build", service);
        }
    } else if (service.is_object()) {
        if (is_closure(service)) result = qon::call_callable(service.z());
    } else if (service.is_array()) {
        // The element under the array's internal pointer, as key() and
        // current() report it.
        HashTable* ht = service.arr();
        HashPosition pos = ht->nInternalPointer;
        qon::Value element_key;
        zend_hash_get_current_key_zval_ex(ht, element_key.z(), &pos);
        zval* current = zend_hash_get_current_data_ex(ht, &pos);
        qon::Value value = current ? qon::Value(current) : qon::Value(false);
        bool numeric = element_key.is_long() ||
            (element_key.is_string() && is_numeric_string(Z_STRVAL_P(element_key.z()), Z_STRLEN_P(element_key.z()), nullptr, nullptr, 0));
        // A numeric key takes the class of this service in the table.
        auto class_of = [&]() -> qon::Value {
            if (!numeric) return element_key;
            qon::Value defaults = qon::call(self, "getDefaults");
            zval* entry = defaults.is_array() ? qon::find(defaults.arr(), qon::sv(key)) : nullptr;
            return qon::Value(entry);
        };
        qon::Value cls = class_of();
        qon::Value args = qon::Value::array(1);
        qon::append(args.arr_for_write(), value);
        result = qon::call(self, "build", cls, args);
    }
    if (result.is_object()) return result;
    qon::fail_formatted("Service '%s' cannot be resolved", result);
}

// The class a reflection class made for build(service) reflects.
zend_class_entry* built_class(const qon::Value& service, const qon::Value& reflection) {
    if (service.is_object()) return service.obj()->ce;
    qon::Value name = qon::call(reflection, "getName");
    zend_class_entry* ce = name.is_string() ? zend_lookup_class(name.str()) : nullptr;
    qon::check();
    return ce;
}

// Raises the error for a class met again while its dependencies are being
// autowired, naming the classes along the cycle.
[[noreturn]] void cyclic_dependency(zend_class_entry* ce) {
    const auto& order = qon::pending_builds().order();
    auto first = std::find(order.begin(), order.end(), static_cast<const void*>(ce));
    std::string chain;
    for (auto it = first; it != order.end(); ++it) {
        chain.append(qon::sv(static_cast<const zend_class_entry*>(*it)->name));
        chain.append(" -> ");
    }
    chain.append(qon::sv(ce->name));
    qon::fail("Cyclic dependency while building '%s': %s", qon::Value(ce->name), qon::Value(std::string_view(chain)));
}

}  // namespace

QON_METHOD(Qon_Di, resolve) {
    zval* service_arg;
    zend_string* key;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_ZVAL(service_arg)
        QON_PARAM_STR(key)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value service(service_arg);
    if (service.is_null()) return;
    resolve_definition(ZEND_THIS, service, key).ret(return_value);
}

QON_METHOD(Qon_Di, build) {
    zval* service_arg;
    zval* parameters_arg = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        Z_PARAM_ZVAL(service_arg)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY(parameters_arg)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value service(service_arg);
    qon::Value parameters = parameters_arg ? qon::Value(parameters_arg) : qon::Value::array();
    if (is_closure(service)) {
        call_with_values(service.z(), parameters).ret(return_value);
        return;
    }
    // Scalars and null reach the reflection class as a string, so that a bad
    // value gets the engine's "class does not exist" error (and null no
    // deprecation); objects and arrays go as they are, so an array meets the
    // engine's own type error instead of an array-to-string conversion.
    qon::Value reflection;
    if (service.is_object() || service.is_array()) {
        reflection = make(reflection_class_ptr, service);
    } else {
        qon::Value subject = service.to_string();
        qon::check();
        reflection = make(reflection_class_ptr, subject);
    }
    if (!qon::call(reflection, "isInstantiable").truthy()) {
        qon::fail("Service '%s' is not instantiable", service);
    }
    qon::Value constructor = qon::call(reflection, "getConstructor");
    if (constructor.is_null()) {
        if (!service.is_string()) qon::raise(qon::runtime_exception(), "Invalid class name");
        qon::call(reflection, "newInstance").ret(return_value);
        return;
    }
    qon::Value args;
    {
        // While its dependencies are autowired, the class is pending: asking
        // to build it again before then would never end.
        zend_class_entry* ce = built_class(service, reflection);
        if (qon::pending_builds().has(ce)) cyclic_dependency(ce);
        qon::PendingScope pending(qon::pending_builds(), ce);
        qon::Value dependencies = qon::call(constructor, "getParameters");
        parameters = qon::call(ZEND_THIS, "getParameters", dependencies, parameters);
        args = qon::call(ZEND_THIS, "getDependencies", dependencies, parameters);
    }
    qon::call(reflection, "newInstanceArgs", args).ret(return_value);
}

QON_METHOD(Qon_Di, getParameters) {
    zval* dependencies;
    zval* parameters;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_ARRAY(dependencies)
        Z_PARAM_ARRAY(parameters)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value result(parameters);
    // Positions become the names of the constructor parameters there;
    // named entries stay, so a position always wins over a name.
    qon::each(parameters, [&](const qon::Value& key, const qon::Value& value) {
        if (!key.is_long() && !is_numeric_string(Z_STRVAL_P(key.z()), Z_STRLEN_P(key.z()), nullptr, nullptr, 0)) {
            return true;
        }
        qon::Value position(key.to_long());
        qon::remove(result.arr_for_write(), key.z());
        qon::Value parameter = qon::must_get(Z_ARRVAL_P(dependencies), position.z());
        qon::Value name;
        if (parameter.is_object()) {
            name = qon::prop(parameter.z(), qon::names::name);
        } else {
            zend_error(E_NOTICE, "Trying to get property 'name' of non-object");
            qon::check();
        }
        qon::Value store_key = name.is_null() ? qon::Value(std::string_view()) : name;
        qon::store(result.arr_for_write(), store_key.z(), value);
        return true;
    });
    std::move(result).ret(return_value);
}

QON_METHOD(Qon_Di, getDependencies) {
    zval* parameters;
    zval* primitives_arg = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        Z_PARAM_ARRAY(parameters)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY(primitives_arg)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value primitives = primitives_arg ? qon::Value(primitives_arg) : qon::Value::array();
    qon::Value list = qon::Value::array();
    // Once an optional parameter is skipped, later values are passed by
    // name, so the engine fills the skipped defaults and nothing shifts.
    bool skipped = false;
    qon::each(parameters, [&](const qon::Value&, const qon::Value& parameter) {
        qon::Value dependency;
        qon::Value type = qon::call(parameter, "getType");
        if (type.is_object() && !qon::call(type, "isBuiltin").truthy()) {
            dependency = make(reflection_class_ptr, qon::call(type, "getName"));
        }
        qon::Value name = qon::call(parameter, "getName");
        auto add = [&](const qon::Value& value) {
            HashTable* out = list.arr_for_write();
            if (skipped) {
                qon::store(out, name.z(), value);
            } else {
                qon::append(out, value);
            }
        };
        if (zval* given = qon::find(primitives.arr(), name.z())) {
            add(qon::Value(given));
            return true;
        }
        if (dependency.is_null()) {
            if (qon::call(parameter, "isOptional").truthy()) {
                skipped = true;
            } else {
                add(qon::call(ZEND_THIS, "resolveNonClass", parameter));
            }
            return true;
        }
        qon::Value class_name = qon::call(dependency, "getName");
        // A container parameter gets the container doing the building, not
        // a new empty one that would also replace the default container.
        zend_class_entry* ce = named_class(class_name);
        if (ce && instanceof_function(ce, qon::ce::Di) && instanceof_function(Z_OBJCE_P(ZEND_THIS), ce)) {
            add(qon::Value(ZEND_THIS));
        } else {
            add(qon::call(ZEND_THIS, "build", class_name));
        }
        return true;
    });
    std::move(list).ret(return_value);
}

QON_METHOD(Qon_Di, resolveNonClass) {
    zval* parameter;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_OBJECT_OF_CLASS(parameter, reflection_parameter_ptr)
    ZEND_PARSE_PARAMETERS_END();
    if (qon::call(parameter, "isDefaultValueAvailable").truthy()) {
        qon::call(parameter, "getDefaultValue").ret(return_value);
        return;
    }
    qon::Value declaring = qon::call(parameter, "getDeclaringClass");
    qon::Value class_name = declaring.is_object() ? qon::call(declaring, "getName") : qon::Value(std::string_view());
    qon::fail("Unresolvable dependency resolving '%s' in class '%s'", parameter, class_name);
}

QON_METHOD(Qon_Di, errors) {
    zend_string* class_name = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        QON_PARAM_STR(class_name)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value cls = class_name ? qon::Value(class_name) : qon::Value("Qon\\Exception");
    auto handler = [&](const char* method) {
        qon::Value callable = qon::Value::array(2);
        qon::append(callable.arr_for_write(), cls);
        qon::append(callable.arr_for_write(), qon::Value(method));
        return callable;
    };
    qon::call_function("set_exception_handler", handler("handler"));
    qon::call_function("set_error_handler", handler("errorHandler"), qon::Value(static_cast<zend_long>(E_ALL)));
    qon::call_function("register_shutdown_function", handler("shutdownHandler"));
    qon::return_this(ZEND_THIS, return_value);
}

namespace {

// The engine's object hash (spl_object_hash) of an object, written into
// `out` (32 characters).  From PHP 8.1 on it is the object's handle in 16
// hexadecimal digits followed by 16 zeros; it is written here without the
// formatting machinery, since every hook applied to a model forms it.
constexpr size_t object_hash_size = 32;
void object_hash_into(zend_object* obj, char* out) {
#if PHP_VERSION_ID >= 80100
    static const char digits[] = "0123456789abcdef";
    uint64_t handle = static_cast<uint64_t>(static_cast<intptr_t>(obj->handle));
    for (int i = 15; i >= 0; --i) {
        out[i] = digits[handle & 15];
        handle >>= 4;
    }
    memset(out + 16, '0', 16);
#else
    zend_string* hash = php_spl_object_hash(obj);
    memcpy(out, ZSTR_VAL(hash), object_hash_size);
    zend_string_release(hash);
#endif
}

// The key of a hook applied with a context object: the name followed by
// the object's hash, written into `out` (ZSTR_LEN(name) + object_hash_size
// characters, no terminator).
void hook_key_into(zend_string* name, zend_object* obj, char* out) {
    memcpy(out, ZSTR_VAL(name), ZSTR_LEN(name));
    object_hash_into(obj, out + ZSTR_LEN(name));
}

zend_string* new_hook_key(zend_string* name, zend_object* obj) {
    zend_string* key = zend_string_alloc(ZSTR_LEN(name) + object_hash_size, 0);
    hook_key_into(name, obj, ZSTR_VAL(key));
    ZSTR_VAL(key)[ZSTR_LEN(key)] = '\0';
    return key;
}

// The hook key: the name, followed by the object hash of a context object.
qon::Value hook_key(zend_string* name, const zval* context) {
    if (!context || Z_TYPE_P(context) != IS_OBJECT) return qon::Value(name);
    return qon::Value::adopt_str(new_hook_key(name, Z_OBJ_P(context)));
}

// The entry of a hook key in the table, created with its empty bucket of
// priority 0 when missing (or when it holds no array).
zval* hook_entry(zval* self, const qon::Value& key) {
    HashTable* table = hooks.array_for_write(Z_OBJ_P(self));
    zval* entry = zend_symtable_find(table, key.str());
    if (entry) ZVAL_DEREF(entry);
    if (!entry || Z_TYPE_P(entry) != IS_ARRAY) {
        zval fresh, bucket;
        array_init(&fresh);
        array_init(&bucket);
        zend_hash_index_update(Z_ARRVAL(fresh), 0, &bucket);
        entry = zend_symtable_update(table, key.str(), &fresh);
    }
    SEPARATE_ARRAY(entry);
    return entry;
}

// The entry under which a missing key is recorded when a hook is applied:
// its one empty bucket of priority 0, kept for the process (an immutable
// array costs the walk no allocation; the first hook() of the key
// separates its own copy).
qon::KeptTable empty_entry_kept(1);

// The entry of a hook key for a walk, which only reads it: as hook_entry
// gives it, a missing key (or one holding no array) being recorded first.
// The array recorded under a hook key, or nullptr (no table, no entry,
// or an entry holding no array).
zval* recorded_hook_entry(zval* self, zend_string* key) {
    zval* own = hooks.slot(Z_OBJ_P(self));
    if (!own || Z_TYPE_P(own) != IS_ARRAY) return nullptr;
    zval* entry = zend_symtable_find(Z_ARRVAL_P(own), key);
    if (entry) ZVAL_DEREF(entry);
    return entry && Z_TYPE_P(entry) == IS_ARRAY ? entry : nullptr;
}

zval* hook_entry_to_walk(zval* self, const qon::Value& key) {
    if (zval* entry = recorded_hook_entry(self, key.str())) return entry;
    const zval* empty = empty_entry_kept.find(qon::names::hooks);
    if (!empty) {
        qon::Value fresh = qon::Value::array(1);
        zval bucket;
        array_init(&bucket);
        zend_hash_index_update(fresh.arr_for_write(), 0, &bucket);
        empty = empty_entry_kept.keep(qon::names::hooks, fresh.z());
    }
    if (!empty) return hook_entry(self, key);
    zval copy;
    ZVAL_COPY_VALUE(&copy, empty);
    return zend_symtable_update(hooks.array_for_write(Z_OBJ_P(self)), key.str(), &copy);
}

// The same for a key given as text: the key's string is made only when the
// key is missing and gets recorded.
zval* hook_entry_to_walk(zval* self, std::string_view key_text) {
    zval* own = hooks.slot(Z_OBJ_P(self));
    if (own && Z_TYPE_P(own) == IS_ARRAY) {
        zval* entry = zend_symtable_str_find(Z_ARRVAL_P(own), key_text.data(), key_text.size());
        if (entry) ZVAL_DEREF(entry);
        if (entry && Z_TYPE_P(entry) == IS_ARRAY) return entry;
    }
    qon::Value key = qon::Value::adopt_str(zend_string_init(key_text.data(), key_text.size(), 0));
    return hook_entry_to_walk(self, key);
}

// The positional arguments of a hook's callables: the values of `args`,
// in order, taken once for every callable of the application.  References
// in `args` stay references, as call_user_func_array passes them, so a
// callable taking a parameter by reference can change the caller's value.
struct HookArgs {
    zval inline_slots[4];
    std::vector<zval> more;
    zval* argv = inline_slots;
    uint32_t argc = 0;

    // One argument.
    explicit HookArgs(const zval* one) {
        ZVAL_COPY(&argv[0], one);
        argc = 1;
    }
    explicit HookArgs(HashTable* args) {
        uint32_t n = args ? zend_hash_num_elements(args) : 0;
        if (n > 4) {
            more.resize(n);
            argv = more.data();
        }
        if (!n) return;
        zval* v;
        ZEND_HASH_FOREACH_VAL(args, v) {
            ZVAL_COPY(&argv[argc], v);
            ++argc;
        }
        ZEND_HASH_FOREACH_END();
    }
    ~HookArgs() {
        for (uint32_t i = 0; i < argc; ++i) zval_ptr_dtor(&argv[i]);
    }
    HookArgs(const HookArgs&) = delete;
    HookArgs& operator=(const HookArgs&) = delete;
};

}  // namespace

QON_METHOD(Qon_Di, hook) {
    zend_string* name;
    zval* callback;
    zval* context = nullptr;
    zend_long priority = 10;
    bool priority_null = false;
    ZEND_PARSE_PARAMETERS_START(2, 4)
        QON_PARAM_STR(name)
        Z_PARAM_ZVAL(callback)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(context)
        Z_PARAM_LONG_OR_NULL(priority, priority_null)
    ZEND_PARSE_PARAMETERS_END();
    // A null priority is 0, as the integer conversion makes it.
    if (priority_null) priority = 0;
    if (!zend_is_callable(callback, 0, nullptr)) {
        qon::return_this(ZEND_THIS, return_value);
        return;
    }
    qon::Value key = hook_key(name, context);
    zval* entry = hook_entry(ZEND_THIS, key);
    zval* bucket = zend_hash_index_find(Z_ARRVAL_P(entry), static_cast<zend_ulong>(priority));
    if (bucket) ZVAL_DEREF(bucket);
    if (!bucket || Z_TYPE_P(bucket) != IS_ARRAY) {
        zval fresh;
        array_init(&fresh);
        bucket = zend_hash_index_update(Z_ARRVAL_P(entry), static_cast<zend_ulong>(priority), &fresh);
    }
    SEPARATE_ARRAY(bucket);
    Z_TRY_ADDREF_P(callback);
    if (!zend_hash_next_index_insert(Z_ARRVAL_P(bucket), callback)) {
        // A bucket whose largest key is PHP_INT_MAX has no next index.
        zval_ptr_dtor(callback);
        zend_throw_error(nullptr, "Cannot add element to the array as the next element is already occupied");
        return;
    }
    qon::return_this(ZEND_THIS, return_value);
}

namespace {

// Calls the callables of a hook key's entry, bucket by bucket: false when
// it stopped on a callable that cannot be called.
bool walk_hooks(zval* entry, HookArgs& arguments) {
    // Walks a snapshot: callables registered or keys removed meanwhile take
    // part from the next application on.
    // The key's table of buckets is held for the whole walk (released on
    // every way out, exceptions included).
    qon::Value held(entry);
    HashTable* buckets = held.arr();
    zval* entry_bucket;
    ZEND_HASH_FOREACH_VAL(buckets, entry_bucket) {
        // The bucket may be a PHP reference that a callable empties, grows
        // or replaces; the array walked is held until its walk ends.
        qon::Value bucket(entry_bucket);
        if (!bucket.is_array()) continue;
        zval* callable;
        ZEND_HASH_FOREACH_VAL(bucket.arr(), callable) {
            // The callable is checked and resolved once; the call then uses
            // what the check found.
            char* error = nullptr;
            zend_fcall_info_cache fcc;
            if (!zend_is_callable_ex(callable, nullptr, 0, nullptr, &fcc, &error)) {
                zend_error(E_WARNING, "%s", error ? error : "Invalid callback");
                if (error) efree(error);
                qon::check();
                return false;
            }
            if (error) efree(error);
            // Held for the call, which may take it out of the table.
            qon::Value hold(callable);
            zval rv;
            ZVAL_UNDEF(&rv);
            zend_fcall_info fci;
            fci.size = sizeof(fci);
            ZVAL_COPY_VALUE(&fci.function_name, hold.z());
            fci.object = fcc.object;
            fci.retval = &rv;
            fci.param_count = arguments.argc;
            fci.params = arguments.argv;
            fci.named_params = nullptr;
            zend_call_function(&fci, &fcc);
            zval_ptr_dtor(&rv);
            qon::check();
        }
        ZEND_HASH_FOREACH_END();
    }
    ZEND_HASH_FOREACH_END();
    return true;
}

// applyHook(name, args, context) of the container itself: false when it
// stopped on a callable that cannot be called (the method then gives null).
bool apply_hooks(zval* self, zend_string* name, HashTable* args, const zval* context) {
    HookArgs arguments(args);
    qon::Value key = hook_key(name, context);
    return walk_hooks(hook_entry_to_walk(self, key), arguments);
}

#ifndef ZTS
// The hook keys of applications with an object context (the model hooks),
// kept for the request by object handle and hook name: a key is then
// formed and hashed once, and the table's entry, recorded under that same
// string, is found by identity.  A handle reused by a later object has the
// same hash text, so its key stands for the new object as well.
struct CachedKey {
    uint32_t handle;
    zend_string* name;
    zend_string* key;
};
CachedKey cached_keys[256];
// The slots filled this request, in the order they were first filled, so
// that the request's end visits only those (most requests fill none).
uint8_t filled_slots[256];
size_t filled_count = 0;

zend_string* cached_hook_key(zend_string* name, zend_object* obj) {
    size_t slot = (obj->handle * 8 + (reinterpret_cast<uintptr_t>(name) >> 4)) & 255;
    CachedKey& c = cached_keys[slot];
    if (c.key && c.handle == obj->handle && c.name == name) return c.key;
    if (c.key) {
        zend_string_release(c.key);
    } else {
        filled_slots[filled_count++] = static_cast<uint8_t>(slot);
    }
    zend_string* key = new_hook_key(name, obj);
    zend_string_hash_val(key);
    c = CachedKey{obj->handle, name, key};
    return key;
}

// At request end: the kept keys are released (the names they were kept
// under are interned for the process).
void forget_cached_keys() {
    for (size_t i = 0; i < filled_count; ++i) {
        CachedKey& c = cached_keys[filled_slots[i]];
        if (c.key) zend_string_release(c.key);
        c = CachedKey{0, nullptr, nullptr};
    }
    filled_count = 0;
}
#endif

// Whether a hook key's entry holds a callable in any of its buckets (the
// walk skips a bucket that holds no array).
inline bool has_callables(zval* entry) {
    zval* bucket;
    ZEND_HASH_FOREACH_VAL(Z_ARRVAL_P(entry), bucket) {
        ZVAL_DEREF(bucket);
        if (Z_TYPE_P(bucket) == IS_ARRAY && zend_hash_num_elements(Z_ARRVAL_P(bucket)) > 0) return true;
    }
    ZEND_HASH_FOREACH_END();
    return false;
}

// applyHook(name, [subject], subject): the key is formed once per object
// and name (or on the stack), so applying a key already recorded allocates
// nothing.
void apply_object_hook(zval* self, zend_string* name, zval* subject) {
#ifndef ZTS
    if (ZSTR_IS_INTERNED(name)) {
        qon::Value key(cached_hook_key(name, Z_OBJ_P(subject)));
        zval* entry = hook_entry_to_walk(self, key);
        // A key applied before and never hooked has only its empty bucket:
        // nothing to call.
        if (!has_callables(entry)) return;
        HookArgs arguments(subject);
        walk_hooks(entry, arguments);
        return;
    }
#endif
    HookArgs arguments(subject);
    char text[128];
    size_t len = ZSTR_LEN(name) + object_hash_size;
    if (len > sizeof(text)) {
        zval context;
        ZVAL_OBJ(&context, Z_OBJ_P(subject));
        walk_hooks(hook_entry_to_walk(self, hook_key(name, &context)), arguments);
        return;
    }
    hook_key_into(name, Z_OBJ_P(subject), text);
    walk_hooks(hook_entry_to_walk(self, std::string_view(text, len)), arguments);
}

}  // namespace

QON_METHOD(Qon_Di, applyHook) {
    zend_string* name;
    zval* args = nullptr;
    zval* context = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 3)
        QON_PARAM_STR(name)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY_OR_NULL(args)
        Z_PARAM_ZVAL(context)
    ZEND_PARSE_PARAMETERS_END();
    if (apply_hooks(ZEND_THIS, name, args ? Z_ARRVAL_P(args) : nullptr, context)) qon::return_this(ZEND_THIS, return_value);
}

namespace qon {

Value di_call_build(const zval* container, const Value& name, zend_class_entry* ce) {
    if (Z_TYPE_P(container) == IS_OBJECT) {
        Value built;
        if (build_plain(const_cast<zval*>(container), ce, name, built)) return built;
    }
    return call(container, "build", name);
}

namespace {

// The application of a hook that the container's own applyHook runs (or
// the call by name when it does not).
zend_never_inline void apply_object_hook_call(const zval* container, zend_string* name, zval* subject, bool own) {
    // The container is held while its callables run (one of them may
    // replace the reference the caller read it from).
    Value held(container);
    zval* self = held.z();
    if (own) {
        MethodFrame frame(own_apply_hook.fn, self);
        apply_object_hook(self, name, subject);
        return;
    }
    Value args = Value::array(1);
    append(args.arr_for_write(), Value(subject));
    call(self, "applyHook", Value(name), args, Value(subject));
}

}  // namespace

void di_call_apply_object_hook(const zval* container, zend_string* name, zval* subject) {
    bool own = own_apply_hook.kept_by(container) && Z_TYPE_P(subject) == IS_OBJECT;
#ifndef ZTS
    // A key applied to this subject before and never hooked since: the
    // walk would call nothing and record nothing.  (The common case of a
    // model's write, checked without the frame and the hold.)
    if (own && ZSTR_IS_INTERNED(name)) {
        zval* self = const_cast<zval*>(container);
        zval* entry = recorded_hook_entry(self, cached_hook_key(name, Z_OBJ_P(subject)));
        if (entry && !has_callables(entry)) return;
    }
#endif
    apply_object_hook_call(container, name, subject, own);
}

void di_call_apply_hook_with(const zval* container, zend_string* name, const Value& value) {
    zval* self = const_cast<zval*>(container);
    if (own_apply_hook.kept_by(self)) {
        // applyHook(name, [value]) of the container itself, its one
        // argument taken as it stands rather than through an array.
        MethodFrame frame(own_apply_hook.fn, self);
        zval* entry = hook_entry_to_walk(self, Value(name));
        // A key with no callables (the usual case: recorded, never hooked)
        // has nothing to call.
        if (!has_callables(entry)) return;
        HookArgs arguments(value.z());
        walk_hooks(entry, arguments);
        return;
    }
    Value args = Value::array(1);
    append(args.arr_for_write(), value);
    call(self, "applyHook", Value(name), args);
}

void di_call_apply_hook(const zval* container, zend_string* name, const Value& args) {
    zval* self = const_cast<zval*>(container);
    call_own(self, own_apply_hook, [&] { apply_hooks(self, name, args.is_array() ? args.arr() : nullptr, nullptr); },
             Value(name), args);
}

}  // namespace qon

QON_METHOD(Qon_Di, getHooks) {
    zend_string* name = nullptr;
    zval* context = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_STR_OR_NULL(name)
        Z_PARAM_ZVAL(context)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value table(hooks.slot(Z_OBJ_P(ZEND_THIS)));
    if (!name || ZSTR_LEN(name) == 0) {
        std::move(table).ret(return_value);
        return;
    }
    if (!table.is_array()) return;
    qon::Value key = hook_key(name, context);
    if (zval* entry = zend_symtable_find(table.arr(), key.str())) RETURN_COPY_DEREF(entry);
}

QON_METHOD(Qon_Di, clearHooks) {
    zend_string* name = nullptr;
    zval* context = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_STR_OR_NULL(name)
        Z_PARAM_ZVAL(context)
    ZEND_PARSE_PARAMETERS_END();
    if (!name || ZSTR_LEN(name) == 0) {
        hooks.set(Z_OBJ_P(ZEND_THIS), qon::Value::array().z());
    } else {
        qon::Value key = hook_key(name, context);
        zend_symtable_del(hooks.array_for_write(Z_OBJ_P(ZEND_THIS)), key.str());
    }
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Di, __call) {
    zend_string* method;
    zval* arguments = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        QON_PARAM_STR(method)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(arguments)
    ZEND_PARSE_PARAMETERS_END();
    std::string_view m = qon::sv(method);
    bool getter = m.size() >= 3 && m.substr(0, 3) == "get";
    bool setter = m.size() >= 3 && m.substr(0, 3) == "set";
    if (!getter && !setter) {
        // The message is the text itself (the method named in it), not a
        // format with the name as its argument.
        std::string message = "Call to undefined method or service '";
        message.append(m).append("'");
        qon::fail(message);
    }
    // getFooBar() asks for "fooBar": only the first letter is lowered.
    zend_string* name = zend_string_init(m.data() + 3, m.size() - 3, 0);
    if (ZSTR_LEN(name) > 0) ZSTR_VAL(name)[0] = zend_tolower_ascii(ZSTR_VAL(name)[0]);
    qon::Value service_name = qon::Value::adopt_str(name);
    zval* first = nullptr;
    if (arguments) {
        ZVAL_DEREF(arguments);
        if (Z_TYPE_P(arguments) == IS_ARRAY) first = zend_hash_index_find(Z_ARRVAL_P(arguments), 0);
    }
    qon::Value argument(first);
    qon::call_own(
        ZEND_THIS, getter ? own_get : own_set,
        [&] {
            qon::Value result;
            if (getter) {
                qon::di_get(ZEND_THIS, name, first, result.z());
            } else {
                qon::di_set(ZEND_THIS, name, argument.z(), result.z());
            }
            return result;
        },
        service_name, argument)
        .ret(return_value);
}

namespace qon {

QON_CLASS(Di, extends(ce::Arr)) {
    data.init(ce::Di, names::data);
    defaults.init(ce::Di, names::defaults);
    hooks.init(ce::Di, names::hooks);
    own_has.init(ce::Di, "has");
    own_get.init(ce::Di, "get");
    own_set.init(ce::Di, "set");
    own_resolve.init(ce::Di, "resolve");
    own_build.init(ce::Di, "build");
    own_get_defaults.init(ce::Di, "getdefaults");
    own_get_parameters.init(ce::Di, "getparameters");
    own_get_dependencies.init(ce::Di, "getdependencies");
    own_apply_hook.init(ce::Di, "applyhook");
#ifndef ZTS
    on_request_end(forget_cached_keys);
#endif
    array_initialiser(ce::Di, {"data", "defaults", "hooks"});
    intern_table_classes();
}

}  // namespace qon
