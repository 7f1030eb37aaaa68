// Qon\Loader: loads class files by namespace prefix.
//
// `prefixes` maps a namespace prefix ("App\Models\", or "\" for the global
// namespace) to the list of base directories searched for it, in order.  A
// class name is tried against its own namespace first and then against each
// enclosing namespace in turn, so the longest mapped prefix wins.
#include "support/qon.h"
#include "support/require.h"

#include <algorithm>

extern "C" {
#include "ext/standard/php_filestat.h"
}
#include "loader_arginfo.h"

using namespace qon;

namespace {

// The position of the last backslash, or npos (a word-wide search: class
// names are read from their end on every load).
size_t last_backslash(std::string_view s) {
    const void* found = s.empty() ? nullptr : memrchr(s.data(), '\\', s.size());
    return found ? static_cast<size_t>(static_cast<const char*>(found) - s.data()) : std::string_view::npos;
}

std::string_view trim_chars(std::string_view s, char c, bool left) {
    while (left && !s.empty() && s.front() == c) s.remove_prefix(1);
    while (!s.empty() && s.back() == c) s.remove_suffix(1);
    return s;
}

OwnMethod own_load_mapped_file, own_require_file;
// The loader's table of namespace prefixes, reached by its slot.
DeclaredProp p_prefixes;

void load_mapped_file(zval* self, zend_string* prefix, zend_string* relative_class, zval* return_value);

// loadClass's walk when the loader keeps its own loadMappedFile, which finds
// nothing under a prefix that `prefixes` does not hold.  The walk would try
// the class name up to the last backslash of each run of backslashes, from
// the longest such prefix to the shortest; only the mapped ones among them
// are tried here, so the work grows with the length of the name, not with
// its square.  `prefixes` is read again after each try, as the file run by
// it may add namespaces.
void mapped_walk(zval* self, zend_string* class_name, size_t last, zval* return_value) {
    std::string_view name(ZSTR_VAL(class_name), ZSTR_LEN(class_name));
    // The lengths of the prefixes the walk tries (one per run of
    // backslashes: a few for any real name, kept on the stack).
    size_t small[16];
    std::vector<size_t> more;
    size_t count = 0;
    for (size_t pos = last;;) {
        if (count < 16) {
            small[count] = pos + 1;
        } else {
            more.push_back(pos + 1);
        }
        ++count;
        std::string_view outer = trim_chars(name.substr(0, pos + 1), '\\', false);
        pos = last_backslash(outer);
        if (pos == std::string_view::npos) break;
    }
    auto tried = [&](size_t n) {
        for (size_t i = 0; i < count && i < 16; ++i) {
            if (small[i] == n) return true;
        }
        return std::find(more.begin(), more.end(), n) != more.end();
    };
    size_t bound = name.size() + 1;
    for (;;) {
        Value prefixes(p_prefixes.slot(Z_OBJ_P(self)));
        if (!prefixes.is_array()) RETURN_FALSE;
        size_t best = 0;
        zend_string* key;
        ZEND_HASH_FOREACH_STR_KEY(prefixes.arr(), key) {
            size_t n = key ? ZSTR_LEN(key) : 0;
            if (n > best && n < bound && tried(n) && name.compare(0, n, ZSTR_VAL(key), n) == 0) best = n;
        }
        ZEND_HASH_FOREACH_END();
        if (best == 0) RETURN_FALSE;
        // The loader keeps its own loadMappedFile (the caller asked).
        Value found;
        {
            Value prefix(name.substr(0, best)), relative(name.substr(best));
            load_mapped_file(self, prefix.str(), relative.str(), found.z());
            check();
        }
        if (found.truthy()) {
            std::move(found).ret(return_value);
            return;
        }
        bound = best;
    }
}

// requireFile(file) of the loader itself: false for a file that does not
// exist (file_exists()), else the file run; null when it did not run.
Value require_file(zval* self, zend_string* file) {
    zval exists;
#if PHP_VERSION_ID >= 80100
    php_stat(file, FS_EXISTS, &exists);
#else
    php_stat(ZSTR_VAL(file), ZSTR_LEN(file), FS_EXISTS, &exists);
#endif
    check();
    if (Z_TYPE(exists) != IS_TRUE) return Value(false);
    // The class file runs in its own variable scope, with the loader as $this.
    // A file PHP resolved a moment ago (an earlier request's load) is served
    // by the opcode cache without being opened again.
    Value ignored;
    bool is_dir = false;
    bool known = !memchr(ZSTR_VAL(file), '\0', ZSTR_LEN(file)) && recently_resolved(file, is_dir) && !is_dir;
    bool opened = require_isolated(file, Z_OBJ_P(self), nullptr, ignored, known);
    check();
    return opened ? Value(true) : Value();
}

// loadMappedFile(prefix, relativeClass) of the loader itself.
void load_mapped_file(zval* self, zend_string* prefix, zend_string* relative_class, zval* return_value) {
    Value prefixes(p_prefixes.slot(Z_OBJ_P(self)));
    if (!prefixes.is_array()) RETURN_FALSE;
    // A copy of the list: the file run by requireFile may add namespaces.
    Value dirs(find(prefixes.arr(), std::string_view(ZSTR_VAL(prefix), ZSTR_LEN(prefix))));
    if (!dirs.is_array()) RETURN_FALSE;

    Value loaded;
    each(dirs.z(), [&](const Value&, const Value& dir) {
        // dir . strtr(relative, "\\", "/") . ".php", made in place.
        Value dir_text = dir.to_string();
        size_t dir_len = Z_STRLEN_P(dir_text.z()), rel_len = ZSTR_LEN(relative_class);
        zend_string* file = zend_string_safe_alloc(1, dir_len, rel_len + 4, 0);
        char* out = ZSTR_VAL(file);
        memcpy(out, Z_STRVAL_P(dir_text.z()), dir_len);
        out += dir_len;
        const char* in = ZSTR_VAL(relative_class);
        for (size_t i = 0; i < rel_len; ++i) out[i] = in[i] == '\\' ? '/' : in[i];
        memcpy(out + rel_len, ".php", 5);
        Value path = Value::adopt_str(file);
        Value required = call_own(self, own_require_file, [&] { return require_file(self, path.str()); }, path);
        if (required.truthy()) {
            loaded = std::move(path);
            return false;
        }
        return true;
    });
    if (loaded.is_null()) RETURN_FALSE;
    std::move(loaded).ret(return_value);
}

}  // namespace

QON_METHOD(Qon_Loader, __construct) {
    zval* prefixes = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY(prefixes)
    ZEND_PARSE_PARAMETERS_END();
    if (!prefixes || zend_hash_num_elements(Z_ARRVAL_P(prefixes)) == 0) return;
    each(prefixes, [&](const Value& key, const Value& dir) {
        call(ZEND_THIS, "addNamespace", key, dir);
        return true;
    });
    call(ZEND_THIS, "register");
}

QON_METHOD(Qon_Loader, register) {
    ZEND_PARSE_PARAMETERS_NONE();
    Value callable = Value::array(2);
    append(callable.arr_for_write(), Value(Z_OBJ_P(ZEND_THIS)));
    append(callable.arr_for_write(), Value("loadClass"));
    call_function("spl_autoload_register", callable);
    RETURN_NULL();
}

QON_METHOD(Qon_Loader, addNamespace) {
    zend_string* prefix;
    zend_string* base_dir;
    bool prepend = false;
    ZEND_PARSE_PARAMETERS_START(2, 3)
        QON_PARAM_STR(prefix)
        QON_PARAM_STR(base_dir)
        Z_PARAM_OPTIONAL
        Z_PARAM_BOOL(prepend)
    ZEND_PARSE_PARAMETERS_END();

    // Directory names are kept as the bytes given: paths are byte strings,
    // and re-encoding them would stop UTF-8 names from matching the disk.
    // The key and the directory are each made in one piece, as the strings
    // the table keeps.
    Value key = joined({trim_chars({ZSTR_VAL(prefix), ZSTR_LEN(prefix)}, '\\', true), "\\"});
    Value dir = joined({trim_chars({ZSTR_VAL(base_dir), ZSTR_LEN(base_dir)}, '/', false), "/"});

    HashTable* prefixes = p_prefixes.array_for_write(Z_OBJ_P(ZEND_THIS));
    zval* list = find(prefixes, key.z());
    if (list) ZVAL_DEREF(list);
    if (list && Z_TYPE_P(list) == IS_ARRAY) {
        SEPARATE_ARRAY(list);
        HashTable* dirs = Z_ARRVAL_P(list);
        if (prepend) {
            // Like array_unshift: the new entry first, integer keys renumbered.
            Value fresh = Value::array(zend_hash_num_elements(dirs) + 1);
            HashTable* out = fresh.arr_for_write();
            append(out, dir);
            zend_string* skey;
            zval* val;
            ZEND_HASH_FOREACH_STR_KEY_VAL(dirs, skey, val) {
                Z_TRY_ADDREF_P(val);
                if (skey) {
                    zend_hash_update(out, skey, val);
                } else {
                    zend_hash_next_index_insert(out, val);
                }
            }
            ZEND_HASH_FOREACH_END();
            store(prefixes, key.z(), fresh);
        } else {
            append(dirs, dir);
        }
    } else {
        // A new prefix (or one whose entry was replaced by something that is
        // not a list) starts a list of its own.
        Value fresh = Value::array(1);
        append(fresh.arr_for_write(), dir);
        store(prefixes, key.z(), fresh);
    }
    RETURN_OBJ_COPY(Z_OBJ_P(ZEND_THIS));
}

QON_METHOD(Qon_Loader, loadClass) {
    zend_string* class_name;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(class_name)
    ZEND_PARSE_PARAMETERS_END();
    std::string_view name(ZSTR_VAL(class_name), ZSTR_LEN(class_name));

    size_t pos = last_backslash(name);
    if (pos == std::string_view::npos) {
        Value found = call(ZEND_THIS, "loadMappedFile", Value("\\"), Value(class_name));
        if (found.truthy()) {
            std::move(found).ret(return_value);
            return;
        }
        RETURN_FALSE;
    }
    if (own_load_mapped_file.kept_by(ZEND_THIS)) {
        mapped_walk(ZEND_THIS, class_name, pos, return_value);
        return;
    }
    for (;;) {
        std::string_view prefix = name.substr(0, pos + 1);
        Value found = call(ZEND_THIS, "loadMappedFile", Value(prefix), Value(name.substr(pos + 1)));
        if (found.truthy()) {
            std::move(found).ret(return_value);
            return;
        }
        // Step out to the enclosing namespace.
        std::string_view outer = trim_chars(prefix, '\\', false);
        pos = last_backslash(outer);
        if (pos == std::string_view::npos) RETURN_FALSE;
    }
}

QON_METHOD(Qon_Loader, loadMappedFile) {
    zend_string* prefix;
    zend_string* relative_class;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        QON_PARAM_STR(prefix)
        QON_PARAM_STR(relative_class)
    ZEND_PARSE_PARAMETERS_END();
    load_mapped_file(ZEND_THIS, prefix, relative_class, return_value);
}

QON_METHOD(Qon_Loader, requireFile) {
    zend_string* file;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(file)
    ZEND_PARSE_PARAMETERS_END();
    require_file(ZEND_THIS, file).ret(return_value);
}

namespace qon {

QON_CLASS(Loader) {
    array_initialiser(ce::Loader, {"prefixes"});
    own_load_mapped_file.init(ce::Loader, "loadMappedFile");
    own_require_file.init(ce::Loader, "requireFile");
    p_prefixes.init(ce::Loader, names::prefixes);
}

}  // namespace qon
