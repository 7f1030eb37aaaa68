// Qon\Db\Driver\Mongodb: the document driver.  A collection stands for a
// table and "_id" for the identifier column.  The client library
// (MongoDB\Client and the database, collection, cursor and result objects
// it hands out) is the application's and is reached by name; the BSON
// types come from the mongodb extension.
#include "support/qon.h"
#include "support/accessors.h"
#include "support/own.h"
#include "mvc/model.h"
#include "db/driver/common.h"
extern "C" {
#include "ext/standard/php_versioning.h"
}
#include "mongodb_arginfo.h"

namespace {

using qon::Value;
namespace names = qon::names;

// Handles on this class's own select and getIdValue, filled in by QON_CLASS at the end of the
// file. select_of and id_value hand them to call_own together with the native body and the
// arguments of the PHP method.
qon::OwnMethod own_select, own_id_value;

// Looks up a class by its lower-case name. A missing class is a fatal error that does not return,
// so callers use the result without testing it for null.
zend_class_entry* bson(const char* lcname) {
    zend_class_entry* ce = qon::find_class_lc(lcname);
    if (!ce) {
        zend_error_noreturn(E_ERROR, "Class '%s' not found", lcname);
    }
    return ce;
}

// Creates an object of ce and runs its constructor with args. For a class without a constructor
// the arguments are ignored.
template <class... A>
Value construct(zend_class_entry* ce, const A&... args) {
    Value obj;
    // object_init_ex fails with an exception pending when, for instance, ce is abstract or an
    // interface.
    if (object_init_ex(obj.z(), ce) != SUCCESS) qon::check();
    if (ce->constructor) qon::call(obj, "__construct", args...);
    return obj;
}

// The property named client holds the database object that the constructor selected, which is why
// selectCollection gets the collection name alone.
Value collection(zval* self, zend_string* from) {
    return qon::call(qon::prop(self, names::client), "selectCollection", Value(from));
}

// Turns an identifier into an ObjectID. The native body converts it to text first, so 12 is tried
// as "12", which the BSON class refuses because it wants 24 hexadecimal digits; the call by name
// gets the identifier as it came.
Value id_value(zval* self, const Value& id) {
    return qon::call_own(
        self, own_id_value, [&] { return construct(bson("mongodb\\bson\\objectid"), id.to_string()); }, id);
}

// The filter document for a database filter.  A boolean or an object other
// than an identifier is refused: neither says which documents are meant.
Value filter_document(zval* self, const Value& filters) {
    Value doc = Value::array();
    switch (filters.type()) {
        case IS_OBJECT:
            // An ObjectID is already in its stored form, so it skips id_value and goes under the
            // id property: with the default this gives {"_id": ObjectID}.
            if (!filters.instance_of(bson("mongodb\\bson\\objectid"))) qon::fail("Object must be an ObjectID instance");
            qon::store(doc.arr_for_write(), qon::prop(self, names::id).to_string().sv(), filters);
            return doc;
        // A query document passes as it is, so operators work, but identifiers written as text
        // inside it are not converted.
        case IS_ARRAY: return filters;
        case IS_LONG:
        case IS_STRING:
            qon::store(doc.arr_for_write(), qon::prop(self, names::id).to_string().sv(), id_value(self, filters));
            return doc;
        case IS_TRUE:
        // This relies on fail not returning: falling through to the default would turn a boolean
        // into the empty document.
        case IS_FALSE: qon::fail("A filter must be an identifier or a query document, bool given");
        // Null ends here, and the empty document it yields matches the whole collection. This is
        // how a read without a filter gets everything.
        default: return doc;
    }
}

// The filter of update and delete: a query document, or anything else the
// library judges, goes on unchanged; a boolean and an object are read as the
// reads read them (an ObjectID names its document, anything else is
// refused), since the library would take an object without fields, a
// Qon\Arr say, as the empty document that matches everything.
Value write_filter(zval* self, const Value& filters) {
    if (filters.is_object() || filters.type() == IS_TRUE || filters.type() == IS_FALSE) {
        return filter_document(self, filters);
    }
    // Text is not made an ObjectID here, as it would be by filter_document.
    return filters;
}

// Does the work of select: builds the filter, renames the driver's options to those of the
// library, runs find and reads the whole cursor into an array of plain arrays.
Value own_select_body(zval* self, zend_string* from, const Value& filters, const Value& options_in, const Value& fields) {
    Value doc = filter_document(self, filters);
    Value options = options_in;
    // opts points into options and is edited up to the find call, so options must not be
    // reassigned in between.
    HashTable* opts = options.arr_for_write();
    zval* flag = qon::find(opts, "insensitive");
    // The flag counts only for a filter of exactly one entry: {"name": "Bob"} is rewritten, while
    // a filter with two fields keeps its exact comparison.
    if (flag && zend_is_true(flag) && zend_hash_num_elements(doc.arr()) == 1) {
        Value rebuilt;
        zend_string* key;
        zend_ulong index;
        zval* value;
        // The replacement is built in a second array because doc is being walked. A value that is
        // not text, such as the ObjectID made from an identifier, leaves rebuilt unset and the
        // filter stands.
        ZEND_HASH_FOREACH_KEY_VAL(doc.arr(), index, key, value) {
            ZVAL_DEREF(value);
            if (Z_TYPE_P(value) == IS_STRING) {
                // The whole text, in any case, its special characters literal.
                Value escaped = qon::call_function("preg_quote", Value(value));
                // "a.b" becomes "^a\.b$". The anchors keep it from matching inside a longer text.
                std::string pattern = "^" + std::string(escaped.sv()) + "$";
                Value regex = construct(bson("mongodb\\bson\\regex"), Value(std::string_view(pattern)), Value("i"));
                rebuilt = Value::array(1);
                if (key) {
                    qon::store(rebuilt.arr_for_write(), qon::sv(key), regex);
                } else {
                    zend_hash_index_update(rebuilt.arr_for_write(), index, regex.z());
                    // zend_hash_index_update takes over a reference without adding one, so one is
                    // added for the array; regex gives up its own at the end of the block.
                    Z_TRY_ADDREF_P(regex.z());
                }
            }
        }
        ZEND_HASH_FOREACH_END();
        if (rebuilt.is_array()) doc = rebuilt;
    }
    if (zval* order = qon::find(opts, "order")) {
        // The value is taken before its entry is removed, since the pointer from find leads into
        // the table. Only the key changes: order ["age" => -1] becomes sort ["age" => -1].
        Value sort(order);
        qon::remove(opts, Value("order").z());
        qon::store(opts, "sort", sort);
    }
    if (zval* offset = qon::find(opts, "offset")) {
        Value skip(offset);
        qon::remove(opts, Value("offset").z());
        qon::store(opts, "skip", skip);
    }
    // The values of fields are the names, so ["name", "age"] becomes {"name": 1, "age": 1},
    // replacing any projection in the options. MongoDB still returns _id with such a projection.
    if (zend_hash_num_elements(fields.arr()) > 0) {
        Value projection = Value::array();
        zval* name;
        ZEND_HASH_FOREACH_VAL(fields.arr(), name) {
            qon::store(projection.arr_for_write(), Value(name).to_string().sv(), Value(1));
        }
        ZEND_HASH_FOREACH_END();
        qon::store(opts, "projection", projection);
    }
    Value cursor = qon::call(collection(self, from), "find", doc, options);
    // The type map makes documents at each level come back as PHP arrays instead of BSON objects.
    // It has to be set before the cursor is read.
    Value map = Value::array(3);
    qon::store(map.arr_for_write(), "root", Value("array"));
    qon::store(map.arr_for_write(), "document", Value("array"));
    qon::store(map.arr_for_write(), "array", Value("array"));
    qon::call(cursor, "setTypeMap", map);
    return qon::call_function("iterator_to_array", cursor);
}

using qon::db::parse_read;
using qon::db::ReadArgs;
using qon::db::WriteArgs;

// The options are a separate parameter because findOne passes a changed set; a.options is not read
// here.
Value select_of(zval* self, const ReadArgs& a, const Value& options) {
    return qon::call_own(
        self, own_select, [&] { return own_select_body(self, a.from, a.filters, options, a.fields); }, Value(a.from),
        a.filters, options, a.fields);
}

}  // namespace

// getClient gives the selected database, not the MongoDB\Client. getLastInsertId is null until an
// insert has run.
QON_GETTER(Qon_Db_Driver_Mongodb, getId, id)
QON_GETTER(Qon_Db_Driver_Mongodb, getType, type)
QON_GETTER(Qon_Db_Driver_Mongodb, getClient, client)
QON_GETTER(Qon_Db_Driver_Mongodb, getLastInsertId, lastInsertId)

QON_METHOD(Qon_Db_Driver_Mongodb, __construct) {
    zend_string* dsn;
    zend_string* dbname = nullptr;
    zval* options = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 3)
        QON_PARAM_STR(dsn)
        Z_PARAM_OPTIONAL
        Z_PARAM_STR_OR_NULL(dbname)
        Z_PARAM_ARRAY(options)
    ZEND_PARSE_PARAMETERS_END();
    const char* version = zend_get_module_version("mongodb");
    // The version is null when the extension is not loaded, so that is tested before comparing.
    // Pre-releases sort below their release: 1.2.0 passes, 1.1.9 does not.
    if (!version || php_version_compare(version, "1.2.0alpha1") < 0) {
        qon::fail("Version of `mongodb` extension must be 1.2.0alpha1 or higher");
    }
    zend_string* name = zend_string_init("MongoDB\\Client", sizeof("MongoDB\\Client") - 1, 0);
    // This lookup may run the application's autoloader, which is how a library class not yet
    // loaded is found.
    zend_class_entry* ce = zend_lookup_class(name);
    zend_string_release(name);
    if (!ce) {
        // An autoloader may have thrown; its exception takes precedence over the plain "not found"
        // error.
        qon::check();
        qon::raise(zend_ce_error, "Class \"MongoDB\\Client\" not found");
    }
    Value client = construct(ce, Value(dsn), options ? Value(options) : Value::array());
    Value database = qon::call(client, "selectDatabase", dbname ? Value(dbname) : Value(std::string_view()));
    qon::set_prop(ZEND_THIS, names::client, database);
}

QON_METHOD(Qon_Db_Driver_Mongodb, getIdValue) {
    zend_string* id;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(id)
    ZEND_PARSE_PARAMETERS_END();
    construct(bson("mongodb\\bson\\objectid"), Value(id)).ret(return_value);
}

QON_METHOD(Qon_Db_Driver_Mongodb, getDateTime) {
    Value given;
    bool for_model = false;
    if (!qon::db::parse_date_time(execute_data, given, for_model)) return;
    zend_class_entry* utc = bson("mongodb\\bson\\utcdatetime");
    Value date;
    if (given.instance_of(utc)) {
        date = given;
    } else {
        zend_long seconds;
        if (given.is_null()) {
            // No value means the current time.
            seconds = static_cast<zend_long>(time(nullptr));
        } else if (given.is_long()) {
            seconds = given.lval();
        } else {
            Value parsed = qon::call_function("strtotime", given);
            // Text that strtotime cannot read gives false, and the date becomes second 0, the
            // start of 1970.
            seconds = parsed.is_long() ? parsed.lval() : 0;
        }
        // UTCDateTime counts milliseconds: 1700000000 seconds become 1700000000000.
        date = construct(utc, Value(static_cast<zend_long>(seconds * 1000)));
    }
    if (for_model) {
        std::move(date).ret(return_value);
        return;
    }
    qon::call(date, "toDateTime").ret(return_value);
}

QON_METHOD(Qon_Db_Driver_Mongodb, findOne) {
    ReadArgs a;
    if (!parse_read(execute_data, a)) return;
    Value options = a.options;
    // Replaces any limit the caller gave, in a separate Value.
    qon::store(options.arr_for_write(), "limit", Value(1));
    Value list = select_of(ZEND_THIS, a, options);
    if (!list.is_array() || zend_hash_num_elements(list.arr()) == 0) RETURN_FALSE;
    HashPosition pos;
    // The first row is taken by position, not by key 0, and with a local position so that the
    // array's own pointer stays put.
    zend_hash_internal_pointer_reset_ex(list.arr(), &pos);
    qon::new_arr(Value(zend_hash_get_current_data_ex(list.arr(), &pos))).ret(return_value);
}

QON_METHOD(Qon_Db_Driver_Mongodb, find) {
    ReadArgs a;
    if (!parse_read(execute_data, a)) return;
    Value list = select_of(ZEND_THIS, a, a.options);
    // A result that is not an array becomes an empty Qon\Arr, so no match gives an empty object
    // here, where findOne gives false.
    qon::new_arr(list.is_array() ? list : Value::array()).ret(return_value);
}

QON_METHOD(Qon_Db_Driver_Mongodb, count) {
    WriteArgs a;
    if (!qon::db::parse_filtered(execute_data, a)) return;
    Value doc = filter_document(ZEND_THIS, a.filters);
    RETURN_LONG(qon::call(collection(ZEND_THIS, a.from), "count", doc).to_long());
}

QON_METHOD(Qon_Db_Driver_Mongodb, select) {
    ReadArgs a;
    if (!parse_read(execute_data, a)) return;
    // Runs the body directly, as this is the very method that the handle in select_of stands for.
    own_select_body(ZEND_THIS, a.from, a.filters, a.options, a.fields).ret(return_value);
}

QON_METHOD(Qon_Db_Driver_Mongodb, insert) {
    WriteArgs a;
    if (!qon::db::parse_insert(execute_data, a)) return;
    Value result = qon::call(collection(ZEND_THIS, a.from), "insertOne", a.fields);
    // When the fields carry no _id the library generates one, and getInsertedId reports it either
    // way.
    qon::set_prop(ZEND_THIS, names::lastInsertId, qon::call(result, "getInsertedId"));
    RETURN_BOOL(qon::call(result, "getInsertedCount").truthy());
}

QON_METHOD(Qon_Db_Driver_Mongodb, update) {
    WriteArgs a;
    if (!qon::db::parse_update(execute_data, a)) return;
    Value set = Value::array(1);
    // $set changes the named fields and leaves the rest of each document alone.
    qon::store(set.arr_for_write(), "$set", a.fields);
    Value filter = write_filter(ZEND_THIS, a.filters);
    Value result = qon::call(collection(ZEND_THIS, a.from), "updateMany", filter, set);
    // Matched, not modified, documents count: writing values that are already there still returns
    // true, and false means that nothing matched.
    RETURN_BOOL(qon::call(result, "getMatchedCount").truthy());
}

QON_METHOD(Qon_Db_Driver_Mongodb, delete) {
    WriteArgs a;
    if (!qon::db::parse_filtered(execute_data, a)) return;
    Value filter = write_filter(ZEND_THIS, a.filters);
    Value result = qon::call(collection(ZEND_THIS, a.from), "deleteMany", filter);
    // False means that no document matched the filter.
    RETURN_BOOL(qon::call(result, "getDeletedCount").truthy());
}

QON_METHOD(Qon_Db_Driver_Mongodb, getError) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::db::error_entry(ZEND_THIS, Value("err")).ret(return_value);
}

namespace qon {

QON_CLASS(Db_Driver_Mongodb, ce::Db_DbInterface) {
    // The handles are resolved on the class entry, so the class and its methods must be registered
    // before this body runs.
    model::mongodb_get_id.init(ce::Db_Driver_Mongodb, "getId");
    own_select.init(ce::Db_Driver_Mongodb, "select");
    own_id_value.init(ce::Db_Driver_Mongodb, "getIdValue");
}

}  // namespace qon
