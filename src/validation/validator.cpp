// Qon\Validation\Validator: the abstract base of every validator, with its
// options store (positional options under integer keys, named ones under
// string keys), and the shared steps of the concrete validators (see
// validator.h).
#include <algorithm>
#include <cstring>

#include "support/qon.h"
#include "support/own.h"
#include "validation/validator.h"
#include "validation/validator_arginfo.h"

namespace {

using qon::Value;

qon::DeclaredProp p_options;
qon::OwnMethod own_has, own_get, own_get_options;
zend_string* validate_lc = nullptr;

struct Registered {
    zif_handler handler;
    qon::validation::Check check;
};
std::vector<Registered>& checks() {
    static std::vector<Registered> list;
    return list;
}

HashTable* options_of(zval* self) {
    zval* slot = p_options.slot(Z_OBJ_P(self));
    return slot && Z_TYPE_P(slot) == IS_ARRAY ? Z_ARRVAL_P(slot) : nullptr;
}

zend_object* create_validator(zend_class_entry* ce) {
    zend_object* obj = zend_objects_new(ce);
    object_properties_init(obj, ce);
    zval* slot = OBJ_PROP(obj, p_options.offset);
    if (Z_TYPE_P(slot) == IS_NULL) ZVAL_EMPTY_ARRAY(slot);
    return obj;
}

// getOptions(keys, options): the given array with the object's options
// copied over it, all of them or only the integer (NUMERIC) or string
// (STRINGS) keys; the mode compares loosely, as it always did.
Value get_options_body(zval* self, const Value& keys, const Value& given) {
    int mode = 0;
    if (qon::loose_equals(keys, Value(1))) {
        mode = 1;
    } else if (qon::loose_equals(keys, Value(2))) {
        mode = 2;
    }
    Value result = given.is_array() ? given : Value::array();
    zval* options = p_options.slot(Z_OBJ_P(self));
    Value held(options);
    qon::each(held.z(), [&](const Value& key, const Value& value) {
        if (mode == 1 && !key.is_long()) return true;
        if (mode == 2 && !key.is_string()) return true;
        qon::store(result.arr_for_write(), key.z(), value);
        return true;
    });
    return result;
}

}  // namespace

namespace qon::validation {

void register_check(zif_handler handler, Check check) { checks().push_back({handler, check}); }

Value run_validator(zval* validator, zval* run, zend_string* field) {
    if (Z_TYPE_P(validator) == IS_OBJECT) {
        auto* fn = static_cast<zend_function*>(zend_hash_find_ptr(&Z_OBJCE_P(validator)->function_table, validate_lc));
        if (fn && fn->type == ZEND_INTERNAL_FUNCTION) {
            for (const Registered& r : checks()) {
                if (r.handler == fn->internal_function.handler) return Value(r.check(validator, run, field));
            }
        }
    }
    zval self;
    ZVAL_OBJ(&self, Z_OBJ_P(run));
    return call(validator, "validate", &self, Value(field));
}

bool keeps_base_constructor(zend_class_entry* ce) {
    return ce->constructor && ce->constructor->type == ZEND_INTERNAL_FUNCTION &&
           ce->constructor->internal_function.handler == zim_Qon_Validation_Validator___construct;
}

void store_options(zend_object* validator, const Value& options) {
    set_prop(validator, names::options, options);
}

bool option_has(zval* self, const Value& key) {
    return call_own(self, own_has, [&] {
               HashTable* ht = options_of(self);
               return Value(ht && find(ht, key.z()) != nullptr);
           }, key)
        .truthy();
}

Value option_get(zval* self, const Value& key) {
    return call_own(self, own_get, [&] {
        HashTable* ht = options_of(self);
        zval* found = ht ? find(ht, key.z()) : nullptr;
        return found ? Value(found) : Value();
    }, key);
}

Value arg(zval* self, zend_long n, std::string_view name) {
    Value position(n);
    if (option_has(self, position)) return option_get(self, position);
    return option_get(self, Value(name));
}

Value positional(zval* self) {
    Value mode(static_cast<zend_long>(1));
    return call_own(self, own_get_options, [&] { return get_options_body(self, mode, Value::array()); }, mode);
}

Value list_of(zval* self, std::string_view name, const char* error) {
    Value list = positional(self);
    if (!list.truthy()) list = option_get(self, Value(name));
    if (!list.is_array()) qon::fail(error);
    return list;
}

bool in_list(const Value& value, const Value& list) {
    zval* item;
    ZEND_HASH_FOREACH_VAL(list.arr(), item) {
        bool equal = loose_equals(value.z(), item);
        check();
        if (equal) return true;
    }
    ZEND_HASH_FOREACH_END();
    return false;
}

bool has_text_form(const Value& v) {
    if (v.type() <= IS_STRING) return true;
    if (!v.is_object()) return false;
    zend_object* obj = v.obj();
    return obj->ce->__tostring != nullptr;
}

Value text_of(const Value& v) {
    if (v.is_string()) return v;
    if (v.is_null()) return Value(std::string_view());
    return v.to_string();
}

Value label_of(zval* self, zval* run, zend_string* field) {
    Value key("label");
    if (option_has(self, key)) return option_get(self, key);
    return get_label(run, field);
}

Value message_of(zval* self, zval* run, std::string_view option, std::string_view key) {
    Value name(option);
    if (option_has(self, name)) return option_get(self, name);
    return get_default_message(run, key);
}

std::optional<Value> translator(zval* run) {
    if (get_translate(run).type() != IS_TRUE) return std::nullopt;
    Value service("i18n");
    if (!call(get_di(run), "has", service).truthy()) return std::nullopt;
    return call(get_di(run), "get", service);
}

Value translate(const Value& i18n, const Value& text) {
    // A null text is the empty string, as the string parameter takes it,
    // without the deprecation that passing null raises.
    return call(i18n, "translate", text.is_null() ? Value(std::string_view()) : text);
}

Value fill(const Value& message, const std::vector<Pair>& pairs) {
    Value text = text_of(message);
    std::vector<std::pair<std::string_view, Value>> map;
    map.reserve(pairs.size());
    for (const Pair& p : pairs) {
        if (p.key.empty()) continue;
        bool seen = false;
        for (auto& m : map) {
            if (m.first == p.key) { seen = true; break; }
        }
        // A key given twice keeps its last value, as in an array.
        if (seen) {
            for (auto& m : map) {
                if (m.first == p.key) m.second = p.value.is_string() ? p.value : p.value.to_string();
            }
            continue;
        }
        map.emplace_back(p.key, p.value.is_string() ? p.value : p.value.to_string());
    }
    std::string_view s = text.sv();
    smart_str out = {};
    size_t i = 0;
    while (i < s.size()) {
        const std::pair<std::string_view, Value>* best = nullptr;
        for (auto& m : map) {
            if (m.first.size() <= s.size() - i && s.compare(i, m.first.size(), m.first) == 0 &&
                (!best || m.first.size() > best->first.size())) {
                best = &m;
            }
        }
        if (best) {
            smart_str_appendl(&out, Z_STRVAL_P(best->second.z()), Z_STRLEN_P(best->second.z()));
            i += best->first.size();
        } else {
            smart_str_appendc(&out, s[i]);
            ++i;
        }
    }
    if (!out.s) return Value(std::string_view());
    smart_str_0(&out);
    return Value::adopt_str(out.s);
}

bool report(zval* run, zend_string* field, const Value& message, const std::vector<Pair>& pairs) {
    add_message(run, field, fill(message, pairs));
    return false;
}

bool fail_with_label(zval* self, zval* run, zend_string* field, Value label, std::string_view key,
                     std::vector<Pair> extra, std::string_view option) {
    Value message = message_of(self, run, option, key);
    if (auto i18n = translator(run)) {
        label = translate(*i18n, label);
        message = translate(*i18n, message);
    }
    extra.insert(extra.begin(), Pair{":field", label});
    return report(run, field, message, extra);
}

bool fail(zval* self, zval* run, zend_string* field, std::string_view key, std::vector<Pair> extra,
          std::string_view option) {
    return fail_with_label(self, run, field, label_of(self, run, field), key, std::move(extra), option);
}

bool check_companions(zval* self, zval* run, zend_string* field, bool together) {
    if (is_empty(get_value(run, field))) return true;
    Value fields = list_of(self, "fields", "Fields must be an array");
    std::vector<Value> named;
    each(fields.z(), [&](const Value&, const Value& name) {
        if (is_empty(get_value(run, name)) == together) named.push_back(name);
        return true;
    });
    if (named.empty()) return true;
    Value label = label_of(self, run, field);
    Value message = message_of(self, run, "message", together ? "with" : "without");
    if (auto i18n = translator(run)) {
        label = translate(*i18n, label);
        message = translate(*i18n, message);
        for (Value& name : named) name = translate(*i18n, name);
    }
    Value list = Value::array(named.size());
    for (const Value& name : named) append(list.arr_for_write(), name);
    return report(run, field, message, {{":field", label}, {":fields", join(list)}});
}

Value join(const Value& list) {
    smart_str out = {};
    bool first = true;
    each(list.z(), [&](const Value&, const Value& item) {
        if (!first) smart_str_appendl(&out, ", ", 2);
        first = false;
        Value s = item.is_string() ? item : item.to_string();
        check();
        smart_str_appendl(&out, Z_STRVAL_P(s.z()), Z_STRLEN_P(s.z()));
        return true;
    });
    if (!out.s) return Value(std::string_view());
    smart_str_0(&out);
    return Value::adopt_str(out.s);
}

}  // namespace qon::validation

QON_METHOD(Qon_Validation_Validator, __construct) {
    zval* options = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY(options)
    ZEND_PARSE_PARAMETERS_END();
    qon::set_prop(Z_OBJ_P(ZEND_THIS), qon::names::options, options ? Value(options) : Value::array());
}

QON_METHOD(Qon_Validation_Validator, has) {
    zval* key;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(key)
    ZEND_PARSE_PARAMETERS_END();
    HashTable* ht = options_of(ZEND_THIS);
    RETURN_BOOL(ht && qon::find(ht, key) != nullptr);
}

QON_METHOD(Qon_Validation_Validator, get) {
    zval* key;
    zval* default_value = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        Z_PARAM_ZVAL(key)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(default_value)
    ZEND_PARSE_PARAMETERS_END();
    HashTable* ht = options_of(ZEND_THIS);
    if (zval* found = ht ? qon::find(ht, key) : nullptr) RETURN_COPY_DEREF(found);
    if (default_value) RETURN_COPY(default_value);
}

QON_METHOD(Qon_Validation_Validator, set) {
    zval* key;
    zval* value;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_ZVAL(key)
        Z_PARAM_ZVAL(value)
    ZEND_PARSE_PARAMETERS_END();
    Value held(value);
    qon::store(p_options.array_for_write(Z_OBJ_P(ZEND_THIS)), key, held);
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Validation_Validator, getOptions) {
    zval* keys = nullptr;
    zval* options = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(keys)
        Z_PARAM_ARRAY(options)
    ZEND_PARSE_PARAMETERS_END();
    get_options_body(ZEND_THIS, keys ? Value(keys) : Value(static_cast<zend_long>(0)),
                    options ? Value(options) : Value::array())
        .ret(return_value);
}

namespace qon {

QON_CLASS(Validation_Validator) {
    zend_class_entry* c = ce::Validation_Validator;
    p_options.init(c, names::options);
    own_has.init(c, "has");
    own_get.init(c, "get");
    own_get_options.init(c, "getOptions");
    validate_lc = zend_new_interned_string(zend_string_init("validate", 8, 1));
    c->create_object = create_validator;
}

}  // namespace qon
