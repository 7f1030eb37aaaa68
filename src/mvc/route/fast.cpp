// Readers of route data that the fast router's parts share (see fast.h).
#include "mvc/route/fast.h"
#include "support/persistent.h"

namespace qon::fast {

// The reference is followed first, so a PHP reference to an array reads like the array itself.
// Strings take the default branch: element("abc", 0) raises the notice and gives null, not "a".
Value element(const zval* value, const zval* key) {
    ZVAL_DEREF(value);
    switch (Z_TYPE_P(value)) {
        case IS_ARRAY:
            return must_get(Z_ARRVAL_P(value), key);
        case IS_NULL:
            return Value();
        case IS_OBJECT:
            if (instanceof_function(Z_OBJCE_P(value), zend_ce_arrayaccess)) return call(value, "offsetGet", key);
            zend_throw_error(nullptr, "Cannot use object of type %s as array", ZSTR_VAL(Z_OBJCE_P(value)->name));
            // zend_throw_error only records the PHP error and returns, so the C++ throw is what
            // leaves the function.
            throw Thrown{};
        default:
            zend_error(E_NOTICE, "Cannot use a scalar value as an array");
            // A script's error handler may turn the notice into an exception, so this is looked at
            // before null is returned as a normal answer.
            check();
            return Value();
    }
}

Value element(const zval* value, zend_long index) {
    Value key(index);
    return element(value, key.z());
}

zend_long count_of(const zval* value) {
    ZVAL_DEREF(value);
    switch (Z_TYPE_P(value)) {
        case IS_ARRAY:
            return zend_hash_num_elements(Z_ARRVAL_P(value));
        case IS_NULL:
            return 0;
        case IS_OBJECT: {
            zend_object* obj = Z_OBJ_P(value);
            if (obj->handlers->count_elements) {
                zend_long n = 0;
                // A handler that fails without an exception falls through to the Countable test
                // below.
                if (obj->handlers->count_elements(obj, &n) == SUCCESS) return n;
                check();
            }
            if (instanceof_function(obj->ce, zend_ce_countable)) return call(value, "count").to_long();
            return 0;
        }
        default:
            // A string counts as one element whatever its length: "abc" gives 1, not 3.
            return 1;
    }
}

namespace {

// [0], the answer of every miss, kept for the process (state 1) when it
// can be; a script that changes its copy separates it first.
zval not_found;
// 0: not built yet; 1: not_found holds the kept array; 2: it could not be kept, and a miss builds
// its own array.
int not_found_state = 0;

// After the release not_found must not be handed out again; state 0 makes the next miss rebuild
// it.
void forget_not_found() { not_found_state = 0; }

}  // namespace

// Only status 0 is shared. dispatch() appends the allowed methods to result(2), giving for example
// [2, ["GET"]], so that array has to be a fresh one.
Value result(zend_long status) {
    if (status == 0 && not_found_state != 2) {
        if (not_found_state == 0) {
            Value made = Value::array(1);
            add_next_index_long(made.z(), 0);
            if (keep_for_process(made.z(), &not_found)) {
                not_found_state = 1;
                on_release(forget_not_found);
            } else {
                not_found_state = 2;
            }
        }
        if (not_found_state == 1) return Value(&not_found);
    }
    Value out = Value::array(1);
    add_next_index_long(out.z(), status);
    return out;
}

// Builds [1, handler, variables]; is_found() in regex.cpp recognises a match by the 1 at index 0.
Value found(const zval* handler, const Value& variables) {
    Value out = Value::array(3);
    HashTable* ht = out.arr();
    zval z;
    ZVAL_LONG(&z, 1);
    zend_hash_next_index_insert_new(ht, &z);
    // Takes a counted hold on the handler's value, not on a PHP reference around it, so the result
    // is not tied to the route map's variable.
    ZVAL_COPY_DEREF(&z, const_cast<zval*>(handler));
    zend_hash_next_index_insert_new(ht, &z);
    ZVAL_COPY(&z, variables.z());
    zend_hash_next_index_insert_new(ht, &z);
    return out;
}

}  // namespace qon::fast

namespace qon::fast {

// Placeholders beyond the arguments stay as text: "%s or %s" with one argument "a" gives "a or
// %s". Inserted text is not scanned again, so a "%s" inside an argument is kept.
Value message(std::string_view format, std::initializer_list<Value> args) {
    std::string out;
    auto arg = args.begin();
    for (size_t i = 0; i < format.size(); i++) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's' && arg != args.end()) {
            Value text = arg->is_string() ? *arg : arg->to_string();
            check();
            out.append(text.sv());
            ++arg;
            // Steps over the "s"; the loop's own increment has accounted for the "%".
            i++;
            continue;
        }
        out.push_back(format[i]);
    }
    return Value(std::string_view(out));
}

}  // namespace qon::fast
