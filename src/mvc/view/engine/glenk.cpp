// Qon\Mvc\View\Engine\Glenk: the view engine for templates (.glenk).  A
// template is compiled into a PHP view file (.phtml) under the compile
// directory, as the compile policy decides, and that file is rendered as
// the PHP engine renders a view.
#include "support/qon.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <ctime>

#include "mvc/view/engine/php.h"
#include "support/accessors.h"
#include "glenk_arginfo.h"

extern "C" {
#include "ext/standard/php_string.h"
}

namespace qon {

namespace {

DeclaredProp prop_compiler, prop_options;
OwnMethod own_compile;

constexpr zend_long NEVER = 0, NOT_EXIST = 1, IF_CHANGE = 2;

// An option of the engine: `options` is an array or an ArrayAccess object;
// a missing key, or options of any other kind, read as null.  The keys are
// fixed names that are no numbers, so an array is searched by their hashes.
Value option(zend_object* self, zend_string* key) {
    zval* options = prop_options.slot(self);
    if (!options) return Value();
    if (Z_TYPE_P(options) == IS_ARRAY) return Value(zend_hash_find_known_hash(Z_ARRVAL_P(options), key));
    if (Z_TYPE_P(options) == IS_OBJECT && instanceof_function(Z_OBJCE_P(options), zend_ce_arrayaccess)) {
        Value object(options), k(key);
        if (!call(object, "offsetExists", k).truthy()) return Value();
        return call(object, "offsetGet", k);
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
bool is_dir(const std::string& path) {
    zend_stat_t st;
    if (has_nul(path)) return false;
    return VCWD_STAT(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The whole file, or false when it cannot be read.
bool read_file(zend_string* path, std::string& out) {
    if (has_nul(sv(path))) return false;
    int fd = VCWD_OPEN(ZSTR_VAL(path), O_RDONLY);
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

// The real path of a folder, as VCWD_REALPATH gives it, into `out`
// (MAXPATHLEN bytes).  A folder PHP resolved a moment ago is answered from
// its realpath cache without the work of normalising the path first:
// VCWD_REALPATH looks an absolute path up in that cache as it stands, and
// the cache holds no key that it would rewrite before looking up (relative
// paths, paths ending in "/", "/." or "/.."), so a hit is the answer
// VCWD_REALPATH gives, and a miss takes the full resolution.
size_t real_folder(const char* dir, size_t len, char* out) {
    if (realpath_cache_bucket* hit = realpath_cache_lookup(dir, len, std::time(nullptr))) {
        if (hit->realpath_len < MAXPATHLEN) {
            std::memcpy(out, hit->realpath, hit->realpath_len);
            out[hit->realpath_len] = '\0';
            return hit->realpath_len;
        }
    }
    if (!VCWD_REALPATH(dir, out)) return 0;
    return std::strlen(out);
}

// PHP's file_exists for the compiled file: an access test, which folders
// pass too.  A path holding a NUL byte names no file.
bool exists(zend_string* path) { return !has_nul(sv(path)) && VCWD_ACCESS(ZSTR_VAL(path), F_OK) == 0; }

// The engine's compile(path): the compiled path, translating and writing
// as the compile policy says.
Value compile_template(zend_object* self, const Value& path) {
    Value trim = option(self, names::trimPath);
    Value dir_option = option(self, names::compileDir);
    Value policy = option(self, names::compile);

    Value dir_text = dir_option.is_string() ? dir_option : Value(std::string_view());
    if (!dir_option.is_null() && !dir_option.is_string()) {
        dir_text = dir_option.to_string();
        check();
    }
    std::string_view dir = dir_text.sv();
    while (!dir.empty() && dir.back() == '/') dir.remove_suffix(1);

    std::string_view template_path = path.sv();
    // The template's folder, absolute and free of links.  A folder that does
    // not resolve gives no compiled path: the file would otherwise land at
    // the top of the compile folder.
    char resolved[MAXPATHLEN];
    size_t resolved_len;
    if (template_path.size() < MAXPATHLEN) {
        char parent[MAXPATHLEN];
        std::memcpy(parent, template_path.data(), template_path.size());
        parent[template_path.size()] = '\0';
        size_t parent_len = zend_dirname(parent, template_path.size());
        resolved_len = real_folder(parent, parent_len, resolved);
    } else {
        std::string parent(template_path);
        parent.resize(zend_dirname(parent.data(), parent.size()));
        resolved_len = real_folder(parent.c_str(), parent.size(), resolved);
    }
    if (resolved_len == 0) fail("Template directory of '%s' can't be resolved", path);
    std::string_view template_dir(resolved, resolved_len);
    std::string trimmed;
    if (!trim.is_null()) {
        trimmed.assign(template_dir);
        if (trim.is_array()) {
            zval* z;
            ZEND_HASH_FOREACH_VAL(trim.arr(), z) { remove_all(trimmed, string_of(Value(z))); }
            ZEND_HASH_FOREACH_END();
        } else {
            remove_all(trimmed, string_of(trim));
        }
        template_dir = trimmed;
    }

    // compileDir . folder . "/" . basename(path, ".glenk") . ".phtml"
    zend_string* base = php_basename(template_path.data(), template_path.size(), ".glenk", 6);
    size_t folder_len = dir.size() + template_dir.size();
    zend_string* joined = zend_string_alloc(folder_len + 1 + ZSTR_LEN(base) + 6, 0);
    char* at = ZSTR_VAL(joined);
    std::memcpy(at, dir.data(), dir.size());
    std::memcpy(at + dir.size(), template_dir.data(), template_dir.size());
    at += folder_len;
    *at++ = '/';
    std::memcpy(at, ZSTR_VAL(base), ZSTR_LEN(base));
    at += ZSTR_LEN(base);
    std::memcpy(at, ".phtml", 7);
    zend_string_release(base);
    Value compiled = Value::adopt_str(joined);

    bool if_change = false;
    std::string stored;
    if (policy.is_long() && policy.lval() == NEVER) return compiled;
    bool not_exist = policy.is_long() ? policy.lval() == NOT_EXIST : loose_equals(policy, Value(NOT_EXIST));
    if (not_exist) {
        if (exists(compiled.str())) return compiled;
    } else if (policy.is_long() ? policy.lval() == IF_CHANGE : loose_equals(policy, Value(IF_CHANGE))) {
        if (exists(compiled.str())) {
            if (!read_file(compiled.str(), stored)) return compiled;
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
    if (if_change && text.sv() == stored) return compiled;
    std::string target(compiled.sv());
    write_compiled(target.substr(0, folder_len), target, text.sv());
    return compiled;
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
    qon::Value compiled = qon::call_own(
        self, qon::own_compile, [&] { return qon::compile_template(Z_OBJ_P(self), p); }, p);
    if (!compiled.is_string()) {
        compiled = compiled.to_string();
        qon::check();
    }
    qon::render_php_view(Z_OBJ_P(self), compiled.str(), data).ret(return_value);
}

namespace qon {

QON_CLASS(Mvc_View_Engine_Glenk, extends(ce::Mvc_View_Engine)) {
    prop_compiler.init(ce::Mvc_View_Engine_Glenk, names::compiler);
    prop_options.init(ce::Mvc_View_Engine_Glenk, names::options);
    own_compile.init(ce::Mvc_View_Engine_Glenk, "compile");
}

}  // namespace qon
