#include "support/require.h"

extern "C" {
#include "main/php_main.h"
#include "zend_stream.h"
#include "zend_observer.h"
#include "zend_virtual_cwd.h"
}

#include <cstring>
#include <ctime>

namespace qon {

namespace {

// Opens and compiles `path` for inclusion and records it among the included
// files.  `opened` tells whether the file could be opened; the op array is
// null when it could not, or when compiling it failed (a parse error is then
// pending).
// A path holding a NUL byte names no file: the C text the stream layer
// reads would stop short of it and open another file, so, as PHP's include
// does, such a path cannot be opened.
bool has_nul(zend_string* path) { return std::memchr(ZSTR_VAL(path), '\0', ZSTR_LEN(path)) != nullptr; }

zend_op_array* compile_for_include(zend_string* path, int type, bool& opened) {
    if (has_nul(path)) {
        opened = false;
        return nullptr;
    }
    zend_file_handle handle;
#if PHP_VERSION_ID >= 80100
    zend_stream_init_filename_ex(&handle, path);
    opened = php_stream_open_for_zend_ex(&handle, USE_PATH | STREAM_OPEN_FOR_INCLUDE) == SUCCESS;
#else
    zend_stream_init_filename(&handle, ZSTR_VAL(path));
    opened = php_stream_open_for_zend_ex(ZSTR_VAL(path), &handle, USE_PATH | STREAM_OPEN_FOR_INCLUDE) == SUCCESS;
#endif
    if (!opened) {
        zend_destroy_file_handle(&handle);
        return nullptr;
    }
    if (!handle.opened_path) handle.opened_path = zend_string_copy(path);
    zend_hash_add_empty_element(&EG(included_files), handle.opened_path);

    zend_op_array* code = zend_compile_file(&handle, type);
    zend_destroy_file_handle(&handle);
    return code;
}

// Compiles a file known to exist as PHP's include does: the handle is left
// for the compiler (or the opcode cache) to open when it needs to.
zend_op_array* compile_known(zend_string* path, bool& opened) {
    zend_file_handle handle;
#if PHP_VERSION_ID >= 80100
    zend_stream_init_filename_ex(&handle, path);
#else
    zend_stream_init_filename(&handle, ZSTR_VAL(path));
#endif
    zend_op_array* code = zend_compile_file(&handle, ZEND_INCLUDE);
    if (code && handle.handle.stream.handle) {
        zend_hash_add_empty_element(&EG(included_files), handle.opened_path ? handle.opened_path : path);
    }
    zend_destroy_file_handle(&handle);
    // Gone since it was resolved: the compiler has said so with PHP's own
    // include warnings.
    opened = code || EG(exception);
    return code;
}

void release_code(zend_op_array* code) {
    zend_destroy_static_vars(code);
    destroy_op_array(code);
    efree_size(code, sizeof(zend_op_array));
}

// Runs compiled top-level code with `symbols` as its variables.  When the
// code ends, its variables go back into the table and the frame that owns
// the table (if it is on the stack) binds its compiled variables again.
void execute_with(zend_op_array* code, zend_object* self, zend_array* symbols, zval* result) {
    uint32_t info = ZEND_CALL_TOP_CODE | ZEND_CALL_HAS_SYMBOL_TABLE | (self ? ZEND_CALL_HAS_THIS : 0);
    zend_execute_data* frame = zend_vm_stack_push_call_frame(info, reinterpret_cast<zend_function*>(code), 0, self);
    frame->symbol_table = symbols;
    frame->prev_execute_data = EG(current_execute_data);
    zend_init_code_execute_data(frame, code, result);
    // The tracing JIT keeps the number of the trace that is running, which
    // the caller's trace reads again when it leaves through a side exit; a
    // nested run may change it, so it is put back as zend_call_function
    // does.
    uint32_t trace = EG(jit_trace_num);
    ZEND_OBSERVER_FCALL_BEGIN(frame);
    zend_execute_ex(frame);
    EG(jit_trace_num) = trace;
    zend_vm_stack_free_call_frame(frame);
}

// Runs compiled top-level code in a variable scope of its own and releases
// it; the file's return value goes to `result`.
void run_isolated(zend_op_array* code, zend_object* self, zend_class_entry* scope, Value& result) {
    code->scope = scope;
    zval rv;
    ZVAL_UNDEF(&rv);
    if (!EG(exception)) {
        zend_array* symbols = zend_new_array(8);
        execute_with(code, self, symbols, &rv);
        zend_array_release(symbols);
    }
    release_code(code);
    if (Z_TYPE(rv) != IS_UNDEF) result = Value::adopt(&rv);
}

}  // namespace

bool require_isolated(zend_string* path, zend_object* self, zend_class_entry* scope, Value& result, bool known_file) {
    result = Value();
    bool opened;
    zend_op_array* code = known_file ? compile_known(path, opened) : compile_for_include(path, ZEND_REQUIRE, opened);
    if (!opened) return false;
    if (!code) return true;  // a parse error is pending
    run_isolated(code, self, scope, result);
    return true;
}

bool require_by_name(zend_string* path, zend_object* self, zend_class_entry* scope, Value& result) {
    result = Value();
    bool opened;
    zend_op_array* code = compile_known(path, opened);
    if (!code) return false;  // the engine's warning or a parse error is pending
    run_isolated(code, self, scope, result);
    return true;
}

bool recently_resolved(zend_string* path, bool& is_dir) {
    if (PG(open_basedir) && *PG(open_basedir)) return false;
    realpath_cache_bucket* bucket = realpath_cache_lookup(ZSTR_VAL(path), ZSTR_LEN(path), std::time(nullptr));
    if (!bucket) return false;
    is_dir = bucket->is_dir;
    return true;
}

zend_array* caller_symbols() {
    zend_execute_data* frame = EG(current_execute_data);
    while (frame && (!frame->func || !ZEND_USER_CODE(frame->func->type))) frame = frame->prev_execute_data;
    if (!frame) return nullptr;
    return zend_rebuild_symbol_table();
}

void set_symbol(zend_array* symbols, zend_string* name, const zval* value) {
    zval copy;
    ZVAL_COPY_DEREF(&copy, const_cast<zval*>(value));
    // An entry that stands for a compiled variable of the owning frame is
    // written in that variable's slot: replacing the link itself would
    // leave the slot's old value behind, to be overwritten unreleased when
    // the frame binds its variables again.
    // The old value is released only once the new one is in place: its
    // destructor may run PHP code that reads the variable.
    zval* slot = zend_hash_find(symbols, name);
    if (!slot) {
        zend_hash_add_new(symbols, name, &copy);
        return;
    }
    if (Z_TYPE_P(slot) == IS_INDIRECT) slot = Z_INDIRECT_P(slot);
    zval old;
    ZVAL_COPY_VALUE(&old, slot);
    ZVAL_COPY_VALUE(slot, &copy);
    zval_ptr_dtor(&old);
}

bool include_shared(zend_string* path, zend_object* self, zend_class_entry* scope, zend_array* symbols, bool known_file) {
    bool opened, is_dir = false;
    if (!known_file) known_file = !has_nul(path) && recently_resolved(path, is_dir) && !is_dir;
    zend_op_array* code = known_file ? compile_known(path, opened) : compile_for_include(path, ZEND_INCLUDE, opened);
    if (!opened) return false;
    if (!code) return true;  // a parse error is pending
    code->scope = scope;
    if (!EG(exception)) execute_with(code, self, symbols, nullptr);
    release_code(code);
    return true;
}

}  // namespace qon
