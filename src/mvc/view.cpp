// Qon\Mvc\View: the template variables of one response, where view files
// live, and which engine renders which file extension.
//
// render() finds the view file below the views directories, by its own
// extension or by trying each engine's, merges the call's variables and
// hands the file to its engine.  load, partial, layout and __toString are
// render with a prefix or defaults.  Calls the view makes on itself and on
// its engines go by name (through qon::call_own where the class keeps the
// framework's method), so a subclass that overrides one changes the others.
#include "support/qon.h"
#include "support/accessors.h"
#include "support/own.h"
#include "support/require.h"
#include "mvc/view.h"
#include "mvc/view/engine/php.h"
#include "view_arginfo.h"

extern "C" {
#include "main/php_streams.h"
#include "zend_closures.h"
}

namespace {

using qon::Value;
namespace names = qon::names;

// The view's properties, read on every render.
qon::DeclaredProp p_engines, p_data, p_file, p_views_dir, p_partials_dir, p_layouts_dir, p_main_view, p_content,
    p_silent;

Value read(const qon::DeclaredProp& p, zend_object* obj) { return Value(p.slot(obj)); }

qon::OwnMethod own_get_engines, own_render, own_merge, own_all, own_get_data, own_set, own_get_content, own_load,
    own_partial, own_get_file, own_get_main_view, own_count, own_layout, own_set_file, own_set_silent, own_set_content;

// A value as PHP's string conversion (concatenation) gives it.
Value text(const Value& v) {
    if (v.is_string()) return v;
    zend_string* s = zval_try_get_string(const_cast<zval*>(v.z()));
    if (!s) throw qon::Thrown{};
    return Value::adopt_str(s);
}

Value concat(const Value& a, const Value& b) {
    Value x = text(a), y = text(b);
    return Value::adopt_str(zend_string_concat2(ZSTR_VAL(x.str()), ZSTR_LEN(x.str()), ZSTR_VAL(y.str()), ZSTR_LEN(y.str())));
}

Value concat(const Value& a, const Value& b, const Value& c) {
    Value x = text(a), y = text(b), z = text(c);
    return Value::adopt_str(zend_string_concat3(ZSTR_VAL(x.str()), ZSTR_LEN(x.str()), ZSTR_VAL(y.str()), ZSTR_LEN(y.str()),
                                                ZSTR_VAL(z.str()), ZSTR_LEN(z.str())));
}

// PHP's file_exists: directories count; a name holding a NUL byte never
// exists.  A path PHP resolved a moment ago (the view rendered before) is
// answered from its realpath cache, as include answers it; `known_file`
// then tells that it is a file.
bool file_exists(const Value& path, bool& known_file) {
    known_file = false;
    zend_string* s = path.str();
    if (ZSTR_LEN(s) == 0 || std::memchr(ZSTR_VAL(s), '\0', ZSTR_LEN(s))) return false;
    bool is_dir;
    if (qon::recently_resolved(s, is_dir)) {
        known_file = !is_dir;
        return true;
    }
    php_stream_statbuf ssb;
    return php_stream_stat_path_ex(ZSTR_VAL(s), PHP_STREAM_URL_STAT_QUIET, &ssb, nullptr) == 0;
}

// pathinfo(file, PATHINFO_EXTENSION): the text after the last "." of the
// base name (trailing slashes dropped), or "" when it has none.
std::string_view extension(std::string_view file) {
    while (!file.empty() && file.back() == '/') file.remove_suffix(1);
    size_t slash = file.rfind('/');
    std::string_view base = slash == std::string_view::npos ? file : file.substr(slash + 1);
    size_t dot = base.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : base.substr(dot + 1);
}

// A ready engine from one registration: a closure's result, a new object of
// a named class constructed with the view, or the object itself.
Value resolve_engine(zval* self, const Value& key, const Value& entry) {
    if (entry.is_object() && entry.obj()->ce == zend_ce_closure) return qon::call_callable(entry.z(), self);
    if (entry.is_object()) return entry;
    if (!entry.is_string()) qon::fail_formatted("Invalid template engine registration for '%s' extension", key);
    zend_class_entry* ce = zend_lookup_class(entry.str());
    qon::check();
    if (!ce) qon::raise(zend_ce_error, "Class \"%s\" not found", ZSTR_VAL(entry.str()));
    Value engine;
    if (object_init_ex(engine.z(), ce) != SUCCESS) throw qon::Thrown{};
    zend_function* ctor = Z_OBJ_HT_P(engine.z())->get_constructor(engine.obj());
    qon::check();
    if (ctor) {
        zend_call_known_instance_method_with_1_params(ctor, engine.obj(), nullptr, self);
        if (EG(exception)) {
            zend_object_store_ctor_failed(engine.obj());
            throw qon::Thrown{};
        }
    }
    return engine;
}

bool resolved(const Value& entry) { return entry.is_object() && entry.obj()->ce != zend_ce_closure; }

// getEngines(): the engine map with every registration replaced by the
// engine it gives; the default map is ".phtml" => the PHP engine.
Value get_engines(zval* self) {
    zend_object* obj = Z_OBJ_P(self);
    Value engines = read(p_engines, obj);
    if (!engines.truthy()) {
        Value php;
        if (object_init_ex(php.z(), qon::ce::Mvc_View_Engine_Php) == FAILURE) throw qon::Thrown{};
        // (the class's own constructor: no subclass is involved)
        qon::call_constructor(qon::ce::Mvc_View_Engine_Php, php.z(), Value(self));
        Value map = Value::array(1);
        qon::store(map.arr_for_write(), ".phtml", php);
        p_engines.set(obj, map.z());
        return map;
    }
    if (engines.is_array()) {
        // Once resolved, a map holds objects only: the walk then reads it
        // in place.
        Value map = engines;
        Value walk;
        zend_string* skey;
        zend_ulong ikey;
        zval* entry;
        ZEND_HASH_FOREACH_KEY_VAL(engines.arr(), ikey, skey, entry) {
            ZVAL_DEREF(entry);
            if (Z_TYPE_P(entry) == IS_OBJECT && Z_OBJCE_P(entry) != zend_ce_closure) continue;
            // A registration to resolve: walk a copy from here on, since the
            // resolution may run PHP code that changes the map.
            walk = engines;
            break;
        }
        ZEND_HASH_FOREACH_END();
        if (walk.is_null()) return map;
        ZEND_HASH_FOREACH_KEY_VAL(walk.arr(), ikey, skey, entry) {
            Value value(entry);
            if (resolved(value)) continue;
            Value key = skey ? Value(skey) : Value(static_cast<zend_long>(ikey));
            Value engine = resolve_engine(self, key, value);
            qon::store(map.arr_for_write(), key.z(), engine);
            // Entries resolved so far stay resolved if a later one fails.
            p_engines.set(obj, map.z());
        }
        ZEND_HASH_FOREACH_END();
        return map;
    }
    if (engines.instance_of(zend_ce_iterator)) {
        // An object map keeps its own storage: resolved entries go back
        // through its offsetSet when it has one.
        bool writable = engines.instance_of(zend_ce_arrayaccess);
        qon::each(engines.z(), [&](const Value& key, const Value& value) {
            if (resolved(value)) return true;
            Value engine = resolve_engine(self, key, value);
            if (writable) qon::call(engines, "offsetSet", key, engine);
            return true;
        });
        return engines;
    }
    qon::raise_not_iterable();
}

// The engine registered for `key` (".ext"), with the key-exists test.
bool find_engine(const Value& engines, std::string_view key, Value& engine) {
    if (engines.is_array()) {
        zval* found = zend_hash_str_find(engines.arr(), key.data(), key.size());
        if (found && Z_TYPE_P(found) == IS_INDIRECT) found = Z_INDIRECT_P(found);
        if (!found || Z_TYPE_P(found) == IS_UNDEF) return false;
        engine = Value(found);
        return true;
    }
    if (!engines.is_object()) return false;
    Value name(key);
    if (engines.instance_of(zend_ce_arrayaccess)) {
        if (!qon::call(engines, "offsetExists", name).truthy()) return false;
        engine = qon::call(engines, "offsetGet", name);
        return true;
    }
    bool found = false;
    qon::each(engines.z(), [&](const Value& k, const Value& v) {
        if (!k.is_string() || !zend_string_equals(k.str(), name.str())) return true;
        engine = v;
        found = true;
        return false;
    });
    return found;
}

// Arr::set's own body: a copy of the value under the key, in `data`.
void own_set_body(zval* self, const Value& key, const Value& value) {
    HashTable* data = qon::prop_array_for_write(Z_OBJ_P(self), names::data);
    zval copy;
    ZVAL_COPY_DEREF(&copy, const_cast<zval*>(value.z()));
    if (key.is_long()) {
        zend_hash_index_update(data, static_cast<zend_ulong>(key.lval()), &copy);
    } else {
        Value name = text(key);
        zend_symtable_update(data, name.str(), &copy);
    }
}

// merge(data): set() for every entry, in order.
void merge(zval* self, const Value& data) {
    qon::call_own(self, own_merge, [&] {
        if (zend_hash_num_elements(data.arr()) == 0) return;
        bool own = own_set.kept_by(self);
        qon::each(data.z(), [&](const Value& key, const Value& value) {
            if (own) {
                own_set_body(self, key, value);
            } else {
                qon::call(self, "set", key, value);
            }
            return true;
        });
    }, data);
}

Value get_data(zval* self) {
    return qon::call_own(self, own_get_data, [&] { return read(p_data, Z_OBJ_P(self)); });
}

// render(file, data): `file` null when not given, `data` an array.
Value render(zval* self, const zval* file_arg, const Value& data) {
    zend_object* obj = Z_OBJ_P(self);
    if (file_arg && Z_TYPE_P(file_arg) != IS_NULL) p_file.set(obj, file_arg);
    Value file = read(p_file, obj);
    if (!file.truthy()) qon::fail("You must set the file to use within your view before rendering");
    // A file whose string form renders this view again (the view itself as
    // its own file) would recurse until the stack runs out.
    if (GC_IS_RECURSIVE(obj)) qon::fail("The view's file must not render the view itself");
    {
        struct Guard {
            zend_object* o;
            explicit Guard(zend_object* p) : o(p) { GC_PROTECT_RECURSION(o); }
            ~Guard() { GC_UNPROTECT_RECURSION(o); }
        } guard(obj);
        file = text(file);
    }

    Value engines = qon::call_own(self, own_get_engines, [&] { return get_engines(self); });

    // The views directories, as text: an array's values in order, or the
    // one value.
    Value views_dir = read(p_views_dir, obj);
    auto each_dir = [&](auto&& visit) {
        if (!views_dir.is_array()) return visit(text(views_dir));
        zval* dir;
        ZEND_HASH_FOREACH_VAL(views_dir.arr(), dir) {
            if (visit(text(Value(dir)))) return true;
        }
        ZEND_HASH_FOREACH_END();
        return false;
    };

    std::string_view ext = extension(file.sv());
    Value engine, candidate;
    bool taken = false, known_file = false;
    if (!ext.empty() && ext != "0") {
        std::string key;
        key.reserve(ext.size() + 1);
        key.append(".").append(ext);
        if (find_engine(engines, key, engine)) {
            taken = each_dir([&](const Value& dir) {
                candidate = concat(dir, file);
                return file_exists(candidate, known_file);
            });
        }
    } else {
        auto try_engine = [&](const Value& key, const zval* value) {
            taken = each_dir([&](const Value& dir) {
                candidate = concat(dir, file, key);
                return file_exists(candidate, known_file);
            });
            if (taken) engine = Value(value);
            return taken;
        };
        if (engines.is_array()) {
            zend_string* skey;
            zend_ulong ikey;
            zval* value;
            ZEND_HASH_FOREACH_KEY_VAL(engines.arr(), ikey, skey, value) {
                if (try_engine(skey ? Value(skey) : Value(static_cast<zend_long>(ikey)), value)) break;
            }
            ZEND_HASH_FOREACH_END();
        } else {
            qon::each(engines.z(), [&](const Value& key, const Value& value) { return !try_engine(key, value.z()); });
        }
    }

    if (!taken) {
        if (read(p_silent, obj).truthy()) return Value();
        // No path was tried (an extension without an engine, no views
        // directory): the message names the view file itself.
        qon::fail_formatted("The requested view %s could not be found", candidate.is_null() ? file : candidate);
    }

    merge(self, data);
    Value vars = qon::call_own(self, own_all, [&] { return get_data(self); });
    return qon::call_engine_render(engine, candidate, vars, known_file);
}

Value render_own(zval* self, const zval* file, const Value& data) {
    Value given(file);
    return qon::call_own(self, own_render, [&] { return render(self, file, data); }, given, data);
}

Value data_or_empty(zval* data) { return data ? Value(data) : Value::array(); }

// layout(name, data)'s body.
Value layout(zval* self, const zval* file, const Value& data) {
    zend_object* obj = Z_OBJ_P(self);
    Value name = (file && zend_is_true(const_cast<zval*>(file))) ? Value(file) : read(p_main_view, obj);
    Value path = concat(read(p_layouts_dir, obj), name);
    return render_own(self, path.z(), data);
}

Value partial_path(zval* self, zend_string* file) {
    return concat(read(p_partials_dir, Z_OBJ_P(self)), Value(file));
}

}  // namespace

QON_SETTER(Qon_Mvc_View, setEngines, engines)
QON_SETTER(Qon_Mvc_View, setContent, content)
QON_GETTER(Qon_Mvc_View, getContent, content)
QON_SETTER(Qon_Mvc_View, setMainView, mainView)
QON_GETTER(Qon_Mvc_View, getMainView, mainView)
QON_SETTER(Qon_Mvc_View, setLayoutsDir, layoutsDir)
QON_GETTER(Qon_Mvc_View, getLayoutsDir, layoutsDir)
QON_SETTER(Qon_Mvc_View, setPartialsDir, partialsDir)
QON_GETTER(Qon_Mvc_View, getPartialsDir, partialsDir)
QON_SETTER(Qon_Mvc_View, setViewsDir, viewsDir)
QON_GETTER(Qon_Mvc_View, getViewsDir, viewsDir)
QON_SETTER(Qon_Mvc_View, setFile, file)
QON_GETTER(Qon_Mvc_View, getFile, file)
QON_SETTER(Qon_Mvc_View, setSilent, silent)

QON_METHOD(Qon_Mvc_View, __construct) {
    zval* file = nullptr;
    zval* data = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(file)
        Z_PARAM_ARRAY(data)
    ZEND_PARSE_PARAMETERS_END();
    if (file && Z_TYPE_P(file) != IS_NULL) p_file.set(Z_OBJ_P(ZEND_THIS), file);
    qon::call_constructor(qon::ce::Arr, ZEND_THIS, data_or_empty(data));
}

QON_METHOD(Qon_Mvc_View, getEngines) {
    ZEND_PARSE_PARAMETERS_NONE();
    get_engines(ZEND_THIS).ret(return_value);
}

QON_METHOD(Qon_Mvc_View, render) {
    zval* file = nullptr;
    zval* data = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(file)
        Z_PARAM_ARRAY(data)
    ZEND_PARSE_PARAMETERS_END();
    render(ZEND_THIS, file, data_or_empty(data)).ret(return_value);
}

QON_METHOD(Qon_Mvc_View, load) {
    zend_string* file;
    zval* data = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        QON_PARAM_STR(file)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY(data)
    ZEND_PARSE_PARAMETERS_END();
    Value path(file);
    render_own(ZEND_THIS, path.z(), data_or_empty(data)).ret(return_value);
}

QON_METHOD(Qon_Mvc_View, partial) {
    zend_string* file;
    zval* data = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        QON_PARAM_STR(file)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY(data)
    ZEND_PARSE_PARAMETERS_END();
    Value path = partial_path(ZEND_THIS, file);
    render_own(ZEND_THIS, path.z(), data_or_empty(data)).ret(return_value);
}

QON_METHOD(Qon_Mvc_View, layout) {
    zval* file = nullptr;
    zval* data = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(file)
        Z_PARAM_ARRAY(data)
    ZEND_PARSE_PARAMETERS_END();
    layout(ZEND_THIS, file, data_or_empty(data)).ret(return_value);
}

QON_METHOD(Qon_Mvc_View, setVar) {
    zend_string* name;
    zval* value;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        QON_PARAM_STR(name)
        Z_PARAM_ZVAL(value)
    ZEND_PARSE_PARAMETERS_END();
    qon::call(ZEND_THIS, "set", Value(name), Value(value));
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Mvc_View, setVars) {
    zval* vars;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ARRAY(vars)
    ZEND_PARSE_PARAMETERS_END();
    qon::call(ZEND_THIS, "merge", vars);
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Mvc_View, setLayout) {
    zend_string* layout;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(layout)
    ZEND_PARSE_PARAMETERS_END();
    qon::call(ZEND_THIS, "setMainView", Value(layout));
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Mvc_View, __toString) {
    ZEND_PARSE_PARAMETERS_NONE();
    Value text = render_own(ZEND_THIS, nullptr, Value::array());
    // A silent view whose file is missing renders null, which is no string.
    if (!text.is_string()) {
        qon::raise(zend_ce_error, "Method %s::__toString() must return a string value", ZSTR_VAL(Z_OBJCE_P(ZEND_THIS)->name));
    }
    std::move(text).ret(return_value);
}

namespace qon {

Value view_get_content(const Value& view) {
    if (!view.is_object()) return call(view, "getContent");
    return call_own(view.z(), own_get_content, [&] { return read(p_content, view.obj()); });
}

Value view_load(const Value& view, zend_string* path, const Value& data) {
    Value file(path);
    if (!view.is_object()) return call(view, "load", file, data);
    zval* self = const_cast<zval*>(view.z());
    return call_own(self, own_load, [&] { return render_own(self, file.z(), data); }, file, data);
}

Value view_partial(const Value& view, zend_string* path, const Value& data) {
    Value file(path);
    if (!view.is_object()) return call(view, "partial", file, data);
    zval* self = const_cast<zval*>(view.z());
    return call_own(self, own_partial, [&] {
        Value full = partial_path(self, path);
        return render_own(self, full.z(), data);
    }, file, data);
}

namespace {

// A getter or setter of the view's own, by name unless the class keeps it.
// (the view's own accessor runs only on a view: the property is its
// declared one)
Value own_getter(const Value& view, const OwnMethod& method, const qon::DeclaredProp& prop) {
    if (!view.is_object()) return call(view, method.name());
    return call_own(view.z(), method, [&] { return read(prop, view.obj()); });
}
void own_setter(const Value& view, const OwnMethod& method, const qon::DeclaredProp& prop, const Value& value) {
    if (!view.is_object()) {
        call(view, method.name(), value);
        return;
    }
    call_own(view.z(), method, [&] { prop.set(view.obj(), value.z()); }, value);
}

}  // namespace

Value view_get_file(const Value& view) { return own_getter(view, own_get_file, p_file); }
Value view_get_main_view(const Value& view) { return own_getter(view, own_get_main_view, p_main_view); }
void view_set_file(const Value& view, const Value& file) { own_setter(view, own_set_file, p_file, file); }
void view_set_silent(const Value& view, const Value& silent) { own_setter(view, own_set_silent, p_silent, silent); }
void view_set_content(const Value& view, const Value& content) {
    own_setter(view, own_set_content, p_content, content);
}

Value view_count(const Value& view) {
    if (!view.is_object()) return call(view, "count");
    zval* self = const_cast<zval*>(view.z());
    return call_own(self, own_count, [&] {
        Value data = ::get_data(self);
        return Value(static_cast<zend_long>(data.is_array() ? zend_hash_num_elements(data.arr()) : 0));
    });
}

void view_merge(const Value& view, const Value& data) {
    // (merge's own body takes an array; any other value goes by name, for
    // the engine's TypeError)
    if (!view.is_object() || !data.is_array()) {
        call(view, "merge", data);
        return;
    }
    ::merge(const_cast<zval*>(view.z()), data);
}

Value view_render(const Value& view) {
    if (!view.is_object()) return call(view, "render");
    zval* self = const_cast<zval*>(view.z());
    return call_own(self, own_render, [&] { return ::render(self, nullptr, Value::array()); });
}

Value view_layout(const Value& view, const Value& name) {
    if (!view.is_object()) return call(view, "layout", name);
    zval* self = const_cast<zval*>(view.z());
    return call_own(self, own_layout, [&] { return ::layout(self, name.z(), Value::array()); }, name);
}

QON_CLASS(Mvc_View, extends(ce::Arr), ce::Mvc_View_ViewInterface) {
    own_get_file.init(ce::Mvc_View, "getFile");
    own_get_main_view.init(ce::Mvc_View, "getMainView");
    own_count.init(ce::Arr, "count");
    own_layout.init(ce::Mvc_View, "layout");
    own_set_file.init(ce::Mvc_View, "setFile");
    own_set_silent.init(ce::Mvc_View, "setSilent");
    own_set_content.init(ce::Mvc_View, "setContent");
    p_engines.init(ce::Mvc_View, names::engines);
    p_data.init(ce::Arr, names::data);
    p_file.init(ce::Mvc_View, names::file);
    p_views_dir.init(ce::Mvc_View, names::viewsDir);
    p_partials_dir.init(ce::Mvc_View, names::partialsDir);
    p_layouts_dir.init(ce::Mvc_View, names::layoutsDir);
    p_main_view.init(ce::Mvc_View, names::mainView);
    p_content.init(ce::Mvc_View, names::content);
    p_silent.init(ce::Mvc_View, names::silent);
    own_set.init(ce::Arr, "set");
    own_get_content.init(ce::Mvc_View, "getContent");
    own_load.init(ce::Mvc_View, "load");
    own_partial.init(ce::Mvc_View, "partial");
    own_get_engines.init(ce::Mvc_View, "getEngines");
    own_render.init(ce::Mvc_View, "render");
    own_merge.init(ce::Arr, "merge");
    own_all.init(ce::Arr, "all");
    own_get_data.init(ce::Arr, "getData");
}

}  // namespace qon
