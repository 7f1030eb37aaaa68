#include "support/require.h"

extern "C" {
#include "main/php_main.h"
#include "zend_stream.h"
#include "zend_observer.h"
}

namespace qon {

namespace {

void execute_isolated(zend_op_array* code, zend_object* self, zval* result) {
    uint32_t info = ZEND_CALL_TOP_CODE | ZEND_CALL_HAS_SYMBOL_TABLE | ZEND_CALL_HAS_THIS;
    zend_execute_data* frame = zend_vm_stack_push_call_frame(info, reinterpret_cast<zend_function*>(code), 0, self);
    zend_array* symbols = zend_new_array(8);
    frame->symbol_table = symbols;
    frame->prev_execute_data = EG(current_execute_data);
    zend_init_code_execute_data(frame, code, result);
    ZEND_OBSERVER_FCALL_BEGIN(frame);
    zend_execute_ex(frame);
    zend_vm_stack_free_call_frame(frame);
    zend_array_release(symbols);
}

}  // namespace

bool require_isolated(zend_string* path, zend_object* self, zend_class_entry* scope, Value& result) {
    result = Value();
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
    if (!handle.opened_path) handle.opened_path = zend_string_copy(path);
    zend_hash_add_empty_element(&EG(included_files), handle.opened_path);

    zend_op_array* code = zend_compile_file(&handle, ZEND_REQUIRE);
    zend_destroy_file_handle(&handle);
    if (!code) return true;  // a parse error is pending
    code->scope = scope;
    zval rv;
    ZVAL_UNDEF(&rv);
    if (!EG(exception)) execute_isolated(code, self, &rv);
    zend_destroy_static_vars(code);
    destroy_op_array(code);
    efree_size(code, sizeof(zend_op_array));
    if (Z_TYPE(rv) != IS_UNDEF) result = Value::adopt(&rv);
    return true;
}

bool require_by_name(zend_string* path, zend_object* self, zend_class_entry* scope, Value& result) {
    result = Value();
    zend_file_handle handle;
#if PHP_VERSION_ID >= 80100
    zend_stream_init_filename_ex(&handle, path);
#else
    zend_stream_init_filename(&handle, ZSTR_VAL(path));
#endif
    zend_op_array* code = zend_compile_file(&handle, ZEND_INCLUDE);
    if (code && handle.opened_path) zend_hash_add_empty_element(&EG(included_files), handle.opened_path);
    zend_destroy_file_handle(&handle);
    if (!code) return false;  // the engine's warning or a parse error is pending
    code->scope = scope;
    zval rv;
    ZVAL_UNDEF(&rv);
    if (!EG(exception)) execute_isolated(code, self, &rv);
    zend_destroy_static_vars(code);
    destroy_op_array(code);
    efree_size(code, sizeof(zend_op_array));
    if (Z_TYPE(rv) != IS_UNDEF) result = Value::adopt(&rv);
    return true;
}

}  // namespace qon
