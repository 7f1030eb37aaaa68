// Qon\Validation\Validator\Unique: no record of the "db" service holds the
// value yet.  Options: the table (0 or "from"), the column (1 or "custom";
// the field's own name when falsy), the identifier of a record to leave out
// (2 or "except") and case-insensitivity (3 or "insensitive").  A value that
// is an array never becomes a filter (it would read as an operator
// condition): it fails without a query.
#include "validation/validator.h"
#include "validation/validator/unique_arginfo.h"

namespace {

using qon::Value;

bool check(zval* self, zval* run, zend_string* field) {
    Value v = qon::validation::get_value(run, field);
    if (qon::validation::is_empty(v)) return true;
    if (v.is_array()) return qon::validation::fail(self, run, field, qon::validation::key::unique);
    Value db = qon::call(qon::call_static(qon::ce::Di, "fetch"), "get", Value("db"));
    Value from = qon::validation::arg(self, 0, qon::validation::key::from);
    Value column = qon::validation::arg(self, 1, qon::validation::key::custom);
    Value except = qon::validation::arg(self, 2, qon::validation::key::except);
    Value insensitive = qon::validation::arg(self, 3, qon::validation::key::insensitive);
    if (!column.truthy()) column = Value(field);
    Value options = Value::array();
    if (insensitive.truthy()) qon::store(options.arr_for_write(), "insensitive", Value(true));
    Value filters = Value::array(2);
    qon::store(filters.arr_for_write(), column.z(), v);
    if (except.truthy()) {
        Value id_value = qon::call(db, "getIdValue", except);
        Value id_name = qon::call(db, "getId");
        Value differs = Value::array(1);
        qon::store(differs.arr_for_write(), "!=", id_value);
        qon::store(filters.arr_for_write(), id_name.z(), differs);
    }
    if (!qon::call(db, "findOne", from, filters, options).truthy()) return true;
    return qon::validation::fail(self, run, field, qon::validation::key::unique);
}

}  // namespace

QON_VALIDATOR(Unique, check)

namespace qon {

QON_CLASS(Validation_Validator_Unique, extends(ce::Validation_Validator)) {
    validation::register_check(QON_VALIDATE_HANDLER(Unique), ::check);
}

}  // namespace qon
