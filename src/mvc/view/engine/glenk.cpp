// Qon\Mvc\View\Engine\Glenk: the view engine for templates (.glenk).  A
// template is compiled into a PHP view file (.phtml) under the compile
// directory, as the compile policy decides, and that file is rendered as
// the PHP engine renders a view.
#include "support/qon.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>

#include "mvc/view/engine/php.h"
#include "support/accessors.h"
#include "glenk_arginfo.h"

extern "C" {
#include "ext/standard/php_string.h"
}

namespace qon {

namespace {

DeclaredProp prop_compiler;
OwnMethod own_compile;

constexpr zend_long NEVER = 0, NOT_EXIST = 1, IF_CHANGE = 2;

// An option of the engine: `options` is an array or an ArrayAccess object;
// a missing key, or options of any other kind, read as null.
Value option(zend_object* self, std::string_view key) {
    Value options = prop(self, names::options);
    if (options.is_array()) {
        zval* v = find(options.arr(), key);
        return Value(v);
    }
    if (options.instance_of(zend_ce_arrayaccess)) {
        Value k(key);
        if (!call(options, "offsetExists", k).truthy()) return Value();
        return call(options, "offsetGet", k);
    }
    return Value();
}

std::string string_of(const Value& v) {
    Value s = v.to_string();
    check();
    return std::string(s.sv());
}

void remove_all(std::string& subject, std::string_view needle) {
    if (needle.empty()) return;
    std::string out;
    size_t from = 0, at;
    while ((at = subject.find(needle, from)) != std::string::npos) {
        out.append(subject, from, at - from);
        from = at + needle.size();
    }
    if (from == 0) return;
    out.append(subject, from, std::string::npos);
    subject.swap(out);
}

// The path's string form: a string, or null for the empty string.  A path
// holding a NUL byte is refused: the template, its folder and the compiled
// file are reached by C texts, which would stop at the NUL and name other
// files.
Value path_argument(zval* path) {
    if (Z_TYPE_P(path) == IS_STRING) {
        if (has_nul(sv(Z_STR_P(path)))) bad_argument_value(1, "must not contain any null bytes");
        return Value(path);
    }
    if (Z_TYPE_P(path) == IS_NULL) return Value(std::string_view());
    if (Z_TYPE_P(path) == IS_LONG || Z_TYPE_P(path) == IS_DOUBLE || Z_TYPE_P(path) == IS_FALSE ||
        Z_TYPE_P(path) == IS_TRUE) {
        return Value(path).to_string();
    }
    raise(invalid_argument(), "Parameter 'path' must be of the type string");
}

// Paths are handed to the system as C texts: one holding a NUL byte (from
// the "compileDir" option) names no file, and nothing is written through it.
bool exists(const std::string& path) {
    zend_stat_t st;
    if (has_nul(path)) return false;
    return VCWD_STAT(path.c_str(), &st) == 0;
}

bool is_dir(const std::string& path) {
    zend_stat_t st;
    if (has_nul(path)) return false;
    return VCWD_STAT(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The whole file, or false when it cannot be read.
bool read_file(const std::string& path, std::string& out) {
    if (has_nul(path)) return false;
    int fd = VCWD_OPEN(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    char buf[8192];
    for (;;) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0) {
            close(fd);
            return false;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    close(fd);
    return true;
}

// Writes the compiled text: into a new file beside the target, then renamed
// over it, so a render running at the same time includes either the old or
// the new file, never a part of one.  The file gets the mode a plain write
// would give it (0666 under the umask).
void write_compiled(const std::string& dir, const std::string& path, std::string_view text) {
    if (has_nul(path)) fail("Directory can't be written");
    if (!is_dir(dir)) {
        // The directory and its missing parents, 0755 under the umask; a
        // failure shows in the write below.
        php_stream_mkdir(dir.c_str(), 0755, PHP_STREAM_MKDIR_RECURSIVE, nullptr);
    }
    if (is_dir(path)) fail("Directory can't be written");
    // Outside open_basedir nothing is written (PHP's warning says why); a
    // device or pipe in the compiled file's place is not replaced by the
    // rename below.
    if (php_check_open_basedir(path.c_str()) != 0) fail("Directory can't be written");
    zend_stat_t st;
    if (VCWD_STAT(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) fail("Directory can't be written");
    static std::atomic<unsigned> serial{0};
    char suffix[64];
    snprintf(suffix, sizeof suffix, ".%ld.%u.tmp", static_cast<long>(getpid()), serial++);
    std::string temp = path + suffix;
    int fd = VCWD_OPEN_MODE(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_TRUNC, 0666);
    if (fd < 0) fail("Directory can't be written");
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    bool closed = close(fd) == 0;
    if (done < text.size() || !closed) {
        VCWD_UNLINK(temp.c_str());
        if (done < text.size()) {
            zend_error(E_WARNING, "Only %zu of %zu bytes written, possibly out of free disk space", done,
                       text.size());
        }
        fail("Directory can't be written");
    }
    if (VCWD_RENAME(temp.c_str(), path.c_str()) != 0) {
        VCWD_UNLINK(temp.c_str());
        fail("Directory can't be written");
    }
}

Value compile_template(zend_object* self, const Value& path) {
    Value trim = option(self, "trimPath");
    Value dir_option = option(self, "compileDir");
    Value policy = option(self, "compile");

    std::string dir = dir_option.is_null() ? std::string() : string_of(dir_option);
    while (!dir.empty() && dir.back() == '/') dir.pop_back();

    std::string_view template_path = path.sv();
    // The template's folder, absolute and free of links.  A folder that does
    // not resolve gives no compiled path: the file would otherwise land at
    // the top of the compile folder.
    zend_string* parent = zend_string_init(template_path.data(), template_path.size(), 0);
    ZSTR_LEN(parent) = zend_dirname(ZSTR_VAL(parent), ZSTR_LEN(parent));
    char resolved[MAXPATHLEN];
    bool ok = VCWD_REALPATH(ZSTR_VAL(parent), resolved) != nullptr;
    zend_string_release(parent);
    if (!ok) fail("Template directory of '%s' can't be resolved", path);
    std::string template_dir(resolved);
    if (trim.is_array()) {
        zval* z;
        ZEND_HASH_FOREACH_VAL(trim.arr(), z) { remove_all(template_dir, string_of(Value(z))); }
        ZEND_HASH_FOREACH_END();
    } else if (!trim.is_null()) {
        remove_all(template_dir, string_of(trim));
    }
    dir += template_dir;

    zend_string* base = php_basename(template_path.data(), template_path.size(), ".glenk", 6);
    std::string compiled = dir + "/" + std::string(ZSTR_VAL(base), ZSTR_LEN(base)) + ".phtml";
    zend_string_release(base);

    bool if_change = false;
    std::string stored;
    if (policy.is_long() && policy.lval() == NEVER) return Value(compiled);
    if (loose_equals(policy, Value(NOT_EXIST))) {
        if (exists(compiled)) return Value(compiled);
    } else if (loose_equals(policy, Value(IF_CHANGE))) {
        if (exists(compiled)) {
            if (!read_file(compiled, stored)) return Value(compiled);
            if_change = true;
        }
    }

    Value compiler;
    if (object_init_ex(compiler.z(), ce::Mvc_View_Engine_Glenk_Compiler) != SUCCESS) throw Thrown{};
    Value engine(self);
    call(compiler, "__construct", engine);
    prop_compiler.set(self, compiler.z());
    Value current = prop(self, names::compiler);
    Value text = call(current, "compile", path).to_string();
    check();
    if (if_change && text.sv() == stored) return Value(compiled);
    write_compiled(dir, compiled, text.sv());
    return Value(compiled);
}

}  // namespace

}  // namespace qon

QON_GETTER(Qon_Mvc_View_Engine_Glenk, getCompiler, compiler)

QON_METHOD(Qon_Mvc_View_Engine_Glenk, compile) {
    zval* path;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(path)
    ZEND_PARSE_PARAMETERS_END();
    qon::compile_template(Z_OBJ_P(ZEND_THIS), qon::path_argument(path)).ret(return_value);
}

QON_METHOD(Qon_Mvc_View_Engine_Glenk, render) {
    zval* path;
    zval* data = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        Z_PARAM_ZVAL(path)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY(data)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    qon::Value p = qon::path_argument(path);
    qon::Value compiled =
        qon::call_own(self, qon::own_compile, [&] { return qon::compile_template(Z_OBJ_P(self), p); }, p)
            .to_string();
    qon::check();
    qon::render_php_view(Z_OBJ_P(self), compiled.str(), data).ret(return_value);
}

namespace qon {

QON_CLASS(Mvc_View_Engine_Glenk, extends(ce::Mvc_View_Engine)) {
    prop_compiler.init(ce::Mvc_View_Engine_Glenk, names::compiler);
    own_compile.init(ce::Mvc_View_Engine_Glenk, "compile");
}

}  // namespace qon
