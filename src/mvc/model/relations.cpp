// Qon\Mvc\Model: relations.  A relation record names the field of this
// model and the field of the related model that must equal it; getRelated
// loads the related model (belongs-to, has-one) or models (has-many)
// through the related class's own constructor or find.
#include "mvc/model.h"

#include "support/qon.h"

namespace {

using qon::Value;

// Shared body of the three declaring methods, which differ only in `type` (1, 2 or 3). It only
// records the relation under its alias; the related class is not looked up until getRelated runs,
// so a wrong class name goes unnoticed here.
void relate(INTERNAL_FUNCTION_PARAMETERS, zend_long type) {
    zend_string *field, *reference_model, *referenced_field;
    zval* options = nullptr;
    ZEND_PARSE_PARAMETERS_START(3, 4)
        QON_PARAM_STR(field)
        QON_PARAM_STR(reference_model)
        QON_PARAM_STR(referenced_field)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY(options)
    ZEND_PARSE_PARAMETERS_END();
    Value opts = options ? Value(options) : Value::array();
    // Without an `alias` option the relation is filed under the class name exactly as given, and
    // getRelated must then be asked for that same string.
    Value alias(reference_model);
    if (zval* given = qon::find(opts.arr(), "alias")) alias = Value(given);
    Value record = Value::array(5);
    HashTable* r = record.arr_for_write();
    qon::store(r, "type", Value(type));
    qon::store(r, "field", Value(field));
    qon::store(r, "referenceModel", Value(reference_model));
    qon::store(r, "referencedField", Value(referenced_field));
    qon::store(r, "options", opts);
    HashTable* relations = qon::prop_array_for_write(Z_OBJ_P(ZEND_THIS), qon::names::relations);
    // Strings, integers and null can serve as array keys as they are. Another type is turned into
    // its string first, so a float 1.5 is filed under "1.5".
    if (!alias.is_string() && !alias.is_long() && !alias.is_null()) alias = alias.to_string();
    qon::store(relations, alias.z(), record);
    qon::return_this(ZEND_THIS, return_value);
}

// Resolves the class name held in a relation record, which may run the autoloader.
zend_class_entry* related_class(const Value& name) {
    if (!name.is_string()) qon::raise(qon::runtime_exception(), "Invalid class name");
    zend_class_entry* ce = zend_lookup_class(name.str());
    if (!ce) {
        // An exception thrown by the autoloader comes first; the "not found" error is raised only
        // when none is pending.
        qon::check();
        qon::raise(zend_ce_error, "Class \"%s\" not found", std::string(name.sv()).c_str());
    }
    return ce;
}

}  // namespace

QON_METHOD(Qon_Mvc_Model, belongsTo) { relate(INTERNAL_FUNCTION_PARAM_PASSTHRU, 1); }
QON_METHOD(Qon_Mvc_Model, hasOne) { relate(INTERNAL_FUNCTION_PARAM_PASSTHRU, 2); }
QON_METHOD(Qon_Mvc_Model, hasMany) { relate(INTERNAL_FUNCTION_PARAM_PASSTHRU, 3); }

QON_METHOD(Qon_Mvc_Model, getRelated) {
    zend_string* alias;
    zval* filters = nullptr;
    zval* options = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 3)
        QON_PARAM_STR(alias)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY(filters)
        Z_PARAM_ARRAY(options)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    Value relations = qon::prop(self, qon::names::relations);
    // The symtable look-up treats a numeric string as PHP arrays do: alias "12" finds the integer
    // key 12.
    zval* found = relations.is_array() ? zend_symtable_find(relations.arr(), alias) : nullptr;
    if (!found) qon::fail_formatted("Alias '%s' not found", Value(alias));
    Value record(found);
    if (!record.is_array()) qon::fail_formatted("Alias '%s' not found", Value(alias));
    Value field = qon::must_get(record.arr(), "field");
    Value reference_model = qon::must_get(record.arr(), "referenceModel");
    // These two may be absent from the record: a null `referencedField` becomes the empty key
    // below, and a null `type` matches no branch, leaving the result null.
    Value referenced_field(qon::find(record.arr(), "referencedField"));
    Value type(qon::find(record.arr(), "type"));

    // The linking value: a property the class declares, else the data.
    Value name = field.to_string();
    Value value = qon::has_prop(Z_OBJ_P(self), name.str()) ? qon::prop(Z_OBJ_P(self), name.str())
                                                           : qon::call(self, "__get", name);
    if (!qon::model::filter_scalar(value)) {
        qon::fail("The value of '%s' must be a scalar to relate by it", name);
    }
    // The link is added to the caller's filters: with `field` user_id holding 7 and
    // `referencedField` id, [active => 1] becomes [active => 1, id => 7].
    Value f = filters ? Value(filters) : Value::array();
    qon::store(f.arr_for_write(), referenced_field.is_null() ? Value(std::string_view()).z() : referenced_field.z(),
               value);
    Value opts = options ? Value(options) : Value::array();
    // Types 1 and 2 load alike, as one model. The comparison is loose, so a type held as "1" also
    // matches.
    if (qon::loose_equals(type, Value(1)) || qon::loose_equals(type, Value(2))) {
        zend_class_entry* ce = related_class(reference_model);
        Value model;
        // This creates the object without running its constructor, so the constructor is called by
        // name next, with the filters first and the options third.
        if (object_init_ex(model.z(), ce) != SUCCESS) qon::check();
        qon::call(model, "__construct", f, Value::array(), opts);
        // When no row was loaded the caller gets false, not an empty model.
        if (qon::call(model, "loaded").truthy()) {
            std::move(model).ret(return_value);
            return;
        }
        RETURN_FALSE;
    }
    if (qon::loose_equals(type, Value(3))) {
        zend_class_entry* ce = related_class(reference_model);
        qon::call_static(ce, "find", f, opts).ret(return_value);
    }
}

// Turns getX(filters, options) into getRelated("X", filters, options).
QON_METHOD(Qon_Mvc_Model, __call) {
    zend_string* method;
    zval* arguments = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        QON_PARAM_STR(method)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(arguments)
    ZEND_PARSE_PARAMETERS_END();
    std::string_view name = qon::sv(method);
    // The prefix is case-sensitive, so "GetPosts" is refused, while a bare "get" passes and looks
    // up the empty alias.
    if (name.size() < 3 || name.substr(0, 3) != "get") qon::fail_formatted("The method '%s' doesn't exist", Value(method));
    std::string alias(name.substr(3));
    // "getposts" and "getPosts" both ask for "Posts"; an alias declared as "posts" is reachable
    // only through getRelated itself.
    if (!alias.empty() && alias[0] >= 'a' && alias[0] <= 'z') alias[0] = static_cast<char>(alias[0] - 'a' + 'A');
    Value args(arguments);
    Value f = Value::array(), o = Value::array();
    // Missing arguments stay empty arrays, and those past the second are ignored.
    if (args.is_array()) {
        if (zval* first = zend_hash_index_find(args.arr(), 0)) f = Value(first);
        if (zval* second = zend_hash_index_find(args.arr(), 1)) o = Value(second);
    }
    qon::call(ZEND_THIS, "getRelated", Value(std::string_view(alias)), f, o).ret(return_value);
}
