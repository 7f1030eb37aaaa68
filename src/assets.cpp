// Qon\Assets: style sheets and scripts collected during a request as ready
// elements (built by the "tag" service), optionally linked to a minified
// copy that is built next to the source file.
//
// The methods reach each other by name (getOption, minify, prepare,
// addToCollection, addCss/addJs, get), so a subclass that overrides one
// changes its callers.  Minified copies are built according to the minify
// mode (the class constants) and never deleted.
#include "support/qon.h"
#include "assets_arginfo.h"

extern "C" {
#include "ext/standard/md5.h"
#include "ext/standard/php_string.h"
}

namespace {

// Persistent names of the three properties, filled in QON_CLASS at the end before any method can
// run. Every property access in these methods goes through them.
zend_string *di_name, *collections_name, *options_name;

// The container that the constructor stored. A subclass constructor that skips the parent's leaves
// this null, and the methods that ask it for a service then have none.
qon::Value di(zval* self) { return qon::prop(self, di_name); }

// The entry under "content", else at position 0, else null.
qon::Value content_of(HashTable* p) {
    // The key's presence decides, not its value: an array with "content" => null yields that null,
    // even when position 0 holds a string.
    if (zval* v = zend_hash_str_find(p, "content", 7)) return qon::Value(v);
    if (zval* v = zend_hash_index_find(p, 0)) return qon::Value(v);
    return qon::Value();
}

// Compares bytes, so case counts: "APP.CSS" does not end with ".css". A value that is no string,
// or is shorter than the suffix, gives false.
bool ends_with(const qon::Value& v, std::string_view suffix) {
    if (!v.is_string()) return false;
    std::string_view s = v.sv();
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Null becomes "" without a conversion. Other values may run user code such as __toString, so a
// pending exception is checked for before the converted string is read.
std::string text(const qon::Value& v) {
    if (v.is_null()) return {};
    qon::Value s = v.to_string();
    qon::check();
    return std::string(s.sv());
}

// A string parameter that the method checks itself: null counts as "".
std::string checked_string(const zval* value, const char* name) {
    // No conversion takes place: the integer 5 raises the error instead of becoming "5".
    ZVAL_DEREF(value);
    if (Z_TYPE_P(value) == IS_NULL) return {};
    if (Z_TYPE_P(value) != IS_STRING) {
        qon::raise(qon::invalid_argument(), "Parameter '%s' must be of the type string", name);
    }
    return std::string(Z_STRVAL_P(value), Z_STRLEN_P(value));
}

// Paths are handed on as C texts: one holding a NUL byte names no file
// (cut short, it would name another one, such as the source of a copy).
bool stat_path(const std::string& path, php_stream_statbuf& sb) {
    if (qon::has_nul(path)) return false;
    // The quiet flag keeps a missing file from raising a warning, since absence is an ordinary
    // answer here. A result of 0 means that the path could be examined.
    return php_stream_stat_path_ex(path.c_str(), PHP_STREAM_URL_STAT_QUIET, &sb, nullptr) == 0;
}

// True for directories as well as files: prepare asks only whether something lies at the path.
bool file_exists(const std::string& path) {
    php_stream_statbuf sb;
    return stat_path(path, sb);
}

bool is_dir(const std::string& path) {
    php_stream_statbuf sb;
    return stat_path(path, sb) && S_ISDIR(sb.sb.st_mode);
}

// The whole file, or false (no stream warning) when it cannot be opened.
bool read_file(const std::string& path, std::string& out) {
    if (qon::has_nul(path)) return false;
    php_stream* stream = php_stream_open_wrapper(const_cast<char*>(path.c_str()), "rb", 0, nullptr);
    if (!stream) return false;
    zend_string* data = php_stream_copy_to_mem(stream, PHP_STREAM_COPY_ALL, 0);
    php_stream_close(stream);
    // A stream that opens but yields no data still counts as read, with out set to "". Callers can
    // therefore tell an empty file from one that cannot be opened.
    out.assign(data ? ZSTR_VAL(data) : "", data ? ZSTR_LEN(data) : 0);
    if (data) zend_string_release(data);
    return true;
}

// Used by prepare to tell whether a new copy differs from the old one. The buffer takes 32 hex
// digits and the closing NUL, which is left out of the result.
std::string md5_hex(std::string_view data) {
    PHP_MD5_CTX ctx;
    unsigned char digest[16];
    char hex[33];
    PHP_MD5Init(&ctx);
    PHP_MD5Update(&ctx, data.data(), data.size());
    PHP_MD5Final(digest, &ctx);
    make_digest_ex(hex, digest, 16);
    return std::string(hex, 32);
}

std::string dirname_of(const std::string& path) {
    // zend_dirname works in place, so it gets a copy and the returned length cuts the result.
    // "/css/app.css" gives "/css", "/app.css" gives "/" and "app.css" gives ".".
    std::string copy = path;
    size_t len = zend_dirname(copy.data(), copy.size());
    return copy.substr(0, len);
}

std::string basename_of(const std::string& path, const std::string& suffix) {
    // "/css/app.css" with the suffix ".css" gives "app". A name that is nothing but the suffix
    // keeps it. The returned string belongs to this function and is released after copying.
    zend_string* base = php_basename(path.c_str(), path.size(), suffix.c_str(), suffix.size());
    std::string out(ZSTR_VAL(base), ZSTR_LEN(base));
    zend_string_release(base);
    return out;
}

qon::Value option(zval* self, const char* key, const qon::Value& fallback) {
    return qon::call(self, "getOption", qon::Value(key), fallback);
}

qon::Value minify(zval* self, const qon::Value& content, const char* type) {
    return qon::call(self, "minify", qon::string_arg(content), qon::Value(type));
}

// addCss and addJs, told apart by their kind.
struct Kind {
    const char* type;           // "css" / "js"
    const char* min_suffix;     // ".min.css" / ".min.js"
    const char* uri_key;        // "href" / "src"
    const char* file_method;    // "link" / "script"
    const char* inline_method;  // "style" / "script"
};
const Kind css{"css", ".min.css", "href", "link", "style"};
// Scripts use one tag method for both forms. Which form is meant shows in the array passed to it:
// "content" for inline code, "src" for a file.
const Kind js{"js", ".min.js", "src", "script", "script"};

// Builds one element and files it under a collection. An array with the key "content" is inline
// code; without that key, position 0 is taken as a URI and goes through prepare.
void add_asset(INTERNAL_FUNCTION_PARAMETERS, const Kind& kind) {
    zval* parameters;
    zend_string* version = nullptr;
    zend_string* collection = nullptr;
    zval* mode_arg = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 4)
        Z_PARAM_ARRAY(parameters)
        Z_PARAM_OPTIONAL
        Z_PARAM_STR_OR_NULL(version)
        QON_PARAM_STR(collection)
        Z_PARAM_ZVAL(mode_arg)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    qon::Value tag = qon::call(di(self), "get", qon::Value("tag"));
    HashTable* p = Z_ARRVAL_P(parameters);
    qon::Value content = content_of(p);
    zval* local_entry = zend_hash_str_find(p, "local", 5);
    // Without a "local" entry the asset counts as local. The flag only influences the minify mode;
    // it does not change the URI.
    bool local = local_entry ? zend_is_true(local_entry) : true;
    qon::Value mode = mode_arg ? qon::Value(mode_arg) : qon::Value();
    // An omitted mode and an explicit null both defer to the "minify" option, and to 0 when that
    // is not set either.
    if (mode.is_null()) mode = option(self, "minify", qon::Value(zend_long{0}));
    // This overrides even a mode the caller passed: "jquery.min.js" is already minified, and a
    // source that is not local is not to be built from here.
    if (!local || ends_with(content, kind.min_suffix)) mode = qon::Value(zend_long{0});

    qon::Value element;
    if (zend_hash_str_exists(p, "content", 7)) {
        // Inline code has no copy on disk to compare with, so modes 1, 2 and 3 all mean the same
        // here: minify now.
        qon::Value body = mode.truthy() ? minify(self, content, kind.type) : content;
        qon::Value inline_params = qon::Value::array(1);
        qon::store(inline_params.arr(), "content", body);
        element = qon::call(tag, kind.inline_method, inline_params);
    } else {
        // Gives the URI of the minified copy or the original one. The version is added afterwards,
        // because prepare derives file paths from the URI and a query would become part of them.
        qon::Value uri = qon::call(self, "prepare", qon::string_arg(content), qon::Value(kind.type), mode);
        std::string target = text(uri);
        // A null or empty version adds nothing. Version "3" turns "/css/app.css" into
        // "/css/app.css?v=3", and "/app.css?x=1" into "/app.css?x=1&v=3".
        if (version && ZSTR_LEN(version) > 0) {
            // A URI that already has a query gets the version as one more
            // parameter.
            target += target.find('?') == std::string::npos ? "?v=" : "&v=";
            target.append(ZSTR_VAL(version), ZSTR_LEN(version));
        }
        // Here the caller's other entries go along to the tag method, while the inline form passes
        // the body alone.
        qon::Value file_params(parameters);
        qon::store(file_params.arr_for_write(), kind.uri_key, qon::Value(std::string_view(target)));
        element = qon::call(tag, kind.file_method, file_params);
    }
    // Only an omitted collection falls back to "css" or "js"; an empty string is used as the name.
    // add differs, replacing an empty name before it calls here.
    qon::Value name = collection ? qon::Value(collection) : qon::Value(kind.type);
    qon::call(self, "addToCollection", name, element);
    qon::return_this(self, return_value);
}

}  // namespace

QON_METHOD(Qon_Assets, setCollections) {
    zval* value;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(value)
    ZEND_PARSE_PARAMETERS_END();
    qon::set_prop(ZEND_THIS, collections_name, qon::Value(value));
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Assets, getCollections) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::prop(ZEND_THIS, collections_name).ret(return_value);
}

QON_METHOD(Qon_Assets, setOptions) {
    zval* value;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(value)
    ZEND_PARSE_PARAMETERS_END();
    // Replaces the options as a whole, without merging. A value that is no array is stored too,
    // and getOption then answers with the fallback for every key.
    qon::set_prop(ZEND_THIS, options_name, qon::Value(value));
    qon::return_this(ZEND_THIS, return_value);
}

QON_METHOD(Qon_Assets, __construct) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::set_prop(ZEND_THIS, di_name, qon::call_static(qon::ce::Di, "fetch"));
}

QON_METHOD(Qon_Assets, getOption) {
    zval* key;
    zval* fallback = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        Z_PARAM_ZVAL(key)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(fallback)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value options = qon::prop(ZEND_THIS, options_name);
    if (options.is_array()) {
        if (zval* found = qon::find(options.arr(), key)) RETURN_COPY_DEREF(found);
    }
    // Reached when the options are no array or lack the key. Without a fallback, return_value
    // keeps the null it starts with.
    if (fallback) RETURN_COPY_DEREF(fallback);
}

QON_METHOD(Qon_Assets, add) {
    zval* parameters;
    zend_string* version = nullptr;
    zend_string* collection = nullptr;
    zval* mode = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 4)
        Z_PARAM_ZVAL(parameters)
        Z_PARAM_OPTIONAL
        Z_PARAM_STR_OR_NULL(version)
        Z_PARAM_STR_OR_NULL(collection)
        Z_PARAM_ZVAL(mode)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    qon::Value params(parameters);
    // A plain string is shorthand for a one-element array. It lands at position 0, so it is
    // treated as a URI and not as inline code.
    if (params.is_string()) {
        qon::Value list = qon::Value::array(1);
        qon::append(list.arr(), params);
        params = list;
    }
    qon::Value content, type;
    if (params.is_array()) {
        content = content_of(params.arr());
        if (zval* t = zend_hash_str_find(params.arr(), "type", 4)) type = qon::Value(t);
    }
    // Only a string, or null/false/true read as "", "0", "1", can equal a
    // type word.
    auto type_is = [&](std::string_view word) {
        switch (type.type()) {
            case IS_STRING: return type.sv() == word;
            case IS_NULL: return word.empty();
            case IS_FALSE: return word == "0";
            case IS_TRUE: return word == "1";
            default: return false;
        }
    };
    // Stays null when neither the ending nor the type is recognised; then nothing is added and the
    // object is returned as usual. "/app.css?x=1" does not end with ".css", so it needs a "type"
    // entry.
    const char* method = nullptr;
    const char* fallback = nullptr;
    if (ends_with(content, ".css") || type_is("text/css")) {
        // CSS is tested first, so "x.js" with the type "text/css" goes to addCss.
        method = "addCss";
        fallback = "css";
    } else if (ends_with(content, ".js") || type_is("text/javascript")) {
        method = "addJs";
        fallback = "js";
    }
    if (method) {
        qon::Value name = collection && ZSTR_LEN(collection) ? qon::Value(collection) : qon::Value(fallback);
        // params is an array by now, as addCss and addJs require: content and type are filled from
        // arrays only. A null mode lets the called method consult the "minify" option.
        qon::call(self, method, params, version ? qon::Value(version) : qon::Value(), name,
                  mode ? qon::Value(mode) : qon::Value());
    }
    qon::return_this(self, return_value);
}

QON_METHOD(Qon_Assets, addCss) { add_asset(INTERNAL_FUNCTION_PARAM_PASSTHRU, css); }
QON_METHOD(Qon_Assets, addJs) { add_asset(INTERNAL_FUNCTION_PARAM_PASSTHRU, js); }

QON_METHOD(Qon_Assets, addToCollection) {
    zval* key;
    zval* value;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_ZVAL(key)
        Z_PARAM_ZVAL(value)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value held(value);
    HashTable* collections = qon::prop_array_for_write(Z_OBJ_P(ZEND_THIS), collections_name);
    zval* list = qon::find(collections, key);
    if (!list) {
        qon::store(collections, key, qon::Value::array());
        // Looked up again because the first search found nothing, and the pointer must refer to
        // the entry as it now lies in the table.
        list = qon::find(collections, key);
    }
    if (!list) return;
    ZVAL_DEREF(list);
    if (Z_TYPE_P(list) != IS_ARRAY) {
        // A collection that holds no list becomes one, as PHP's
        // `$collections[$key][] = $value` makes of null.
        zval_ptr_dtor(list);
        array_init(list);
    }
    // Arrays are copied on write, and this list may be shared with a result that get or
    // getCollections handed out. Appending without separating would change that result too.
    SEPARATE_ARRAY(list);
    qon::append(Z_ARRVAL_P(list), held);
}

QON_METHOD(Qon_Assets, getCss) {
    ZEND_PARSE_PARAMETERS_NONE();
    // Reads the collection that addCss fills by default. Style sheets added under another
    // collection name are not included.
    qon::call(ZEND_THIS, "get", qon::Value("css")).ret(return_value);
}

QON_METHOD(Qon_Assets, getJs) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::call(ZEND_THIS, "get", qon::Value("js")).ret(return_value);
}

QON_METHOD(Qon_Assets, get) {
    zend_string* key;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(key)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value collections = qon::prop(ZEND_THIS, collections_name);
    if (collections.is_array()) {
        // The symtable lookup treats numeric strings as PHP arrays do: "5" finds the integer key
        // 5.
        zval* found = zend_symtable_find(collections.arr(), key);
        // An entry that is missing, null or an empty list ends in the same empty array, so callers
        // can loop over the result without a test.
        if (found && zend_is_true(found)) RETURN_COPY_DEREF(found);
    }
    RETURN_EMPTY_ARRAY();
}

QON_METHOD(Qon_Assets, minify) {
    zval* content;
    zval* type;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_ZVAL(content)
        Z_PARAM_ZVAL(type)
    ZEND_PARSE_PARAMETERS_END();
    std::string body = checked_string(content, "content");
    // The filter name is the type followed by "min": "css" selects "cssmin" and "js" selects
    // "jsmin". A new type needs a filter named that way.
    std::string filter = text(qon::Value(type)) + "min";
    qon::Value service = qon::call(di(ZEND_THIS), "get", qon::Value("filter"));
    qon::call(service, "sanitize", qon::Value(std::string_view(body)), qon::Value(std::string_view(filter)))
        .ret(return_value);
}

QON_METHOD(Qon_Assets, prepare) {
    zval* uri_arg;
    zend_string* type_arg;
    zval* mode_arg;
    ZEND_PARSE_PARAMETERS_START(3, 3)
        Z_PARAM_ZVAL(uri_arg)
        QON_PARAM_STR(type_arg)
        Z_PARAM_ZVAL(mode_arg)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    std::string uri = checked_string(uri_arg, "uri");
    std::string type(ZSTR_VAL(type_arg), ZSTR_LEN(type_arg));
    std::string source = text(option(self, "source", qon::Value()));
    std::string target = text(option(self, "target", qon::Value()));

    // target, the URI's directory, "/", its base name without ".type",
    // ".min.type"; one slash between directory and name, so that a URI in
    // the root ("/app.css") never gives a host-relative "//app.min.css".
    std::string dir = dirname_of(uri);
    // With source "/www", target "/min" and the URI "/css/app.css", min_uri becomes
    // "/min/css/app.min.css" and path "/www/min/css/app.min.css". Only min_uri is ever returned;
    // source stays on the file system side.
    std::string min_uri = target + dir;
    if (dir.empty() || dir.back() != '/') min_uri += '/';
    min_uri += basename_of(uri, "." + type) + ".min." + type;
    std::string path = source + min_uri;

    qon::Value mode(mode_arg);
    // The comparison is loose, so "2" from a configuration works like 2. The value true equals 1
    // and is caught by the first test.
    auto is_mode = [&](zend_long m) { return qon::loose_equals(mode, qon::Value(m)); };
    // At most one of found and build becomes true. If both stay false, the original URI is
    // returned.
    bool found = false;
    bool build = false;
    bool have_digest = false;
    std::string old_digest;
    if (is_mode(1)) {
        if (file_exists(path))
            found = true;
        else
            build = true;
    } else if (is_mode(2)) {
        build = true;
        if (file_exists(path)) {
            std::string old;
            if (!read_file(path, old)) {
                build = false;  // an unreadable copy: nothing to build, the source is linked
            } else {
                old_digest = md5_hex(old);
                // The comparison has to wait until the source is minified. This mode therefore
                // minifies on every call and saves only the write.
                have_digest = true;
            }
        }
    } else if (is_mode(3)) {
        // No digest is taken, so the copy is written even when its content stays the same.
        build = true;
    } else if (option(self, "forceMinified", qon::Value()).truthy() && file_exists(path)) {
        // Covers mode 0 and any unmatched value: "forceMinified" links a copy that already exists
        // but never builds one.
        found = true;
    }

    if (build) {
        std::string source_path = source + uri;
        std::string original;
        // A source that cannot be read is an error: an empty copy would be
        // linked, and (being present) never rebuilt.
        if (!read_file(source_path, original))
            qon::fail("Asset '%s' can't be read", qon::Value(std::string_view(source_path)));
        qon::Value minified = minify(self, qon::Value(std::string_view(original)), type.c_str());
        std::string out = text(minified);
        // The copy on disk already has this content, so it is left untouched and keeps its
        // modification time.
        if (have_digest && md5_hex(out) == old_digest) RETURN_STRINGL(min_uri.data(), min_uri.size());
        // The source path was read above, so source and uri hold no NUL byte; one found here comes
        // from target or type.
        if (qon::has_nul(path)) qon::fail("Directory can't be written");
        std::string parent = dirname_of(path);
        if (!is_dir(parent)) {
            // Created under the process umask; a failure shows when the
            // copy cannot be written.
            php_stream_mkdir(const_cast<char*>(parent.c_str()), 0755, PHP_STREAM_MKDIR_RECURSIVE, nullptr);
        }
        // Opening with "wb" empties an existing copy, which is why the source is read and minified
        // before this point.
        php_stream* stream = php_stream_open_wrapper(const_cast<char*>(path.c_str()), "wb", 0, nullptr);
        if (!stream) qon::fail("Directory can't be written");
        ssize_t written = out.empty() ? 0 : php_stream_write(stream, out.data(), out.size());
        php_stream_close(stream);
        // The negative case is tested first: cast to size_t, -1 would become a huge number and
        // pass as a complete write. A partial write is an error too.
        if (written < 0 || static_cast<size_t>(written) < out.size()) qon::fail("Directory can't be written");
        RETURN_STRINGL(min_uri.data(), min_uri.size());
    }
    if (found) RETURN_STRINGL(min_uri.data(), min_uri.size());
    RETURN_STRINGL(uri.data(), uri.size());
}

namespace qon {

QON_CLASS(Assets) {
    // The lengths are given by hand and must match the texts, as must the names declared at
    // registration.
    di_name = zend_string_init_interned("di", 2, 1);
    collections_name = zend_string_init_interned("collections", 11, 1);
    options_name = zend_string_init_interned("options", 7, 1);
    array_initialiser(ce::Assets, {"collections", "options"});
}

}  // namespace qon
