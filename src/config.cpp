// Qon\Config: a configuration tree over the inherited `data` array.
//
// The constructor takes an array, or the path of a PHP file returning one.
// String-keyed (or empty) arrays become nested Qon\Config objects; arrays
// with an integer key stay plain arrays.  The subclasses (Ini, Json, Env)
// load their formats and hand the result to this constructor.
#include <unordered_set>
#include <vector>

#include "support/qon.h"
#include "support/require.h"
#include "support/exception.h"
#include "config_arginfo.h"

namespace {

bool all_string_keys(HashTable* ht) {
    if (zend_hash_num_elements(ht) == 0) return true;
    if (HT_IS_PACKED(ht)) return false;
    zend_string* skey;
    zend_ulong ikey;
    ZEND_HASH_FOREACH_KEY(ht, ikey, skey) {
        (void)ikey;
        if (!skey) return false;
    }
    ZEND_HASH_FOREACH_END();
    return true;
}

// Builds the stored form of `source`: every string-keyed array value becomes
// a Qon\Config holding its own converted entries.  The walk keeps its own
// stack, so deeply nested input does not exhaust the C stack, and it refuses
// an array that contains itself through a reference (which would otherwise
// never end).
qon::Value build_tree(const qon::Value& source) {
    struct Level {
        qon::Value src;
        HashPosition pos;
        qon::Value out;
        qon::Value target;  // the Qon\Config that receives `out`; null at the top
    };
    std::vector<Level> stack;
    std::unordered_set<const HashTable*> open;
    stack.push_back({source, 0, qon::Value::array(zend_hash_num_elements(source.arr())), qon::Value()});
    zend_hash_internal_pointer_reset_ex(source.arr(), &stack.back().pos);
    open.insert(source.arr());
    qon::Value result;
    while (!stack.empty()) {
        Level& level = stack.back();
        HashTable* src = level.src.arr();
        zval* value = zend_hash_get_current_data_ex(src, &level.pos);
        if (!value) {
            if (level.target.is_object()) {
                qon::set_prop(level.target.obj(), qon::names::data, level.out);
            } else {
                result = level.out;
            }
            open.erase(src);
            stack.pop_back();
            continue;
        }
        zend_string* skey = nullptr;
        zend_ulong ikey = 0;
        zend_hash_get_current_key_ex(src, &skey, &ikey, &level.pos);
        zend_hash_move_forward_ex(src, &level.pos);
        ZVAL_DEREF(value);
        bool nested = Z_TYPE_P(value) == IS_ARRAY && all_string_keys(Z_ARRVAL_P(value));
        qon::Value stored;
        if (nested) {
            if (open.count(Z_ARRVAL_P(value))) {
                qon::fail("The configuration must not contain itself");
            }
            object_init_ex(stored.z(), qon::ce::Config);
        } else {
            stored = qon::Value(value);
        }
        HashTable* out = level.out.arr_for_write();
        zval copy;
        ZVAL_COPY(&copy, stored.z());
        if (skey) {
            zend_hash_update(out, skey, &copy);
        } else {
            zend_hash_index_update(out, ikey, &copy);
        }
        if (nested) {
            qon::Value child(value);
            HashTable* ht = child.arr();
            // `level` is not used after this point: push_back may move it.
            stack.push_back({std::move(child), 0, qon::Value::array(zend_hash_num_elements(ht)), std::move(stored)});
            zend_hash_internal_pointer_reset_ex(ht, &stack.back().pos);
            open.insert(ht);
        }
    }
    return result;
}

}  // namespace

QON_METHOD(Qon_Config, __construct) {
    zval* arg = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(arg)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value data(arg);
    if (data.is_string() && !data.sv().empty()) {
        qon::Value path = data;
        if (!qon::call_function("file_exists", path).truthy()) {
            qon::fail("Config file '%s' doesn't exist", path);
        }
        // Run as require would, in a scope of its own, with this object as $this.
        if (!qon::require_isolated(path.str(), Z_OBJ_P(ZEND_THIS), qon::ce::Config, data)) {
            qon::fail("Config file '%s' cannot be read", path);
        }
        qon::check();  // a parse error or an exception from the file
    }
    if (data.is_null()) return;
    if (!data.is_array()) qon::fail("The configuration must be an Array");
    zend_string* skey;
    zend_ulong ikey;
    ZEND_HASH_FOREACH_KEY(data.arr(), ikey, skey) {
        (void)ikey;
        if (!skey) qon::fail("Only string keys are allowed");
    }
    ZEND_HASH_FOREACH_END();
    qon::set_prop(Z_OBJ_P(ZEND_THIS), qon::names::data, build_tree(data));
}

namespace qon {

QON_CLASS(Config, extends(ce::Arr)) {}

}  // namespace qon
