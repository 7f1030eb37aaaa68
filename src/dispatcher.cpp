// Qon\Dispatcher: the dispatch loop shared by the web and console
// dispatchers.
//
// dispatch() loads the route's module (when modules are registered), builds
// the handler through the container and runs its optional before() and
// initialize(), the action method and the optional after(), following
// forwards until a route runs to its end or the iteration limit `loops` is
// passed.  Nothing here knows about HTTP: a subclass names its handler
// classes and action methods through `handlers`, `handlerSuffix`,
// `actionSuffix` and getActiveMethod(), and may wrap dispatch().
#include <vector>

#include "support/qon.h"
#include "di.h"
#include "support/accessors.h"
#include "dispatcher.h"
#include "dispatcher_arginfo.h"

namespace {

// Codes for the failures dispatch_loop() raises itself. Failures in load_module() go through
// qon::fail and carry none of these.
constexpr zend_long cyclic_code = 1;
constexpr zend_long handler_code = 2;
constexpr zend_long action_code = 3;
constexpr zend_long params_code = 4;

// "namespace" is a C++ keyword, so it has no entry among the known names.
zend_string* name_namespace = nullptr;

// Lets the loop store a derived namespace without a method call while still honouring a subclass
// that overrides setDefaultNamespace.
qon::OwnMethod own_set_default_namespace;

// The properties the loop reads and writes on every iteration, reached by
// their slots.
struct LoopProps {
    // `ns` stands for the PHP property `namespace`. The slots are resolved in
    // QON_CLASS(Dispatcher) at the end, so a new member needs an init line there before the loop
    // can use it.
    qon::DeclaredProp di, defaultNamespace, activeHandler, lastHandler, loops, finished, forwards, forwarded, silent,
        modules, module, ns, handler, action, params, returnedValue, handlers, handlerSuffix, actionSuffix,
        endedByBefore;
} P;

inline qon::Value rd(zend_object* obj, const qon::DeclaredProp& p) { return qon::Value(p.slot(obj)); }
void wr(zend_object* obj, const qon::DeclaredProp& p, const qon::Value& v) { p.set(obj, v.z()); }
qon::OwnMethod own_get_active_method;

// The list is created on the first call, so a class in another source file can register its method
// whatever order the files' statics are set up in.
std::vector<qon::ActiveMethod>& active_methods() {
    static std::vector<qon::ActiveMethod> list;
    return list;
}

// Calls a method found with find_method_lc on the object with the given
// arguments, at whatever visibility it has: the optional handler methods
// are the application's hooks into the loop, not part of its public API.
qon::Value call_found(zend_object* obj, zend_function* fn, uint32_t argc = 0, zval* argv = nullptr) {
    zval rv;
    ZVAL_UNDEF(&rv);
    // The extra reference keeps the object alive through the call even if the method overwrites
    // the properties that hold it.
    GC_ADDREF(obj);
    // A static method gets no object, but obj->ce is still passed as the called class, so static::
    // inside it means the handler's own class.
    zend_call_known_function(fn, (fn->common.fn_flags & ZEND_ACC_STATIC) ? nullptr : obj, obj->ce, &rv, argc, argv,
                             nullptr);
    OBJ_RELEASE(obj);
    // Taken over before check(), so the returned value has an owner if check() throws.
    qon::Value result = qon::Value::adopt(&rv);
    qon::check();
    return result;
}

// Read afresh at each test, because a handler calling forward() changes the property while the
// loop is running.
bool finished(zval* self) { return rd(Z_OBJ_P(self), P.finished).truthy(); }

// `forwards` counted up by one, as ++ would.
qon::Value count_forward(zval* self) {
    qon::Value n = rd(Z_OBJ_P(self), P.forwards);
    // The quick path covers plain integers, such as 1 to 2. The engine's increment deals with the
    // rest: null becomes 1, and ZEND_LONG_MAX turns into a float instead of wrapping round.
    if (n.is_long() && n.lval() < ZEND_LONG_MAX) {
        n = qon::Value(n.lval() + 1);
    } else {
        increment_function(n.z());
        qon::check();
    }
    wr(Z_OBJ_P(self), P.forwards, n);
    return n;
}

// The action method name, from the class's own getActiveMethod when it
// keeps one of the framework's, otherwise by name.
qon::Value active_method(zval* self) {
    // The first registered entry whose method the object's class still keeps is used. A class that
    // overrides getActiveMethod in PHP matches none and is called by name below, with its result
    // turned into a string for the method lookup.
    for (const auto& m : active_methods()) {
        if (m.own.kept_by(self)) return m.body(self);
    }
    qon::Value name = qon::call(self, "getActiveMethod");
    return name.is_string() ? name : name.to_string();
}

// Joins `action` and `actionSuffix` as they stand: "edit" and "Action" give "editAction". Case is
// not adjusted here, since find_method_named() lower-cases the name before its lookup.
qon::Value base_active_method(zval* self) {
    zend_object* obj = Z_OBJ_P(self);
    qon::Value action = qon::text(rd(obj, P.action));
    qon::Value suffix = qon::text(rd(obj, P.actionSuffix));
    return qon::Value::adopt_str(zend_string_concat2(Z_STRVAL_P(action.z()), Z_STRLEN_P(action.z()),
                                                     Z_STRVAL_P(suffix.z()), Z_STRLEN_P(suffix.z())));
}

// Looks an entry up in the module table: an array with the key-exists
// test, or an ArrayAccess object through offsetExists/offsetGet.  Returns
// false when there is no such entry.
bool module_entry(const qon::Value& modules, const qon::Value& name, qon::Value& out) {
    if (modules.is_array()) {
        // An entry that exists but holds null counts as found, so load_module() reports it as a
        // definition that is not an array and not as an unregistered module.
        if (zval* found = qon::find(modules.arr(), name.z())) {
            out = qon::Value(found);
            return true;
        }
        return false;
    }
    if (modules.instance_of(zend_ce_arrayaccess)) {
        // Asked first, so that offsetGet is not called for a name the object does not have.
        if (!qon::call(modules, "offsetExists", name).truthy()) return false;
        out = qon::call(modules, "offsetGet", name);
        return true;
    }
    return false;
}

// PHP's file_exists, quietly (open_basedir honoured); a path holding a NUL
// byte names nothing.
bool path_exists(const qon::Value& path) {
    // The stat call takes a C string and would stop at the NUL, testing a shorter path than the
    // one given. A value that is not a string, null included, counts as missing.
    if (!path.is_string() || memchr(Z_STRVAL_P(path.z()), '\0', Z_STRLEN_P(path.z()))) return false;
    php_stream_statbuf ssb;
    return php_stream_stat_path_ex(Z_STRVAL_P(path.z()), PHP_STREAM_URL_STAT_QUIET, &ssb, nullptr) == 0;
}

qon::Value concat(const qon::Value& a, std::string_view sep, const qon::Value& b) {
    qon::Value x = qon::text(a), y = qon::text(b);
    return qon::Value::adopt_str(zend_string_concat3(Z_STRVAL_P(x.z()), Z_STRLEN_P(x.z()), sep.data(), sep.size(),
                                                     Z_STRVAL_P(y.z()), Z_STRLEN_P(y.z())));
}

// Loads the module named by `module`: registers its namespace with the
// loader, creates the module object with the container and lets it add
// its autoloaders and services.
void load_module(zval* self, const qon::Value& di, const qon::Value& modules) {
    // Runs on each pass of the loop while `modules` is truthy, so a forward within the same module
    // creates the module object and calls its two register methods again.
    zend_object* obj = Z_OBJ_P(self);
    qon::Value name = rd(obj, P.module);
    qon::Value definition;
    if (!module_entry(modules, name, definition)) {
        qon::fail("Module '%s' isn't registered in the application container", name);
    }
    if (!definition.is_array()) qon::fail("Module definition must be an array");
    HashTable* def = definition.arr();
    qon::Value path;
    if (zval* p = qon::find(def, "path")) {
        path = qon::Value(p);
        if (!path_exists(path)) qon::fail("Module definition path '%s' doesn't exist", path);
    }
    // Both names have fallbacks: the class is "Module", and the namespace is the class name. A
    // definition holding just class "Blog" therefore names the class Blog\Blog, and one with
    // neither key names Module\Module.
    qon::Value cls("Module");
    if (zval* c = qon::find(def, "class")) cls = qon::Value(c);
    qon::Value ns = cls;
    if (zval* n = qon::find(def, "namespace")) ns = qon::Value(n);

    qon::Value loader = qon::service(di.z(), qon::names::loader);
    // A handler namespace that the loop derived from the previous module's
    // namespace follows the route to this module; one the application set
    // itself stays.
    qon::Value old_ns = rd(obj, P.ns);
    qon::Value current = rd(obj, P.defaultNamespace);
    if (current.truthy() && !qon::loose_equals(old_ns, ns)) {
        // With `handlers` "Controllers", going from namespace Blog to Shop finds
        // "Blog\Controllers" here, clears it, and lets the loop derive "Shop\Controllers". A value
        // such as "Admin\Pages" does not match and is kept.
        qon::Value derived = concat(old_ns, "\\", rd(obj, P.handlers));
        if (current.is_string() && zend_string_equals(current.str(), derived.str())) {
            wr(obj, P.defaultNamespace, qon::Value());
        }
    }
    // Must follow the comparison above, which needs the previous module's namespace. The loop
    // reads the new one when it derives the handler namespace.
    wr(obj, P.ns, ns);
    // A module without a path gives the loader no base directory, which it
    // takes as the empty string.
    qon::Value base = path.is_null() ? qon::Value("") : path;
    // Done before the class lookup below, which may need the loader to find the module's class.
    // register is called on whatever addNamespace returns.
    qon::Value registered = qon::call(loader, "addNamespace", ns, base);
    qon::call(registered, "register");

    qon::Value class_name = concat(ns, "\\", cls);
    zend_class_entry* ce = qon::lookup_class(class_name.str());
    // An exception raised while the class was being loaded goes first; the "not found" error is
    // for a lookup that failed quietly.
    qon::check();
    if (!ce) {
        zend_throw_error(nullptr, "Class \"%s\" not found", Z_STRVAL_P(class_name.z()));
        throw qon::Thrown{};
    }
    qon::Value module;
    if (object_init_ex(module.z(), ce) == FAILURE) throw qon::Thrown{};
    if (ce->constructor) {
        zval arg;
        // Borrowed without a new reference, as `di` keeps the container alive until the
        // constructor returns.
        ZVAL_COPY_VALUE(&arg, di.z());
        zval rv;
        ZVAL_UNDEF(&rv);
        zend_call_known_function(ce->constructor, module.obj(), ce, &rv, 1, &arg, nullptr);
        zval_ptr_dtor(&rv);
        qon::check();
    }
    // Autoloaders come first, so that registerServices can already use classes they make loadable.
    qon::call(module, "registerAutoloaders", loader);
    qon::call(module, "registerServices", di);
}

// Calls the action method with the route parameters as positional
// arguments.  Returns false when the engine refuses the call.
bool call_action(zend_object* handler, zend_function* fn, const qon::Value& params, qon::Value& result) {
    // Calling a zend_function directly skips the engine's visibility test, so it is made here. An
    // action is reachable from a route and must be public, unlike the optional methods run by
    // call_found().
    if (!(fn->common.fn_flags & ZEND_ACC_PUBLIC)) {
        zend_error(E_WARNING, "Invalid callback %s::%s, cannot access %s method %s::%s()", ZSTR_VAL(handler->ce->name),
                   ZSTR_VAL(fn->common.function_name),
                   (fn->common.fn_flags & ZEND_ACC_PRIVATE) ? "private" : "protected",
                   ZSTR_VAL(fn->common.scope->name), ZSTR_VAL(fn->common.function_name));
        // A PHP error handler may have turned the warning into an exception, which then takes the
        // place of the false result.
        qon::check();
        return false;
    }
    // The arguments: on the stack for the usual few parameters.
    uint32_t count = zend_hash_num_elements(params.arr());
    // Up to 8 arguments stay on the stack. From 9 on, the vector is sized once before use, so argv
    // remains valid while it is filled.
    zval inline_args[8];
    std::vector<zval> more;
    zval* argv = inline_args;
    if (count > 8) {
        more.resize(count);
        argv = more.data();
    }
    uint32_t argc = 0;
    zval* val;
    ZEND_HASH_FOREACH_VAL(params.arr(), val) {
        // Each argument holds its own reference, so the action can replace `params` without
        // freeing what it was given. Keys are ignored: ["id" => 5, "page" => 2] is passed as 5, 2.
        ZVAL_COPY_DEREF(&argv[argc], val);
        ++argc;
    }
    ZEND_HASH_FOREACH_END();
    zval rv;
    ZVAL_UNDEF(&rv);
    GC_ADDREF(handler);
    zend_call_known_function(fn, (fn->common.fn_flags & ZEND_ACC_STATIC) ? nullptr : handler, handler->ce, &rv, argc,
                             argv, nullptr);
    OBJ_RELEASE(handler);
    // Released before check(), which may throw and skip the rest of the function.
    for (uint32_t i = 0; i < argc; ++i) zval_ptr_dtor(&argv[i]);
    result = qon::Value::adopt(&rv);
    qon::check();
    return true;
}

}  // namespace

namespace qon {

Value service(const zval* di, zend_string* name) {
    // A container that overrides get in PHP fails this test and is called by name, so the override
    // is respected.
    if (di && Z_TYPE_P(di) == IS_OBJECT && di_keeps_get(di)) {
        Value out;
        di_get(const_cast<zval*>(di), name, nullptr, out.z());
        check();
        return out;
    }
    return call(di, "get", Value(name));
}

// The function table is keyed by lower-case names, so `lcname` must be lower-case already.
// Inherited methods are found at whatever visibility, and the pointer belongs to the class, so it
// is not freed.
zend_function* find_method_lc(const zval* object, zend_string* lcname) {
    if (!object || Z_TYPE_P(object) != IS_OBJECT) return nullptr;
    return static_cast<zend_function*>(zend_hash_find_ptr(&Z_OBJCE_P(object)->function_table, lcname));
}

zend_function* find_method_named(const zval* object, std::string_view name) {
    if (!object || Z_TYPE_P(object) != IS_OBJECT) return nullptr;
    ALLOCA_FLAG(use_heap)
    zend_string* lc;
    // The lower-case copy is temporary: on the stack, or on the heap when too long, which use_heap
    // records for the matching free. The function found does not depend on it.
    ZSTR_ALLOCA_ALLOC(lc, name.size(), use_heap);
    zend_str_tolower_copy(ZSTR_VAL(lc), name.data(), name.size());
    zend_function* fn = find_method_lc(object, lc);
    ZSTR_ALLOCA_FREE(lc, use_heap);
    return fn;
}

// Sets the status and uses the response's own message for it as the body. The loop returns this
// response in place of a handler, so callers of a silent dispatcher can receive either kind of
// object.
Value silent_answer(const Value& response, zend_long status) {
    Value code(status);
    call(response, "setStatus", code);
    Value message = call(response, "getMessage", code);
    call(response, "setBody", message);
    return response;
}

DispatcherAccessors dispatcher_accessors;

const DeclaredProp* dispatcher_prop(zend_string* name) {
    static const DeclaredProp* const settable[] = {&P.modules, &P.module, &P.handler,
                                                   &P.action,  &P.params, &P.returnedValue};
    for (const DeclaredProp* p : settable) {
        // Compares addresses, not text, so the name has to be the same string object the slot was
        // initialised with. An equal string allocated elsewhere gives nullptr.
        if (p->name == name) return p;
    }
    return nullptr;
}

// Order matters, since active_method() stops at the first entry that fits.
void add_active_method(const ActiveMethod& method) { active_methods().push_back(method); }

void dispatch_loop(zval* self, zval* return_value) {
    zend_object* obj = Z_OBJ_P(self);
    Value di = rd(obj, P.di);
    Value response = service(di.z(), names::response);
    // Read once for the whole run, so a handler that changes `handlerSuffix` affects the next
    // dispatch. `actionSuffix` is read again on each pass.
    Value suffix = qon::text(rd(obj, P.handlerSuffix));
    wr(obj, P.finished, Value(false));
    Value handler;

    while (!finished(self)) {
        Value forwards = count_forward(self);
        Value loops = rd(obj, P.loops);
        // With `loops` at 5, passes 1 to 5 run and the sixth stops here; 0 or null means no limit.
        // The loop does not reset `forwards`, so a dispatch nested through a forced forward() adds
        // to the same count.
        if (loops.truthy() && zend_compare(forwards.z(), loops.z()) > 0) {
            if (rd(obj, P.silent).truthy()) return silent_answer(response, 508).ret(return_value);
            throw_exception(Value("Dispatcher has detected a cyclic routing causing stability problems"), cyclic_code);
        }
        // Set before any handler code runs, so the pass is the last one unless forward() puts it
        // back to false.
        wr(obj, P.finished, Value(true));
        wr(obj, P.endedByBefore, Value(false));

        Value modules = rd(obj, P.modules);
        // Has to come before the namespace step below, because it sets `namespace` and may clear
        // `defaultNamespace`.
        if (modules.truthy()) load_module(self, di, modules);

        if (!rd(obj, P.defaultNamespace).truthy()) {
            Value ns = concat(rd(obj, P.ns), "\\", rd(obj, P.handlers));
            call_own(self, own_set_default_namespace, [&] { wr(obj, P.defaultNamespace, ns); }, ns);
        }

        // Kept for the error message further down, which then names this pass's route even if
        // before() or initialize() has changed the properties.
        Value handler_name = rd(obj, P.handler);
        Value action_name = rd(obj, P.action);
        Value camel = camelize(handler_name.z());
        // namespace . "\\" . Camel . suffix, made in one piece.
        Value ns_text = qon::text(rd(obj, P.defaultNamespace));
        Value class_name = qon::joined({ns_text.sv(), "\\", camel.sv(), suffix.sv()});
        zend_class_entry* ce = qon::lookup_class(class_name.str());
        check();
        // An interface or trait is a known class to the lookup but cannot be instantiated, so it
        // is answered like a missing handler.
        if (!ce || (ce->ce_flags & (ZEND_ACC_INTERFACE | ZEND_ACC_TRAIT))) {
            if (rd(obj, P.silent).truthy()) return silent_answer(response, 404).ret(return_value);
            throw_message({Value("%s handler class cannot be loaded"), class_name}, handler_code);
        }

        // Still the previous pass's handler at this point, or null on the first pass, so this must
        // stay ahead of the build.
        wr(obj, P.lastHandler, handler);
        handler = di_call_build(di.z(), class_name, ce);
        wr(obj, P.activeHandler, handler);
        // Settled before before() runs: changing `action` there without a forward does not alter
        // the method called, while changed `params` do take effect because they are read later.
        Value method = active_method(self);

        if (zend_function* before = find_method_lc(handler.z(), qon::names::before)) {
            Value ended = call_found(handler.obj(), before);
            // Any value but null, false included, ends the pass and becomes the returned value.
            // `finished` is still true, so the loop stops too, unless before() also forwarded; the
            // next pass then clears `endedByBefore`.
            if (!ended.is_null()) {
                wr(obj, P.returnedValue, ended);
                wr(obj, P.endedByBefore, Value(true));
                continue;
            }
            // before() forwarded and returned null, so this handler's initialize(), action and
            // after() are skipped.
            if (!finished(self)) continue;
        }
        // `finished` is not tested after this call, so a forward made in initialize() takes effect
        // once the action has run.
        if (zend_function* init = find_method_lc(handler.z(), qon::names::initialize)) call_found(handler.obj(), init);

        zend_function* action = find_method_named(handler.z(), method.sv());
        if (!action) {
            if (rd(obj, P.silent).truthy()) return silent_answer(response, 404).ret(return_value);
            throw_message({Value("Action '%s' was not found on handler '%s'"), action_name, handler_name},
                          action_code);
        }
        Value params = rd(obj, P.params);
        if (!params.is_array()) throw_exception(Value("Action parameters must be an array"), params_code);
        Value result;
        // The action was refused with a warning: dispatch returns null, and `returnedValue` keeps
        // what it held.
        if (!call_action(handler.obj(), action, params, result)) RETURN_NULL();
        wr(obj, P.returnedValue, result);
        // A forward from the action skips after(). One made inside after() still gives another
        // pass, through the loop condition.
        if (!finished(self)) continue;

        if (zend_function* after = find_method_lc(handler.z(), qon::names::after)) call_found(handler.obj(), after);
    }
    std::move(handler).ret(return_value);
}

}  // namespace qon

// The loop reads the slots and not these getters, so overriding one in a subclass does not change
// what is dispatched.
QON_GETTER(Qon_Dispatcher, getDefaultNamespace, defaultNamespace)
QON_SETTER(Qon_Dispatcher, setDefaultNamespace, defaultNamespace)
QON_GETTER(Qon_Dispatcher, getActiveHandler, activeHandler)
QON_GETTER(Qon_Dispatcher, getLastHandler, lastHandler)
QON_GETTER(Qon_Dispatcher, getLoops, loops)
QON_SETTER(Qon_Dispatcher, setLoops, loops)
QON_GETTER(Qon_Dispatcher, getFinished, finished)
QON_GETTER(Qon_Dispatcher, getForwards, forwards)
QON_GETTER(Qon_Dispatcher, getForwarded, forwarded)
QON_SETTER(Qon_Dispatcher, setSilent, silent)
QON_GETTER(Qon_Dispatcher, getModules, modules)
QON_SETTER(Qon_Dispatcher, setModules, modules)
QON_GETTER(Qon_Dispatcher, getModule, module)
QON_SETTER(Qon_Dispatcher, setModule, module)
QON_METHOD(Qon_Dispatcher, getNamespace) { qon::getter_body(execute_data, return_value, name_namespace); }
QON_METHOD(Qon_Dispatcher, setNamespace) { qon::setter_body(execute_data, return_value, name_namespace); }
QON_GETTER(Qon_Dispatcher, getHandler, handler)
QON_SETTER(Qon_Dispatcher, setHandler, handler)
QON_GETTER(Qon_Dispatcher, getAction, action)
QON_SETTER(Qon_Dispatcher, setAction, action)
QON_GETTER(Qon_Dispatcher, getParams, params)
QON_SETTER(Qon_Dispatcher, setParams, params)
QON_GETTER(Qon_Dispatcher, getReturnedValue, returnedValue)
QON_SETTER(Qon_Dispatcher, setReturnedValue, returnedValue)
QON_GETTER(Qon_Dispatcher, getHandlers, handlers)
QON_SETTER(Qon_Dispatcher, setHandlers, handlers)
QON_GETTER(Qon_Dispatcher, getHandlerSuffix, handlerSuffix)
QON_SETTER(Qon_Dispatcher, setHandlerSuffix, handlerSuffix)
QON_GETTER(Qon_Dispatcher, getActionSuffix, actionSuffix)
QON_SETTER(Qon_Dispatcher, setActionSuffix, actionSuffix)

QON_METHOD(Qon_Dispatcher, __construct) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::Value di;
    // The container is fixed at construction, and a later change of the default is not followed.
    // Without a default, null is stored.
    if (zval* d = qon::di_default()) di = qon::Value(d);
    wr(Z_OBJ_P(ZEND_THIS), P.di, di);
}

QON_METHOD(Qon_Dispatcher, hasParam) {
    zend_string* key;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(key)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value params = rd(Z_OBJ_P(ZEND_THIS), P.params);
    RETURN_BOOL(params.is_array() && qon::has_key(params.arr(), qon::sv(key)));
}

QON_METHOD(Qon_Dispatcher, setParam) {
    zval *param, *value;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_ZVAL(param)
        Z_PARAM_ZVAL(value)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value held(value);
    HashTable* params = qon::prop_array_for_write(Z_OBJ_P(ZEND_THIS), qon::names::params);
    qon::store(params, param, held);
}

QON_METHOD(Qon_Dispatcher, getParam) {
    zend_string* key = nullptr;
    zval* filters = nullptr;
    zval* default_value = nullptr;
    bool allow_empty = false;
    ZEND_PARSE_PARAMETERS_START(0, 4)
        Z_PARAM_OPTIONAL
        Z_PARAM_STR_OR_NULL(key)
        Z_PARAM_ZVAL(filters)
        Z_PARAM_ZVAL(default_value)
        Z_PARAM_BOOL(allow_empty)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value params = rd(Z_OBJ_P(ZEND_THIS), P.params);
    qon::Value bag;
    if (object_init_ex(bag.z(), qon::ce::Arr) == FAILURE) return;
    qon::call_constructor(qon::ce::Arr, bag.z(), params);
    // Without a key the whole bag is returned, so the caller gets a Qon\Arr built from the
    // parameters and not the plain array.
    if (!key || ZSTR_LEN(key) == 0) return std::move(bag).ret(return_value);
    qon::call(bag, "getValue", qon::Value(key), qon::Value(filters), qon::Value(default_value), qon::Value(allow_empty))
        .ret(return_value);
}

QON_METHOD(Qon_Dispatcher, getActiveMethod) {
    ZEND_PARSE_PARAMETERS_NONE();
    base_active_method(ZEND_THIS).ret(return_value);
}

QON_METHOD(Qon_Dispatcher, addModule) {
    zend_string* name;
    zval* options;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        QON_PARAM_STR(name)
        Z_PARAM_ARRAY(options)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value value(options);
    HashTable* modules = qon::prop_array_for_write(Z_OBJ_P(ZEND_THIS), qon::names::modules);
    qon::store(modules, qon::sv(name), value);
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Dispatcher, dispatch) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::dispatch_loop(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Dispatcher, forward) {
    zval* forward;
    bool force = false;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        Z_PARAM_ARRAY(forward)
        Z_PARAM_OPTIONAL
        Z_PARAM_BOOL(force)
    ZEND_PARSE_PARAMETERS_END();
    zend_object* obj = Z_OBJ_P(ZEND_THIS);
    qon::Value hold(forward);
    zend_string* const keys[][2] = {{qon::names::module, qon::names::previousModule},
                                    {qon::names::handler, qon::names::previousHandler},
                                    {qon::names::action, qon::names::previousAction}};
    for (const auto& k : keys) {
        if (zval* v = qon::find(hold.arr(), qon::sv(k[0]))) {
            // The old value is saved before it is overwritten, and keys not given are left alone.
            // Forwarding ["action" => "edit"] from "index" sets previousAction to "index" and
            // touches neither handler nor module.
            qon::set_prop(obj, k[1], qon::prop(obj, k[0]));
            qon::set_prop(obj, k[0], qon::Value(v));
        }
    }
    // Without this key the new route receives the current parameters.
    if (zval* params = qon::find(hold.arr(), "params")) wr(obj, P.params, qon::Value(params));
    wr(obj, P.finished, qon::Value(false));
    wr(obj, P.forwarded, qon::Value(true));
    // Called by name so a subclass's dispatch runs. When that inner run reaches its end `finished`
    // is true again, so an outer loop does not repeat the route.
    if (force) qon::call(ZEND_THIS, "dispatch");
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Dispatcher, reset) {
    ZEND_PARSE_PARAMETERS_NONE();
    zval* self = ZEND_THIS;
    qon::Value di = rd(Z_OBJ_P(self), P.di);
    qon::Value router;
    if (di.is_object()) {
        zval rv;
        zval* read = zend_read_property_ex(qon::ce::Dispatcher, di.obj(), qon::names::router, 0, &rv);
        qon::check();
        router = qon::Value(read);
        // The read may return a pointer into the container or the temporary `rv`. Just the
        // temporary needs freeing, and not before `router` has taken the value.
        if (read == &rv) zval_ptr_dtor(&rv);
    } else {
        zend_error(E_WARNING, "Attempt to read property \"router\" on %s", zend_zval_type_name(di.z()));
        qon::check();
    }
    qon::Value target(self);
    // Setters are called by name so overrides run, each on what the previous one returned.
    // `forwards` and `returnedValue` are left as they are.
    target = qon::call(target, "setModule", qon::call(router, "getDefaultModule"));
    target = qon::call(target, "setHandler", qon::call(router, "getDefaultHandler"));
    target = qon::call(target, "setAction", qon::call(router, "getDefaultAction"));
    qon::call(target, "setParams", qon::Value::array());
    qon::return_this(self, return_value);
}

namespace qon {

QON_CLASS(Dispatcher) {
    array_initialiser(ce::Dispatcher, {"modules", "params"});
    // Must precede the init of P.ns below, which uses this name. It is interned permanently, as
    // the slots last longer than a request.
    name_namespace = zend_string_init_interned("namespace", sizeof("namespace") - 1, 1);
    own_set_default_namespace.init(ce::Dispatcher, "setDefaultNamespace");
    P.di.init(ce::Dispatcher, names::di);
    P.defaultNamespace.init(ce::Dispatcher, names::defaultNamespace);
    P.activeHandler.init(ce::Dispatcher, names::activeHandler);
    P.lastHandler.init(ce::Dispatcher, names::lastHandler);
    P.loops.init(ce::Dispatcher, names::loops);
    P.finished.init(ce::Dispatcher, names::finished);
    P.forwards.init(ce::Dispatcher, names::forwards);
    P.forwarded.init(ce::Dispatcher, names::forwarded);
    P.silent.init(ce::Dispatcher, names::silent);
    P.modules.init(ce::Dispatcher, names::modules);
    P.module.init(ce::Dispatcher, names::module);
    P.ns.init(ce::Dispatcher, name_namespace);
    P.handler.init(ce::Dispatcher, names::handler);
    P.action.init(ce::Dispatcher, names::action);
    P.params.init(ce::Dispatcher, names::params);
    P.returnedValue.init(ce::Dispatcher, names::returnedValue);
    P.handlers.init(ce::Dispatcher, names::handlers);
    P.handlerSuffix.init(ce::Dispatcher, names::handlerSuffix);
    P.actionSuffix.init(ce::Dispatcher, names::actionSuffix);
    P.endedByBefore.init(ce::Dispatcher, names::endedByBefore);
    own_get_active_method.init(ce::Dispatcher, "getActiveMethod");
    add_active_method(ActiveMethod{own_get_active_method, base_active_method});
    auto& a = dispatcher_accessors;
    a.set_modules.init(ce::Dispatcher, "setModules");
    a.set_module.init(ce::Dispatcher, "setModule");
    a.set_handler.init(ce::Dispatcher, "setHandler");
    a.set_action.init(ce::Dispatcher, "setAction");
    a.set_params.init(ce::Dispatcher, "setParams");
    a.get_handler.init(ce::Dispatcher, "getHandler");
    a.get_action.init(ce::Dispatcher, "getAction");
    a.get_params.init(ce::Dispatcher, "getParams");
    a.get_returned_value.init(ce::Dispatcher, "getReturnedValue");
}

}  // namespace qon
