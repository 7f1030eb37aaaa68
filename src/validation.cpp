// Qon\Validation: one validation run over a set of named values.
//
// Rules (validator objects, arrays of names with options, rule strings such
// as "required|length:3,20") become validator objects kept per field in
// `rules`; validate() calls each one's validate(run, field) in order and
// collects the messages they add.  Every call into the run, its calls to
// itself included, goes by name unless the run's class keeps the method
// (qon::call_own), so subclasses can override any step.
extern "C" {
#include "ext/standard/php_array.h"
}
#include <algorithm>
#include <vector>

#include "support/qon.h"
#include "support/accessors.h"
#include "support/filtered.h"
#include "support/own.h"
#include "di.h"
#include "validation.h"
#include "validation/validator.h"
#include "validation_arginfo.h"

namespace {

using qon::Value;

qon::DeclaredProp p_di, p_data, p_rules, p_validators, p_filters, p_labels, p_messages, p_valid, p_aliases, p_translate,
    p_human_labels, p_default_messages, arr_data;

qon::OwnMethod own_get_value, own_has_value, own_get_label, own_get_default_message, own_get_translate, own_get_di,
    own_add_message, own_rule, own_resolve, arr_get, arr_get_value, arr_has, arr_set_data;

// The default messages: one persistent immutable table, built at start-up
// and shared by every run (a run that changes its own copy separates it).
zend_array* default_table = nullptr;

void make_default_table() {
    default_table = qon::persistent_table({
        {"alnum", "Field :field must contain only letters and numbers"},
        {"alpha", "Field :field must contain only letters"},
        {"between", "Field :field must be within the range of :min to :max"},
        {"digit", "Field :field must be numeric"},
        {"default", "Field :field is not valid"},
        {"email", "Field :field must be an email address"},
        {"exists", "Field :field must exist"},
        {"fileEmpty", "Field :field must not be empty"},
        {"fileIniSize", "File :field exceeds the maximum file size"},
        {"fileMaxResolution", "File :field must not exceed :max resolution"},
        {"fileMinResolution", "File :field must be at least :min resolution"},
        {"fileSize", "File :field exceeds the size of :max"},
        {"fileType", "File :field must be of type: :types"},
        {"in", "Field :field must be a part of list: :values"},
        {"lengthMax", "Field :field must not exceed :max characters long"},
        {"lengthMin", "Field :field must be at least :min characters long"},
        {"notIn", "Field :field must not be a part of list: :values"},
        {"regex", "Field :field does not match the required format"},
        {"required", "Field :field is required"},
        {"same", "Field :field and :other must match"},
        {"unique", "Field :field must be unique"},
        {"url", "Field :field must be a url"},
        {"with", "Field :field must occur together with :fields"},
        {"without", "Field :field must not occur together with :fields"},
    });
}

// Array defaults are in place before any constructor runs, where the
// property still holds null (a subclass's own default stays).
zend_object* create_validation(zend_class_entry* ce) {
    zend_object* obj = zend_objects_new(ce);
    object_properties_init(obj, ce);
    for (auto* p : {&p_rules, &p_validators, &p_filters, &p_labels, &p_messages, &p_aliases}) {
        zval* slot = OBJ_PROP(obj, p->offset);
        if (Z_TYPE_P(slot) == IS_NULL) ZVAL_EMPTY_ARRAY(slot);
    }
    zval* table = OBJ_PROP(obj, p_default_messages.offset);
    if (Z_TYPE_P(table) == IS_NULL) {
        ZVAL_ARR(table, default_table);
        Z_TYPE_INFO_P(table) = IS_ARRAY;
    }
    return obj;
}

// A property as a Value (null when unset).
Value read(zval* self, const qon::DeclaredProp& p) { return Value(p.slot(Z_OBJ_P(self))); }

// A lookup in a map property (`filters`, `labels`, `aliases`): an array by
// the key-exists test, an ArrayAccess object through offsetExists and
// offsetGet; any other value misses.
bool map_find(const zval* map, zend_string* key, Value& out) {
    if (!map) return false;
    if (Z_TYPE_P(map) == IS_ARRAY) {
        if (zend_hash_num_elements(Z_ARRVAL_P(map)) == 0) return false;
        zval* found = zend_symtable_find(Z_ARRVAL_P(map), key);
        if (found && Z_TYPE_P(found) == IS_INDIRECT) found = Z_INDIRECT_P(found);
        if (!found || Z_TYPE_P(found) == IS_UNDEF) return false;
        out = Value(found);
        return true;
    }
    if (Z_TYPE_P(map) == IS_OBJECT && instanceof_function(Z_OBJCE_P(map), zend_ce_arrayaccess)) {
        Value k(key);
        if (!qon::call(map, "offsetExists", k).truthy()) return false;
        out = qon::call(map, "offsetGet", k);
        return true;
    }
    return false;
}

// The entry of `field` in the data of a container that keeps Qon\Arr's own
// get and getValue, read in place: null for a missing, null or "" entry,
// as the unfiltered getValue gives them.
Value entry_in_place(zval* container, zend_string* field) {
    zval* table = arr_data.slot(Z_OBJ_P(container));
    if (!table || Z_TYPE_P(table) != IS_ARRAY) return Value();
    zval* found = zend_symtable_find(Z_ARRVAL_P(table), field);
    if (!found) return Value();
    ZVAL_DEREF(found);
    if (Z_TYPE_P(found) == IS_NULL || (Z_TYPE_P(found) == IS_STRING && Z_STRLEN_P(found) == 0)) return Value();
    return Value(found);
}

// The data container's getValue(field, filter) for one field.
Value own_get_value_body(zval* self, zend_string* field, bool filtered) {
    Value filter;
    if (filtered) {
        zval* filters = p_filters.slot(Z_OBJ_P(self));
        if (filters && !(Z_TYPE_P(filters) == IS_ARRAY && zend_hash_num_elements(Z_ARRVAL_P(filters)) == 0)) {
            map_find(filters, field, filter);
        }
    }
    zval* container = p_data.slot(Z_OBJ_P(self));
    if (container && Z_TYPE_P(container) == IS_OBJECT && qon::keeps_all(container, {&arr_get, &arr_get_value}) &&
        (filter.is_null() || !filter.truthy())) {
        // The unfiltered read runs no code: the entry itself.
        return entry_in_place(container, field);
    }
    Value data = read(self, p_data);
    if (data.is_object() && qon::keeps_all(data.z(), {&arr_get, &arr_get_value})) {
        // A value that the sanitisers cannot take as text (a list sent for
        // the field) would read as missing and pass every check but
        // Required: it is handed on as it came, so the validators fail it.
        zval* table = arr_data.slot(data.obj());
        zval* raw = table && Z_TYPE_P(table) == IS_ARRAY ? zend_symtable_find(Z_ARRVAL_P(table), field) : nullptr;
        if (raw && !qon::validation::has_text_form(Value(raw))) return Value(raw);
        return qon::filtered_read(data.z(), Value(field), filter.z(), Value(), false);
    }
    return qon::call(data, "getValue", Value(field), filter);
}

Value own_has_value_body(zval* self, zend_string* field) {
    Value data = read(self, p_data);
    if (data.is_object() && arr_has.kept_by(data.z())) {
        zval* table = arr_data.slot(data.obj());
        return Value(table && Z_TYPE_P(table) == IS_ARRAY && zend_symtable_find(Z_ARRVAL_P(table), field) != nullptr);
    }
    return qon::call(data, "has", Value(field));
}

Value own_get_label_body(zval* self, zend_string* field) {
    Value label;
    if (map_find(p_labels.slot(Z_OBJ_P(self)), field, label)) return label;
    if (read(self, p_human_labels).truthy()) {
        Value filter = qon::call(read(self, p_di), "get", Value("filter"));
        return qon::call(filter, "sanitize", Value(field), Value("human"));
    }
    return Value(field);
}

Value own_get_default_message_body(zval* self, zend_string* type) {
    zval* table = p_default_messages.slot(Z_OBJ_P(self));
    if (table && Z_TYPE_P(table) == IS_ARRAY) {
        if (zval* found = zend_symtable_find(Z_ARRVAL_P(table), type)) return Value(found);
        if (zval* found = zend_hash_str_find(Z_ARRVAL_P(table), "default", 7)) return Value(found);
    }
    qon::undefined_index(std::string_view("default"));
    return Value();
}

// messages[field][] = message.
void own_add_message_body(zval* self, zend_string* field, const Value& message) {
    HashTable* messages = p_messages.array_for_write(Z_OBJ_P(self));
    zval* list = zend_symtable_find(messages, field);
    if (list) ZVAL_DEREF(list);
    if (!list || Z_TYPE_P(list) != IS_ARRAY) {
        zval fresh;
        array_init(&fresh);
        list = zend_symtable_update(messages, field, &fresh);
    }
    SEPARATE_ARRAY(list);
    qon::append(Z_ARRVAL_P(list), message);
}

// rules[field], separated for appending (a list made for the field's first
// rule).
HashTable* field_list(zval* self, zend_string* field) {
    HashTable* rules = p_rules.array_for_write(Z_OBJ_P(self));
    zend_ulong index;
    bool numeric = ZEND_HANDLE_NUMERIC(field, index);
    zval* list = numeric ? zend_hash_index_find(rules, index) : zend_hash_find(rules, field);
    if (!list) {
        // A field met for the first time: its list goes in without a
        // second look-up.
        zval fresh;
        array_init(&fresh);
        list = numeric ? zend_hash_index_add_new(rules, index, &fresh) : zend_hash_add_new(rules, field, &fresh);
    } else {
        ZVAL_DEREF(list);
        if (Z_TYPE_P(list) != IS_ARRAY) {
            zval fresh;
            array_init(&fresh);
            list = zend_symtable_update(rules, field, &fresh);
        }
    }
    SEPARATE_ARRAY(list);
    return Z_ARRVAL_P(list);
}

// rules[field][] = validator.
void append_rule(zval* self, zend_string* field, const Value& validator) {
    qon::append(field_list(self, field), validator);
}

// list[] = validator, for a validator made here: the list takes over the
// reference (no count goes up and down again, which would also offer the
// object to the cycle collector).
void append_made(HashTable* list, Value&& validator) {
    if (!zend_hash_next_index_insert(list, validator.z())) {
        qon::raise(zend_ce_error, "Cannot add element to the array as the next element is already occupied");
    }
    ZVAL_NULL(validator.z());
}

zend_class_entry* usable_class(zend_string* name) {
    zend_class_entry* ce = zend_lookup_class(name);
    qon::check();
    if (ce && (ce->ce_flags & (ZEND_ACC_INTERFACE | ZEND_ACC_TRAIT))) return nullptr;
    return ce;
}

// The classes that validator names found in this request ("required" =>
// Qon\Validation\Validator\Required): a class once declared stays for the
// request, so later look-ups of the same name need neither camelizing nor
// the class table.  Names that found no class are looked up again (an
// autoloader may declare the class later).
HashTable* found_classes = nullptr;

// "Qon\Validation\Validator\" and the camelized name, looked up with
// autoloading; nullptr when no such class exists.
zend_class_entry* builtin_class(zend_string* alias) {
    if (found_classes) {
        if (zval* known = zend_hash_find(found_classes, alias)) return static_cast<zend_class_entry*>(Z_PTR_P(known));
    }
    std::string full = "Qon\\Validation\\Validator\\" + qon::camelize(qon::sv(alias));
    Value cls{std::string_view(full)};
    zend_class_entry* ce = usable_class(cls.str());
    if (ce) {
        if (!found_classes) {
            ALLOC_HASHTABLE(found_classes);
            zend_hash_init(found_classes, 32, nullptr, nullptr, 0);
        }
        zend_hash_update_ptr(found_classes, alias, ce);
    }
    return ce;
}

void forget_found_classes() {
    if (!found_classes) return;
    zend_hash_destroy(found_classes);
    FREE_HASHTABLE(found_classes);
    found_classes = nullptr;
}

void resolve_body(zval* self, zend_string* alias, zend_string* field, const Value& options) {
    zend_class_entry* ce = nullptr;
    Value name;
    if (map_find(p_aliases.slot(Z_OBJ_P(self)), alias, name)) {
        if (!name.is_string()) qon::raise(qon::runtime_exception(), "Invalid class name");
        ce = usable_class(name.str());
    } else {
        ce = builtin_class(alias);
    }
    if (!ce) qon::fail_formatted("Validator %s not found", Value(alias));
    Value validator = qon::validation::new_builtin(ce, options);
    if (validator.is_object()) {
        append_made(field_list(self, field), std::move(validator));
        return;
    }
    if (object_init_ex(validator.z(), ce) != SUCCESS) qon::check();
    qon::check();
    if (qon::validation::keeps_base_constructor(ce)) {
        qon::validation::store_options(validator.obj(), options);
    } else if (ce->constructor) {
        qon::call_constructor(ce, validator.z(), options);
    }
    append_made(field_list(self, field), std::move(validator));
}

void rule_body(zval* self, zend_string* field, const Value& validators, const Value& options);

// The parts of the rule strings parsed in this request: name and options,
// under the rule string (the strings of a rules array are usually interned,
// so the look-up compares pointers).
struct RulePart {
    Value name;
    Value args;
    // The framework validator class the name found in this request, once
    // known (the parts, like the classes, last until the request ends).
    zend_class_entry* builtin = nullptr;
};
using RuleParts = std::vector<RulePart>;
HashTable* parsed = nullptr;

void drop_parts(zval* entry) { delete static_cast<RuleParts*>(Z_PTR_P(entry)); }

void forget_parsed_rules() {
    if (!parsed) return;
    zend_hash_destroy(parsed);
    FREE_HASHTABLE(parsed);
    parsed = nullptr;
}

// The parts of a rule string resolved without the calls by name, when
// nothing of it can run code: the run keeps its own resolve, `aliases`
// names none of the parts (and is no ArrayAccess object), and every part
// names a framework validator met before in this request whose
// constructor is the base's.  Then each object is made and appended in
// turn, as resolve() would, but the field's list is found once.  False
// when the parts have to go through resolve one by one.
bool resolve_quietly(zval* self, zend_string* field, RuleParts& parts) {
    if (!found_classes || !own_resolve.kept_by(self)) return false;
    zval* aliases = p_aliases.slot(Z_OBJ_P(self));
    if (aliases && Z_TYPE_P(aliases) == IS_OBJECT) return false;
    bool any_alias = aliases && Z_TYPE_P(aliases) == IS_ARRAY && zend_hash_num_elements(Z_ARRVAL_P(aliases)) > 0;
    for (RulePart& part : parts) {
        if (any_alias && zend_symtable_find(Z_ARRVAL_P(aliases), part.name.str())) return false;
        if (!part.builtin) {
            zval* known = zend_hash_find(found_classes, part.name.str());
            if (!known) return false;
            auto* ce = static_cast<zend_class_entry*>(Z_PTR_P(known));
            if (!qon::validation::plain_builtin(ce) || !part.args.is_array()) return false;
            part.builtin = ce;
        }
    }
    HashTable* list = field_list(self, field);
    for (const RulePart& part : parts) append_made(list, qon::validation::new_plain_builtin(part.builtin, part.args));
    return true;
}

// $this->rule(field, validators, options) through call_own.
void call_rule(zval* self, zend_string* field, const Value& validators, const Value& options) {
    qon::call_own(self, own_rule, [&] { rule_body(self, field, validators, options); }, Value(field), validators,
                  options);
}

// $this->resolve(alias, field, options).  Options that are no array go by
// name, so the parameter check refuses them as it would.
void call_resolve(zval* self, const Value& alias, zend_string* field, const Value& options) {
    if (!options.is_array() || !own_resolve.kept_by(self)) {
        qon::call(self, "resolve", alias, Value(field), options);
        return;
    }
    resolve_body(self, alias.str(), field, options);
}

// Calls f with every piece of text cut at sep, empty pieces included.
template <class F>
void each_piece(std::string_view text, char sep, F&& f) {
    size_t start = 0;
    for (;;) {
        size_t at = text.find(sep, start);
        if (at == std::string_view::npos) {
            f(text.substr(start));
            return;
        }
        f(text.substr(start, at - start));
        start = at + 1;
    }
}

void parse_rule_string(zval* self, zend_string* field, const Value& text, const Value& options) {
    // A rule string met before in this request resolves the same parts
    // again, without cutting it anew.
    zend_string* key = text.str();
    if (zval* found = parsed ? zend_hash_find(parsed, key) : nullptr) {
        // The parts stay where they are until the request ends, also when
        // resolving runs code that parses further rule strings.
        RuleParts& parts = *static_cast<RuleParts*>(Z_PTR_P(found));
        if (resolve_quietly(self, field, parts)) return;
        for (const RulePart& part : parts) call_resolve(self, part.name, field, part.args);
        return;
    }
    std::string_view s = text.sv();
    if (s.find('|') == std::string_view::npos && s.find(':') == std::string_view::npos) {
        if (!options.is_null()) {
            call_resolve(self, text, field, options);
            return;
        }
        Value none;
        ZVAL_EMPTY_ARRAY(none.z());
        call_resolve(self, text, field, none);
        return;
    }
    RuleParts parts;
    each_piece(s, '|', [&](std::string_view part) {
        size_t colon = part.find(':');
        std::string_view name = part.substr(0, colon);
        Value args = Value::array();
        if (colon != std::string_view::npos) {
            std::string_view rest = part.substr(colon + 1);
            if (name == "regex") {
                // The pattern keeps its commas; it is still cut at ":".
                each_piece(rest, ':', [&](std::string_view piece) { qon::append(args.arr_for_write(), Value(piece)); });
            } else {
                // The text up to a second ":" is the list; the rest is dropped.
                rest = rest.substr(0, rest.find(':'));
                each_piece(rest, ',', [&](std::string_view piece) { qon::append(args.arr_for_write(), Value(piece)); });
            }
        }
        parts.push_back(RulePart{Value(name), std::move(args)});
    });
    if (!parsed) {
        ALLOC_HASHTABLE(parsed);
        zend_hash_init(parsed, 16, nullptr, drop_parts, 0);
    }
    if (zend_hash_num_elements(parsed) < 4096) zend_hash_add_new_ptr(parsed, key, new RuleParts(parts));
    for (const RulePart& part : parts) call_resolve(self, part.name, field, part.args);
}

void rule_body(zval* self, zend_string* field, const Value& validators, const Value& options) {
    switch (validators.type()) {
        case IS_OBJECT:
            append_rule(self, field, validators);
            return;
        case IS_ARRAY:
            qon::each(validators.z(), [&](const Value& key, const Value& spec) {
                if (key.is_string()) {
                    call_rule(self, field, key, spec);
                } else {
                    call_rule(self, field, spec, Value::array());
                }
                return true;
            });
            return;
        case IS_STRING:
            parse_rule_string(self, field, validators, options);
            return;
        default:
            return;
    }
}

// The string form of an array key, as a field name.
Value key_name(const Value& key) { return key.is_string() ? key : key.to_string(); }

Value get_value_of(zval* self, zend_string* field, bool filtered) {
    return qon::call_own(self, own_get_value, [&] { return own_get_value_body(self, field, filtered); }, Value(field),
                         Value(filtered));
}

}  // namespace

namespace qon::validation {

Value get_value(zval* run, zend_string* field) {
    if (!own_get_value.kept_by(run)) return call(run, "getValue", Value(field));
    // No filter for the field and the run's own Qon\Arr: the entry itself,
    // read in place (the common case, without the general body's steps).
    zend_object* obj = Z_OBJ_P(run);
    zval* filters = p_filters.slot(obj);
    if (filters && Z_TYPE_P(filters) == IS_ARRAY &&
        (zend_hash_num_elements(Z_ARRVAL_P(filters)) == 0 || !zend_symtable_find(Z_ARRVAL_P(filters), field))) {
        filters = nullptr;
    }
    zval* container = filters ? nullptr : p_data.slot(obj);
    if (container && Z_TYPE_P(container) == IS_OBJECT && Z_OBJCE_P(container) == qon::ce::Arr) {
        return entry_in_place(container, field);
    }
    return own_get_value_body(run, field, true);
}

Value get_value(zval* run, const Value& field) {
    if (field.is_string()) return get_value(run, field.str());
    if (field.type() <= IS_DOUBLE) {
        Value name = field.to_string();
        return get_value(run, name.str());
    }
    return call(run, "getValue", field);
}

Value has_value(zval* run, const Value& field) {
    if (field.type() > IS_STRING) return call(run, "hasValue", field);
    Value name = field.is_string() ? field : field.to_string();
    return call_own(run, own_has_value, [&] { return own_has_value_body(run, name.str()); }, name);
}

// The steps below read the run's properties: while the run keeps the
// method and the read runs no code (no ArrayAccess object, no service, no
// warning, no value released), the body needs no frame of its own, since
// nothing can see whether it had one.  Every other case is the call.

Value get_label(zval* run, zend_string* field) {
    if (own_get_label.kept_by(run)) {
        zend_object* obj = Z_OBJ_P(run);
        zval* labels = p_labels.slot(obj);
        if (!labels || Z_TYPE_P(labels) != IS_OBJECT) {
            Value label;
            if (map_find(labels, field, label)) return label;
            zval* human = p_human_labels.slot(obj);
            if (!human || Z_TYPE_P(human) <= IS_FALSE) return Value(field);
        }
    }
    return call_own(run, own_get_label, [&] { return own_get_label_body(run, field); }, Value(field));
}

bool label_is_plain(zval* run, zend_string* field) {
    if (!own_get_label.kept_by(run)) return false;
    zval* labels = p_labels.slot(Z_OBJ_P(run));
    if (labels && Z_TYPE_P(labels) == IS_OBJECT) return false;
    if (labels && Z_TYPE_P(labels) == IS_ARRAY && zend_hash_num_elements(Z_ARRVAL_P(labels)) > 0 &&
        zend_symtable_find(Z_ARRVAL_P(labels), field)) {
        return true;
    }
    zval* human = p_human_labels.slot(Z_OBJ_P(run));
    return !human || !zend_is_true(human);
}

Value get_label(zval* run, const Value& field) {
    if (field.type() > IS_STRING) return call(run, "getLabel", field);
    Value name = field.is_string() ? field : field.to_string();
    return get_label(run, name.str());
}

Value get_default_message(zval* run, zend_string* type) {
    if (own_get_default_message.kept_by(run)) {
        zval* table = p_default_messages.slot(Z_OBJ_P(run));
        if (table && Z_TYPE_P(table) == IS_ARRAY) {
            if (zval* found = zend_symtable_find(Z_ARRVAL_P(table), type)) return Value(found);
        }
    }
    return call_own(run, own_get_default_message, [&] { return own_get_default_message_body(run, type); }, Value(type));
}

Value get_translate(zval* run) {
    if (own_get_translate.kept_by(run)) return read(run, p_translate);
    return call(run, "getTranslate");
}

Value get_di(zval* run) {
    if (own_get_di.kept_by(run)) return read(run, p_di);
    return call(run, "getDi");
}

bool no_translator(zval* run) {
    if (!own_get_translate.kept_by(run)) return false;
    zend_object* obj = Z_OBJ_P(run);
    zval* translate = p_translate.slot(obj);
    if (!translate || Z_TYPE_P(translate) != IS_TRUE) return true;
    if (!own_get_di.kept_by(run)) return false;
    zval* di = p_di.slot(obj);
    if (!di || Z_TYPE_P(di) != IS_OBJECT || !arr_has.kept_by(di)) return false;
    zval* table = arr_data.slot(Z_OBJ_P(di));
    return !table || Z_TYPE_P(table) != IS_ARRAY || !zend_hash_find(Z_ARRVAL_P(table), key::i18n);
}

bool is_default_message(const zend_string* s) {
    if (!default_table) return false;
    zval* text;
    ZEND_HASH_FOREACH_VAL(default_table, text) {
        if (Z_STR_P(text) == s) return true;
    }
    ZEND_HASH_FOREACH_END();
    return false;
}

void add_message(zval* run, zend_string* field, const Value& message) {
    if (own_add_message.kept_by(run)) {
        // An array of messages whose entry for the field is missing or a
        // list: the append releases nothing.
        zval* slot = p_messages.slot(Z_OBJ_P(run));
        if (slot && Z_TYPE_P(slot) == IS_ARRAY) {
            if (Z_ARR_P(slot) == &zend_empty_array) {
                // The first message of a run: the table is made at the size
                // the fields with rules may need, rather than grown.
                zval* rules = p_rules.slot(Z_OBJ_P(run));
                uint32_t fields = rules && Z_TYPE_P(rules) == IS_ARRAY ? zend_hash_num_elements(Z_ARRVAL_P(rules)) : 0;
                ZVAL_ARR(slot, zend_new_array(std::min<uint32_t>(fields, 256)));
            } else {
                SEPARATE_ARRAY(slot);
            }
            HashTable* messages = Z_ARRVAL_P(slot);
            zend_ulong index;
            bool numeric = ZEND_HANDLE_NUMERIC(field, index);
            zval* list = numeric ? zend_hash_index_find(messages, index) : zend_hash_find(messages, field);
            if (!list) {
                zval fresh;
                array_init_size(&fresh, 1);
                zend_hash_real_init_packed(Z_ARRVAL(fresh));
                zval copy;
                ZVAL_COPY(&copy, message.z());
                ZEND_HASH_FILL_PACKED(Z_ARRVAL(fresh)) {
                    ZEND_HASH_FILL_ADD(&copy);
                }
                ZEND_HASH_FILL_END();
                if (numeric) {
                    zend_hash_index_add_new(messages, index, &fresh);
                } else {
                    zend_hash_add_new(messages, field, &fresh);
                }
                return;
            }
            ZVAL_DEREF(list);
            if (Z_TYPE_P(list) == IS_ARRAY) {
                SEPARATE_ARRAY(list);
                qon::append(Z_ARRVAL_P(list), message);
                return;
            }
        }
    }
    call_own(run, own_add_message, [&] { own_add_message_body(run, field, message); }, Value(field), message);
}

}  // namespace qon::validation

QON_GETTER(Qon_Validation, getDi, di)
QON_GETTER(Qon_Validation, getData, data)
QON_SETTER(Qon_Validation, setRules, rules)
QON_GETTER(Qon_Validation, getRules, rules)
QON_SETTER(Qon_Validation, setFilters, filters)
QON_SETTER(Qon_Validation, setLabels, labels)
QON_SETTER(Qon_Validation, setAliases, aliases)
QON_SETTER(Qon_Validation, setTranslate, translate)
QON_GETTER(Qon_Validation, getTranslate, translate)
QON_SETTER(Qon_Validation, setHumanLabels, humanLabels)
QON_GETTER(Qon_Validation, valid, valid)

QON_METHOD(Qon_Validation, __construct) {
    zval* data = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY(data)
    ZEND_PARSE_PARAMETERS_END();
    zend_object* self = Z_OBJ_P(ZEND_THIS);
    // Qon\Di::fetch() is the default container as its static property holds it.
    zval* fetched = qon::di_default();
    p_di.set(self, (fetched ? Value(fetched) : qon::call_static(qon::ce::Di, "fetch")).z());
    p_data.set(self, qon::new_arr(data ? Value(data) : Value::array()).z());
}

QON_METHOD(Qon_Validation, resolve) {
    zend_string* alias;
    zend_string* field;
    zval* options = nullptr;
    ZEND_PARSE_PARAMETERS_START(2, 3)
        QON_PARAM_STR(alias)
        QON_PARAM_STR(field)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY(options)
    ZEND_PARSE_PARAMETERS_END();
    resolve_body(ZEND_THIS, alias, field, options ? Value(options) : Value::array());
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Validation, rule) {
    zend_string* field;
    zval* validators;
    zval* options = nullptr;
    ZEND_PARSE_PARAMETERS_START(2, 3)
        QON_PARAM_STR(field)
        Z_PARAM_ZVAL(validators)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(options)
    ZEND_PARSE_PARAMETERS_END();
    rule_body(ZEND_THIS, field, Value(validators), Value(options));
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Validation, rules) {
    zval* validators;
    bool merge = true;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        Z_PARAM_ARRAY(validators)
        Z_PARAM_OPTIONAL
        Z_PARAM_BOOL(merge)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    zend_object* obj = Z_OBJ_P(self);
    if (!merge) qon::set_prop(obj, qon::names::rules, Value::array());
    // Rules for many fields into an empty table: the table is made at its
    // size at once.
    uint32_t count = zend_hash_num_elements(Z_ARRVAL_P(validators));
    zval* current = p_rules.slot(obj);
    if (count > 8 && current && Z_TYPE_P(current) == IS_ARRAY && zend_hash_num_elements(Z_ARRVAL_P(current)) == 0) {
        Value sized = Value::array(count);
        p_rules.set(obj, sized.z());
    }
    // The array is held, so a rule may change the caller's copy.
    Value held(validators);
    zend_string* skey;
    zend_ulong ikey;
    zval* entry;
    ZEND_HASH_FOREACH_KEY_VAL(held.arr(), ikey, skey, entry) {
        Value field = skey ? Value(skey) : key_name(Value(static_cast<zend_long>(ikey)));
        Value spec(entry);
        qon::call_own(self, own_rule, [&] { rule_body(self, field.str(), spec, Value()); }, field, spec);
    }
    ZEND_HASH_FOREACH_END();
    qon::return_this(self, return_value);
}

QON_METHOD(Qon_Validation, validate) {
    zval* data = nullptr;
    bool clear = true;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY(data)
        Z_PARAM_BOOL(clear)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    zend_object* obj = Z_OBJ_P(self);
    if (data && zend_hash_num_elements(Z_ARRVAL_P(data)) > 0) {
        Value container = read(self, p_data);
        Value given(data);
        qon::call_own(
            container.z(), arr_set_data, [&] { arr_data.set(container.obj(), given.z()); }, given);
    }
    if (clear) {
        // The declared slots, as set_prop writes them; no message yet is
        // the shared empty array (the first message separates it).
        Value yes(true), none;
        ZVAL_EMPTY_ARRAY(none.z());
        p_valid.set(obj, yes.z());
        p_messages.set(obj, none.z());
    }
    Value rules = read(self, p_rules);
    qon::validation::RunScope scope;
    auto run_one = [&](zend_string* field, const zval* validator) {
        Value result = qon::validation::run_validator(const_cast<zval*>(validator), self, field);
        if (result.type() == IS_FALSE) {
            zval* valid = p_valid.slot(obj);
            if (!valid || Z_TYPE_P(valid) != IS_FALSE) {
                Value no(false);
                p_valid.set(obj, no.z());
            }
        }
    };
    // The rules array is held for the whole walk, so a validator may change
    // the rules while they run: a change separates the property's array
    // (and then the field's list) from the held one, which keeps its lists
    // and their objects as they are.  A list or validator under a
    // reference, whose value may change, is taken as a copy.
    auto run_validators = [&](zend_string* field, const zval* list) {
        zval* validator;
        ZEND_HASH_FOREACH_VAL(Z_ARRVAL_P(list), validator) {
            if (Z_ISREF_P(validator)) {
                Value one(validator);
                run_one(field, one.z());
            } else {
                run_one(field, validator);
            }
        }
        ZEND_HASH_FOREACH_END();
    };
    auto run_list = [&](zend_string* field, const zval* list) {
        if (Z_TYPE_P(list) == IS_ARRAY) {
            run_validators(field, list);
            return;
        }
        Value held(list);
        if (held.is_array()) {
            run_validators(field, held.z());
            return;
        }
        qon::each(held.z(), [&](const Value&, const Value& validator) {
            run_one(field, validator.z());
            return true;
        });
    };
    if (rules.is_array()) {
        zend_string* skey;
        zend_ulong ikey;
        zval* list;
        ZEND_HASH_FOREACH_KEY_VAL(rules.arr(), ikey, skey, list) {
            if (skey) {
                run_list(skey, list);
            } else {
                Value field = key_name(Value(static_cast<zend_long>(ikey)));
                run_list(field.str(), list);
            }
        }
        ZEND_HASH_FOREACH_END();
    } else {
        qon::each(rules.z(), [&](const Value& key, const Value& list) {
            Value field = key_name(key);
            run_list(field.str(), list.z());
            return true;
        });
    }
    zval* messages = p_messages.slot(obj);
    if (messages && Z_TYPE_P(messages) == IS_ARRAY && zend_hash_num_elements(Z_ARRVAL_P(messages)) > 0) {
        qon::set_prop(obj, qon::names::valid, Value(false));
    }
    read(self, p_valid).ret(return_value);
}

QON_METHOD(Qon_Validation, hasValue) {
    zend_string* field;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(field)
    ZEND_PARSE_PARAMETERS_END();
    RETURN_BOOL(own_has_value_body(ZEND_THIS, field).truthy());
}

QON_METHOD(Qon_Validation, getValue) {
    zend_string* field;
    bool filtered = true;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        QON_PARAM_STR(field)
        Z_PARAM_OPTIONAL
        Z_PARAM_BOOL(filtered)
    ZEND_PARSE_PARAMETERS_END();
    own_get_value_body(ZEND_THIS, field, filtered).ret(return_value);
}

QON_METHOD(Qon_Validation, getValues) {
    zval* fields = nullptr;
    bool filtered = true;
    ZEND_PARSE_PARAMETERS_START(0, 2)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(fields)
        Z_PARAM_BOOL(filtered)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    Value which(fields);
    if (which.is_string()) {
        get_value_of(self, which.str(), filtered).ret(return_value);
        return;
    }
    Value result = Value::array();
    if (which.is_null()) {
        Value all = qon::call(read(self, p_data), "getData");
        if (all.is_array()) {
            qon::each(all.z(), [&](const Value& key, const Value&) {
                Value field = key_name(key);
                qon::store(result.arr_for_write(), key.z(), get_value_of(self, field.str(), filtered));
                return true;
            });
        }
    } else if (which.is_array()) {
        Value data = read(self, p_data);
        qon::each(which.z(), [&](const Value&, const Value& name) {
            Value field = name.type() <= IS_STRING ? key_name(name) : name;
            if (!qon::call(data, "has", field).truthy()) return true;
            Value v = field.is_string() ? get_value_of(self, field.str(), filtered)
                                        : qon::call(self, "getValue", field, Value(filtered));
            qon::store(result.arr_for_write(), field.z(), v);
            return true;
        });
    }
    std::move(result).ret(return_value);
}

QON_METHOD(Qon_Validation, getLabel) {
    zend_string* field;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(field)
    ZEND_PARSE_PARAMETERS_END();
    own_get_label_body(ZEND_THIS, field).ret(return_value);
}

QON_METHOD(Qon_Validation, setDefaultMessages) {
    zval* messages = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY(messages)
    ZEND_PARSE_PARAMETERS_END();
    zend_object* self = Z_OBJ_P(ZEND_THIS);
    if (messages && zend_hash_num_elements(Z_ARRVAL_P(messages)) > 0) {
        Value table(p_default_messages.slot(self));
        Value merged = table.is_array() ? table : Value::array();
        php_array_merge(merged.arr_for_write(), Z_ARRVAL_P(messages));
        qon::set_prop(self, qon::names::defaultMessages, merged);
    }
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Validation, getDefaultMessage) {
    zend_string* type;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(type)
    ZEND_PARSE_PARAMETERS_END();
    own_get_default_message_body(ZEND_THIS, type).ret(return_value);
}

QON_METHOD(Qon_Validation, addMessage) {
    zend_string* field;
    zend_string* message;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        QON_PARAM_STR(field)
        QON_PARAM_STR(message)
    ZEND_PARSE_PARAMETERS_END();
    own_add_message_body(ZEND_THIS, field, Value(message));
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Validation, getMessages) {
    ZEND_PARSE_PARAMETERS_NONE();
    Value messages = read(ZEND_THIS, p_messages);
    qon::new_arr(messages.is_array() ? messages : Value::array()).ret(return_value);
}

namespace qon {

QON_CLASS(Validation) {
    zend_class_entry* c = ce::Validation;
    p_di.init(c, names::di);
    p_data.init(c, names::data);
    p_rules.init(c, names::rules);
    p_validators.init(c, names::validators);
    p_filters.init(c, names::filters);
    p_labels.init(c, names::labels);
    p_messages.init(c, names::messages);
    p_valid.init(c, names::valid);
    p_aliases.init(c, names::aliases);
    p_translate.init(c, names::translate);
    p_human_labels.init(c, names::humanLabels);
    p_default_messages.init(c, names::defaultMessages);
    arr_data.init(ce::Arr, names::data);
    own_get_value.init(c, "getValue");
    own_has_value.init(c, "hasValue");
    own_get_label.init(c, "getLabel");
    own_get_default_message.init(c, "getDefaultMessage");
    own_get_translate.init(c, "getTranslate");
    own_get_di.init(c, "getDi");
    own_add_message.init(c, "addMessage");
    own_rule.init(c, "rule");
    own_resolve.init(c, "resolve");
    arr_get.init(ce::Arr, "get");
    arr_get_value.init(ce::Arr, "getValue");
    arr_has.init(ce::Arr, "has");
    arr_set_data.init(ce::Arr, "setData");
    c->create_object = create_validation;
    make_default_table();
    validation::startup_after_containers();
    on_request_end(forget_parsed_rules);
    on_request_end(forget_found_classes);
}

}  // namespace qon
