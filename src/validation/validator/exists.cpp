// Qon\Validation\Validator\Exists: the "db" service holds a record whose
// column equals the value.  Options: the table (0 or "from"), the column (1
// or "custom"; the field's own name when falsy) and case-insensitivity (2 or
// "insensitive").  A value that is an array never becomes a filter (it would
// read as an operator condition): it fails without a query.
#include "validation/validator.h"
#include "validation/validator/exists_arginfo.h"

namespace {

using qon::Value;

bool check(zval* self, zval* run, zend_string* field) {
    Value v = qon::validation::get_value(run, field);
    if (qon::validation::is_empty(v)) return true;
    if (v.is_array()) return qon::validation::fail(self, run, field, qon::validation::key::exists);
    Value db = qon::call(qon::call_static(qon::ce::Di, "fetch"), "get", Value("db"));
    Value from = qon::validation::arg(self, 0, qon::validation::key::from);
    Value column = qon::validation::arg(self, 1, qon::validation::key::custom);
    Value insensitive = qon::validation::arg(self, 2, qon::validation::key::insensitive);
    if (!column.truthy()) column = Value(field);
    Value filters = Value::array(1);
    qon::store(filters.arr_for_write(), column.z(), v);
    Value options = Value::array();
    if (insensitive.truthy()) qon::store(options.arr_for_write(), "insensitive", Value(true));
    if (qon::call(db, "findOne", from, filters, options).truthy()) return true;
    return qon::validation::fail(self, run, field, qon::validation::key::exists);
}

}  // namespace

QON_VALIDATOR(Exists, check)

namespace qon {

QON_CLASS(Validation_Validator_Exists, extends(ce::Validation_Validator)) {
    validation::register_check(QON_VALIDATE_HANDLER(Exists), ::check);
}

}  // namespace qon
