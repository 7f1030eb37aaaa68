// Qon\Log\Driver\File: appends one line per log call to a file.
//
// A line is "[date] LEVEL: message" and the platform's line end.  Line
// breaks inside the level or the message are written as the two characters
// "\n" or "\r", so every call adds exactly one physical line, whatever the
// message holds.
//
// Each call opens the file in append mode, writes the whole line with one
// write() and closes it again.  With O_APPEND the kernel places every write
// at the end of the file and never splits a write on a local file among
// other writers, so lines from concurrent processes neither interleave nor
// overwrite each other, without a lock.  Opening the path anew on every call
// also follows log rotation: a file removed meanwhile is created again.
//
// Paths that PHP would hand to a stream wrapper (anything with "://",
// "data:"), and every path while open_basedir is in force, go through
// file_put_contents() by name instead, so those rules apply unchanged.
#include "support/qon.h"
#include "support/own.h"

#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <vector>

extern "C" {
#include "ext/date/php_date.h"
}

#include "file_arginfo.h"

namespace {

qon::OwnMethod own_interpolate;

constexpr zend_long file_append = 8;  // PHP's FILE_APPEND

// The messages are whole texts, not formats: the translator, when there is
// one, is given the text with the path in it.
[[noreturn]] void refuse(zend_string* file, const char* why) {
    std::string message = "Log file ";
    message += qon::sv(file);
    message += why;
    qon::fail(message);
}

// True when PHP would open the path with its plain-file wrapper and no
// open_basedir rule needs checking, so a POSIX open does exactly what
// file_put_contents() would.
bool plain_path(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos) return false;
    if (path.find("://") != std::string_view::npos) return false;
    if (path.size() >= 5 && strncasecmp(path.data(), "data:", 5) == 0) return false;
    if (PG(open_basedir) && *PG(open_basedir)) return false;
    return true;
}

// The constructor's test: a writable file, not a directory, that really
// opens for appending.  The trial open does not block (a FIFO without a
// reader is refused instead of waiting) and writes nothing.
bool writable(const qon::Value& path) {
    if (!qon::call_function("is_writable", path).truthy()) return false;
    if (qon::call_function("is_dir", path).truthy()) return false;
    if (!plain_path(path.sv())) return true;
    std::string p(path.sv());
    int fd = open(p.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    close(fd);
    return true;
}

// Appends text, line breaks written as the two characters \n and \r.
void append_one_line(std::string& out, std::string_view text) {
    size_t from = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '\n' && c != '\r') continue;
        out.append(text.data() + from, i - from);
        out += c == '\n' ? "\\n" : "\\r";
        from = i + 1;
    }
    out.append(text.data() + from, text.size() - from);
}

void write_line(const qon::Value& file, const std::string& line) {
    if (file.is_string() && plain_path(file.sv())) {
        std::string path(file.sv());
        int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        if (fd >= 0) {
            size_t done = 0;
            while (done < line.size()) {
                ssize_t n = write(fd, line.data() + done, line.size() - done);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) break;
                done += static_cast<size_t>(n);
            }
            close(fd);
            if (done < line.size()) {
                php_error_docref(nullptr, E_WARNING, "Only %zu of %zu bytes written, possibly out of free disk space",
                                 done, line.size());
            }
            return;
        }
    }
    // Not a plain path, or the open failed: file_put_contents() reports it
    // with its own warning, as for any failed append.  A path never set (a
    // subclass that skipped the constructor) goes as "", which the function
    // refuses as it would refuse null, without the deprecation.
    qon::call_function("file_put_contents", qon::string_arg(file), qon::Value(std::string_view(line)),
                       qon::Value(file_append));
}

// strtr(message, ["{key}" => value, ...]) over the context: one pass from
// left to right, the longest placeholder that matches at each place,
// replaced text never scanned again.  A value becomes text (string
// conversion, with its warning or error) where its placeholder is found.
qon::Value interpolate(const qon::Value& message, const qon::Value& context) {
    HashTable* ht = context.arr();
    if (zend_hash_num_elements(ht) == 0) return message;
    struct Placeholder {
        std::string key;
        const zval* value;
    };
    std::vector<Placeholder> table;
    table.reserve(zend_hash_num_elements(ht));
    zend_string* skey;
    zend_ulong ikey;
    zval* val;
    ZEND_HASH_FOREACH_KEY_VAL(ht, ikey, skey, val) {
        std::string key = "{";
        if (skey) key += qon::sv(skey);
        else key += std::to_string(static_cast<zend_long>(ikey));
        key += '}';
        table.push_back({std::move(key), val});
    }
    ZEND_HASH_FOREACH_END();
    // Longest first, so the first match at a place is the longest one.
    std::stable_sort(table.begin(), table.end(),
                     [](const Placeholder& a, const Placeholder& b) { return a.key.size() > b.key.size(); });

    std::string_view text = message.sv();
    std::string out;
    size_t from = 0;
    bool replaced = false;
    for (size_t i = text.find('{'); i != std::string_view::npos; i = text.find('{', i)) {
        const Placeholder* hit = nullptr;
        for (const Placeholder& p : table) {
            if (text.compare(i, p.key.size(), p.key) == 0) {
                hit = &p;
                break;
            }
        }
        if (!hit) {
            ++i;
            continue;
        }
        out.append(text.data() + from, i - from);
        qon::Value piece = qon::Value(hit->value).to_string();
        qon::check();
        out += piece.sv();
        replaced = true;
        i += hit->key.size();
        from = i;
    }
    if (!replaced) return message;
    out.append(text.data() + from, text.size() - from);
    return qon::Value(std::string_view(out));
}

}  // namespace

QON_METHOD(Qon_Log_Driver_File, __construct) {
    zend_string* file;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(file)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value path(file);
    if (!qon::call_function("file_exists", path).truthy()) {
        if (!qon::call_function("touch", path).truthy()) refuse(file, " cannot be created");
    }
    if (!writable(path)) refuse(file, " is not writeable");
    qon::set_prop(ZEND_THIS, qon::names::file, path);
}

QON_METHOD(Qon_Log_Driver_File, log) {
    zval* level;
    zend_string* message;
    zval* context = nullptr;
    ZEND_PARSE_PARAMETERS_START(2, 3)
        Z_PARAM_ZVAL(level)
        QON_PARAM_STR(message)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY(context)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    qon::Value date = qon::Value::adopt_str(php_format_date(const_cast<char*>("Y-m-d H:i:s"), 11, time(nullptr), true));
    qon::Value level_text = qon::Value(level).to_string();
    qon::check();
    qon::Value ctx = context ? qon::Value(context) : qon::Value::array();
    qon::Value text = qon::call_own(self, own_interpolate, [&] { return interpolate(qon::Value(message), ctx); },
                                    qon::Value(message), ctx);
    qon::Value message_text = text.to_string();
    qon::check();

    std::string line;
    line.reserve(ZSTR_LEN(date.str()) + level_text.sv().size() + message_text.sv().size() + 8);
    line += '[';
    line += date.sv();
    line += "] ";
    std::string level_upper(level_text.sv());
    for (char& c : level_upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    append_one_line(line, level_upper);
    line += ": ";
    append_one_line(line, message_text.sv());
    line += PHP_EOL;
    write_line(qon::prop(self, qon::names::file), line);
}

QON_METHOD(Qon_Log_Driver_File, interpolate) {
    zend_string* message;
    zval* context = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        QON_PARAM_STR(message)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY(context)
    ZEND_PARSE_PARAMETERS_END();
    interpolate(qon::Value(message), context ? qon::Value(context) : qon::Value::array()).ret(return_value);
}

namespace qon {

QON_CLASS(Log_Driver_File, extends(ce::Log_Driver)) {
    own_interpolate.init(ce::Log_Driver_File, "interpolate");
}

}  // namespace qon
