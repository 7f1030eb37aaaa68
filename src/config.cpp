// Qon\Config: a configuration tree over the inherited `data` array.
//
// The constructor takes an array, or the path of a PHP file returning one.
// String-keyed (or empty) arrays become nested Qon\Config objects; arrays
// with an integer key stay plain arrays.  The subclasses (Ini, Json, Env)
// load their formats and hand the result to this constructor.
#include <unordered_set>
#include <vector>

#include "support/qon.h"
#include "support/exception.h"
#include "config_arginfo.h"

extern "C" {
#include "php_main.h"
#include "zend_observer.h"
}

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
                qon::set_prop(level.target.obj(), "data", level.out);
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
                qon::raise(qon::ce::Exception, "The configuration must not contain itself");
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

// Runs a PHP file as `require` does, in a scope of its own (its variables do
// not reach the caller), with the configuration object as $this.  Returns
// false without a message when the file cannot be opened.
bool require_file(zend_string* path, zval* self, qon::Value& result) {
    zend_file_handle handle;
#if PHP_VERSION_ID >= 80100
    zend_stream_init_filename_ex(&handle, path);
    bool opened = php_stream_open_for_zend_ex(&handle, USE_PATH | STREAM_OPEN_FOR_INCLUDE) == SUCCESS;
#else
    zend_stream_init_filename(&handle, ZSTR_VAL(path));
    bool opened = php_stream_open_for_zend_ex(ZSTR_VAL(path), &handle, USE_PATH | STREAM_OPEN_FOR_INCLUDE) == SUCCESS;
#endif
    if (!opened) {
        zend_destroy_file_handle(&handle);
        return false;
    }
    zend_op_array* code = zend_compile_file(&handle, ZEND_REQUIRE);
    if (code && handle.opened_path) {
        zend_hash_add_empty_element(&EG(included_files), handle.opened_path);
    }
    zend_destroy_file_handle(&handle);
    if (!code) {
        qon::check();
        return false;
    }
    code->scope = qon::ce::Config;
    zend_array* symbols = zend_new_array(8);
    zval rv;
    ZVAL_UNDEF(&rv);
    uint32_t info = ZEND_CALL_TOP_CODE | ZEND_CALL_HAS_SYMBOL_TABLE | ZEND_CALL_HAS_THIS;
    zend_execute_data* frame = zend_vm_stack_push_call_frame(info, reinterpret_cast<zend_function*>(code), 0, Z_OBJ_P(self));
    frame->symbol_table = symbols;
    frame->prev_execute_data = EG(current_execute_data);
    zend_init_code_execute_data(frame, code, &rv);
    ZEND_OBSERVER_FCALL_BEGIN(frame);
    zend_execute_ex(frame);
    zend_vm_stack_free_call_frame(frame);
    zend_array_release(symbols);
    zend_destroy_static_vars(code);
    destroy_op_array(code);
    efree_size(code, sizeof(zend_op_array));
    result = qon::Value::adopt(&rv);
    qon::check();
    return true;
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
            qon::throw_message({qon::Value("Config file '%s' doesn't exist"), path});
        }
        if (!require_file(path.str(), ZEND_THIS, data)) {
            qon::throw_message({qon::Value("Config file '%s' cannot be read"), path});
        }
    }
    if (data.is_null()) return;
    if (!data.is_array()) qon::raise(qon::ce::Exception, "The configuration must be an Array");
    zend_string* skey;
    zend_ulong ikey;
    ZEND_HASH_FOREACH_KEY(data.arr(), ikey, skey) {
        (void)ikey;
        if (!skey) qon::raise(qon::ce::Exception, "Only string keys are allowed");
    }
    ZEND_HASH_FOREACH_END();
    qon::set_prop(Z_OBJ_P(ZEND_THIS), "data", build_tree(data));
}

namespace qon {

zend_class_entry* ce::Config = nullptr;

bool register_Config() {
    if (!parent_ok(qon::ce::Arr, "Qon\\Config")) return false;
    ce::Config = register_class_Qon_Config(qon::ce::Arr);
    if (!subclass_registered(ce::Config, qon::ce::Arr, "Qon\\Config")) return false;
    return true;
}

}  // namespace qon
