// Route definition rows and route cache files, shared by the pattern
// router and the fast router.
#include <chrono>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "di.h"
#include "mvc/routing.h"

extern "C" {
#include "ext/standard/php_var.h"
#include "main/php_streams.h"
}

namespace {

// A name for a new file beside `target`: its folder, a dot, and a name no
// other writer picks at the same time.
std::string temp_name(const std::string& target) {
    static unsigned counter = 0;
    size_t slash = target.rfind('/');
    std::string dir = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return dir + ".routes-" + std::to_string(getpid()) + "-" + std::to_string(++counter) + "-" +
           std::to_string(static_cast<unsigned long long>(ticks) & 0xffffff) + ".tmp";
}

std::string reason(int error, const char* fallback) { return error ? std::strerror(error) : fallback; }

// A local file: written with the system calls, whose errors say what went
// wrong, and synced before the rename so a crash leaves the old file or the
// whole new one.
std::string write_local(const std::string& target, std::string_view text) {
    if (php_check_open_basedir_ex(target.c_str(), 0) != 0) return "not within the allowed path(s) of open_basedir";
    // A device or pipe at the target (a cache pointed at /dev/null) is not
    // replaced by a plain file.
    zend_stat_t st;
    if (VCWD_STAT(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        return "not a regular file";
    }
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; attempt++) {
        temp = temp_name(target);
        fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return reason(errno, "the file cannot be created");
    size_t done = 0;
    int error = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;
            break;
        }
        done += static_cast<size_t>(n);
    }
    if (!error && fsync(fd) != 0) error = errno;
    if (close(fd) != 0 && !error) error = errno;
    if (!error && rename(temp.c_str(), target.c_str()) != 0) error = errno;
    if (!error) return std::string();
    unlink(temp.c_str());
    std::string why = reason(error, "the file cannot be written");
    if (done < text.size()) why += " (" + std::to_string(done) + " of " + std::to_string(text.size()) + " bytes written)";
    return why;
}

// Another stream wrapper: the same steps through the wrapper's own
// operations.
std::string write_wrapped(php_stream_wrapper* wrapper, const std::string& target, std::string_view text) {
    std::string temp;
    php_stream* stream = nullptr;
    for (int attempt = 0; attempt < 8 && !stream; attempt++) {
        temp = temp_name(target);
        stream = php_stream_open_wrapper(const_cast<char*>(temp.c_str()), "xb", 0, nullptr);
    }
    if (!stream) return "the file cannot be created";
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = php_stream_write(stream, text.data() + done, text.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    bool flushed = php_stream_flush(stream) == 0;
    php_stream_close(stream);
    bool renamed = done == text.size() && flushed && wrapper->wops->rename &&
                   wrapper->wops->rename(wrapper, temp.c_str(), target.c_str(), 0, nullptr);
    if (renamed) return std::string();
    if (wrapper->wops->unlink) wrapper->wops->unlink(wrapper, temp.c_str(), 0, nullptr);
    if (done < text.size() || !flushed) {
        return "only " + std::to_string(done) + " of " + std::to_string(text.size()) + " bytes written";
    }
    return "the file cannot be renamed into place";
}

}  // namespace

namespace qon::routing {

// An optional offset of a row (an array, or an ArrayAccess object asked
// with offsetExists first); false when the row has none.
bool row_get(const Value& row, zend_long offset, Value& out) {
    if (row.is_array()) {
        zval* found = zend_hash_index_find(row.arr(), static_cast<zend_ulong>(offset));
        if (!found) return false;
        out = qon::Value(found);
        return true;
    }
    if (row.is_object() && instanceof_function(Z_OBJCE_P(row.z()), zend_ce_arrayaccess)) {
        qon::Value key(offset);
        if (!qon::call(row, "offsetExists", key).truthy()) return false;
        out = qon::call(row, "offsetGet", key);
        return true;
    }
    return false;
}

// An offset that the row must hold: an ArrayAccess object is read as
// $row[offset] reads it; anything else that lacks it gives the notice.
Value row_must(const Value& row, zend_long offset) {
    if (row.is_object() && instanceof_function(Z_OBJCE_P(row.z()), zend_ce_arrayaccess)) {
        return qon::call(row, "offsetGet", qon::Value(offset));
    }
    qon::Value out;
    if (row_get(row, offset, out)) return out;
    qon::undefined_index(static_cast<zend_ulong>(offset));
    return qon::Value();
}

Value cache_source(const zval* data) {
    smart_str text = {nullptr, 0};
    smart_str_appends(&text, "<?php return ");
    php_var_export_ex(const_cast<zval*>(data), 1, &text);
    smart_str_appendc(&text, ';');
    smart_str_0(&text);
    Value source = Value::adopt_str(smart_str_extract(&text));
    check();
    return source;
}

// Writes the text to a new file beside `target` and renames it into place,
// so readers see the old cache or the whole new one, never a part.  Returns
// an empty string, or why it failed.
std::string write_atomically(const std::string& target, std::string_view text) {
    const char* path = target.c_str();
    php_stream_wrapper* wrapper = php_stream_locate_url_wrapper(path, &path, 0);
    if (!wrapper) return "no stream wrapper for that name";
    if (wrapper == &php_plain_files_wrapper) return write_local(path, text);
    return write_wrapped(wrapper, target, text);
}

void set_defaults(zend_object* self, const Value& defaults, std::string_view handler_key) {
    const std::pair<std::string_view, zend_string*> keys[] = {
        {"module", names::defaultModule}, {handler_key, names::defaultHandler}, {"action", names::defaultAction}};
    for (auto [key, property] : keys) {
        if (zval* found = find(defaults.arr(), key)) set_prop(self, property, Value(found));
    }
}

Value silent_answer(zend_long status) {
    Value code(status);
    Value di(di_default());
    Value response = call(di, "get", Value("response"));
    call(response, "setStatus", code);
    Value reason = call(response, "getMessage", code);
    call(response, "setBody", reason);
    return response;
}

void ResultProps::init(zend_class_entry* ce) {
    method.init(ce, names::method);
    module.init(ce, names::module);
    handler.init(ce, names::handler);
    action.init(ce, names::action);
    params.init(ce, names::params);
}

void keep_result(zend_object* self, const ResultProps& props, const Value& method, const Value& module,
                 const Value& handler, const Value& action, const Value& params, zval* return_value) {
    props.method.set(self, method.z());
    props.module.set(self, module.z());
    props.handler.set(self, handler.z());
    props.action.set(self, action.z());
    props.params.set(self, params.z());
    array_init_size(return_value, 4);
    auto put = [&](zend_string* key, const Value& v) {
        zval copy;
        ZVAL_COPY(&copy, v.z());
        zend_hash_add_new(Z_ARRVAL_P(return_value), key, &copy);
    };
    put(names::module, module);
    put(names::handler, handler);
    put(names::action, action);
    put(names::params, params);
}

}  // namespace qon::routing
