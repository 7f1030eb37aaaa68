// Qon\Db\Driver\Pdo: the SQL driver over one PDO connection.
//
// Every statement is built with named placeholders: values from the caller
// are bound, never written into the SQL text, and every table and column
// name goes through the driver's identifier quoting.  The filter language
// (`where`) turns a database filter into a condition and its bound values.
#include <climits>
#include <string>

#include "support/qon.h"
#include "support/accessors.h"
#include "support/own.h"
#include "mvc/model.h"
#include "db/driver/common.h"
extern "C" {
#include "ext/date/php_date.h"
}
#include "db/driver/sql.h"
#include "pdo_arginfo.h"

namespace {

qon::OwnMethod own_select, own_find_one, own_where, own_find, own_update, own_insert;

// The driver's properties that every statement reads or writes.
qon::DeclaredProp pd_client, pd_error, pd_driver_name, pd_id;

qon::Value read(zval* self, const qon::DeclaredProp& p) {
    zval* slot = p.slot(Z_OBJ_P(self));
    return slot ? qon::Value(slot) : qon::Value();
}

constexpr zend_long fetch_assoc = 2;  // PDO::FETCH_ASSOC

bool ieq(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (zend_tolower_ascii(a[i]) != zend_tolower_ascii(b[i])) return false;
    }
    return true;
}

std::string key_text(const qon::Value& key) {
    if (key.is_string()) return std::string(key.sv());
    qon::Value s = key.to_string();
    return std::string(s.sv());
}

std::string_view trim(std::string_view s) {
    const char* ws = " \t\n\r\v\f";
    size_t b = s.find_first_not_of(ws);
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

std::vector<std::string_view> split_commas(std::string_view s) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        size_t comma = s.find(',', start);
        parts.push_back(trim(s.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return parts;
}

// The integer of a value as limits and offsets are written.
zend_long as_long(const zval* v) { return zval_get_long(const_cast<zval*>(v)); }

// PDO's and PDOStatement's methods as a call by name reaches them: both
// classes' method look-up takes a method of the object's class's method
// table first (for PDO, with the engine's own visibility rules), so a
// public method found there, the class's own or a subclass's override, is
// the one called; anything else goes by name.
bool pdo_object(zend_class_entry* ce) {
    static zend_class_entry* pdo = nullptr;
    static zend_class_entry* statement = nullptr;
    if (!pdo) pdo = qon::find_class_lc("pdo");
    if (!statement) statement = qon::find_class_lc("pdostatement");
    return (pdo && instanceof_function(ce, pdo)) || (statement && instanceof_function(ce, statement));
}

// The public method `lcname` (interned at start-up, lower case) of such an
// object's class, or nullptr.  The answer for the last engine class asked
// is kept (PDO and PDOStatement themselves, whose tables live as long as
// the process).
struct PdoMethod {
    zend_string* lcname = nullptr;
    const zend_class_entry* ce = nullptr;
    zend_function* fn = nullptr;
};
PdoMethod m_prepare, m_execute, m_fetch, m_fetch_all;

zend_function* pdo_method(zend_object* obj, PdoMethod& m) {
#ifndef ZTS
    if (obj->ce == m.ce) return m.fn;
#endif
    if (!pdo_object(obj->ce)) return nullptr;
    auto* fn = static_cast<zend_function*>(zend_hash_find_ptr(&obj->ce->function_table, m.lcname));
    if (fn && (!(fn->common.fn_flags & ZEND_ACC_PUBLIC) || (fn->common.fn_flags & ZEND_ACC_STATIC))) fn = nullptr;
#ifndef ZTS
    if (obj->ce->type == ZEND_INTERNAL_CLASS) {
        m.ce = obj->ce;
        m.fn = fn;
    }
#endif
    return fn;
}

template <class... A>
qon::Value call_pdo(const qon::Value& object, PdoMethod& method, std::string_view name, const A&... args) {
    if (object.is_object()) {
        zend_object* obj = object.obj();
        if (zend_function* fn = pdo_method(obj, method)) {
            qon::guard_stack();
            zval argv[sizeof...(A) + 1];
            qon::detail::fill_args(argv, args...);
            zval rv;
            ZVAL_UNDEF(&rv);
            GC_ADDREF(obj);  // the callee may drop the caller's last reference
            qon::call_known(fn, obj, obj->ce, &rv, sizeof...(A), argv);
            OBJ_RELEASE(obj);
            qon::Value result = qon::Value::adopt(&rv);
            qon::check();
            return result;
        }
    }
    return qon::call(object, name, args...);
}

// The statement prepared on the connection and executed with the bound
// values; `error` records the outcome.
struct Executed {
    qon::Value statement;
    qon::Value result;
};

// PostgreSQL's client library sends text values as C strings, so a NUL
// byte would silently cut the value: such a value is refused instead.
void refuse_cut_values(zval* self, const qon::Value& values) {
    qon::Value name = read(self, pd_driver_name);
    if (!name.is_string() || name.sv() != "pgsql" || !values.is_array()) return;
    zend_string* key;
    zval* value;
    ZEND_HASH_FOREACH_STR_KEY_VAL(values.arr(), key, value) {
        ZVAL_DEREF(value);
        if (Z_TYPE_P(value) == IS_STRING && memchr(Z_STRVAL_P(value), 0, Z_STRLEN_P(value))) {
            qon::fail("The value bound to '%s' holds a NUL byte, which the database cannot store",
                      key ? qon::Value(key) : qon::Value(std::string_view("?")));
        }
    }
    ZEND_HASH_FOREACH_END();
}

// An integer key is a position among the statement's "?" marks, counted
// from 0.  PDO's drivers take it as a C int after adding 1: a negative one
// crashes the SQLite driver, and one beyond that range wraps round to
// another position, so both are refused before PDO sees them.
void refuse_bad_positions(const qon::Value& values) {
    if (!values.is_array()) return;
    zend_ulong index;
    zend_string* key;
    ZEND_HASH_FOREACH_KEY(values.arr(), index, key) {
        if (key) continue;
        zend_long position = static_cast<zend_long>(index);
        if (position < 0 || position >= INT_MAX) {
            qon::fail("The bound value at position %d has no place in the statement", qon::Value(position));
        }
    }
    ZEND_HASH_FOREACH_END();
}

Executed execute(zval* self, const qon::Value& sql, const qon::Value& values) {
    refuse_bad_positions(values);
    refuse_cut_values(self, values);
    qon::Value client = read(self, pd_client);
    Executed done;
    done.statement = call_pdo(client, m_prepare, "prepare", sql);
    if (!done.statement.is_object()) {
        // Refused at prepare (PDO's silent or warning mode): reported like a
        // failed execution, with the connection's error information.
        done.result = qon::Value(false);
        pd_error.set(Z_OBJ_P(self), qon::call(client, "errorInfo").z());
        return done;
    }
    done.result = call_pdo(done.statement, m_execute, "execute", values);
    if (done.result.truthy()) {
        // (A slot that holds null already, no reference, stays as it is.)
        if (Z_TYPE_P(OBJ_PROP(Z_OBJ_P(self), pd_error.offset)) != IS_NULL)
            pd_error.set(Z_OBJ_P(self), qon::Value().z());
    } else {
        pd_error.set(Z_OBJ_P(self), qon::call(done.statement, "errorInfo").z());
    }
    return done;
}

Executed execute(zval* self, const std::string& sql, const qon::Value& values) {
    return execute(self, qon::Value(std::string_view(sql)), values);
}

// A placeholder for an inserted or updated column: the column's stem, with
// 1, 2, ... appended when an earlier column of the same statement took it.
std::string column_placeholder(const std::string& column, HashTable* used) {
    std::string base = ":" + qon::sql::stem(column);
    std::string name = base;
    for (int n = 1; zend_hash_str_exists(used, name.data(), name.size()); ++n) name = base + std::to_string(n);
    return name;
}

// A column value is one value: an array would reach the database as the
// text "Array".
void refuse_array(const std::string& column, const qon::Value& value) {
    if (value.is_array()) qon::fail("The value of '%s' must not be an array", qon::Value(std::string_view(column)));
}

// The statement texts of inserts and updates, kept for the process.  The
// text and its placeholders are a pure function of the dialect, the
// identifier format, the table and the column names (for an update, also
// the column names of a plain filter), so a write whose names were met
// before takes them from here; only its values are bound anew.  A kept
// entry is [text, [placeholder, ...]], the placeholders in the order of the
// values they bind (the written columns', then the filter's).  Names that
// were refused never get an entry, so they are refused every time.
qon::KeptTable write_texts(1024);

// The last key of one kind of statement that found or kept its text, with
// that text: a statement met again, as the same read or write repeated
// is, compares its key's parts with it as they come and takes the text
// without forming or hashing the key.  The memo also holds, for the
// request, the strings its first parts were read from (a part given again
// as the very same string at the same place is the same text, passed
// without comparing its characters); the request's end lets them go.
// (Not in a threaded build, where the texts are not kept.)
struct KeyPart {
    zend_string* str;
    uint32_t start, end;
};
constexpr uint32_t memo_parts = 12;
struct KeyMemo {
    zend_string* key = nullptr;  // persistent
    const zval* kept = nullptr;
    KeyPart parts[memo_parts];
    uint32_t part_count = 0;
};
KeyMemo insert_memo, update_memo, select_memo;

void forget_parts(KeyMemo& m) {
    for (uint32_t i = 0; i < m.part_count; ++i) zend_string_release(m.parts[i].str);
    m.part_count = 0;
}

// The last row a model wrote through pdo_update_row whose text was kept:
// the driver's name and identifier format, the table, the key and every
// key of the data in order, as the strings they were read from (held for
// the request).  A row written again from the very same strings, as a
// model saved once more writes it, has the same text.
constexpr uint32_t row_names = 32;
struct RowMemo {
    zend_string* names[row_names];
    uint32_t count = 0;
    bool drop_key = false;
    const zval* kept = nullptr;
};
RowMemo row_memo;

void forget_row() {
    for (uint32_t i = 0; i < row_memo.count; ++i) zend_string_release(row_memo.names[i]);
    row_memo.count = 0;
    row_memo.kept = nullptr;
}

// The memo's text for this row, or nullptr.
const zval* remembered_row(zend_string* const (&fixed)[4], HashTable* data, bool drop_key) {
#ifndef ZTS
    if (!row_memo.kept || row_memo.drop_key != drop_key || row_memo.count != 4 + zend_hash_num_elements(data)) {
        return nullptr;
    }
    for (uint32_t i = 0; i < 4; ++i) {
        if (row_memo.names[i] != fixed[i]) return nullptr;
    }
    uint32_t i = 4;
    zend_string* skey;
    ZEND_HASH_FOREACH_STR_KEY(data, skey) {
        if (row_memo.names[i++] != skey) return nullptr;
    }
    ZEND_HASH_FOREACH_END();
    return row_memo.kept;
#else
    (void)fixed;
    (void)data;
    (void)drop_key;
    return nullptr;
#endif
}

void remember_row(zend_string* const (&fixed)[4], HashTable* data, bool drop_key, const zval* kept) {
#ifndef ZTS
    forget_row();
    if (4 + zend_hash_num_elements(data) > row_names) return;
    for (zend_string* name : fixed) row_memo.names[row_memo.count++] = zend_string_copy(name);
    zend_string* skey;
    ZEND_HASH_FOREACH_STR_KEY(data, skey) { row_memo.names[row_memo.count++] = zend_string_copy(skey); }
    ZEND_HASH_FOREACH_END();
    row_memo.drop_key = drop_key;
    row_memo.kept = kept;
#else
    (void)fixed;
    (void)data;
    (void)drop_key;
    (void)kept;
#endif
}

void forget_request_parts() {
    for (KeyMemo* m : {&insert_memo, &update_memo, &select_memo}) forget_parts(*m);
    forget_row();
}

void forget_memos() {
    for (KeyMemo* m : {&insert_memo, &update_memo, &select_memo}) {
        forget_parts(*m);
        if (m->key) zend_string_release(m->key);
        *m = KeyMemo{};
    }
}

// The look-up key of a statement's text: every part with its length, so no
// two lists of names give the same key.  While the parts are those of the
// memo's key they are only compared with it.
class TextKey {
  public:
    TextKey(char kind, KeyMemo& memo) : memo_(memo) {
        matching_ = memo.key != nullptr;
        raw(&kind, 1);
    }
    ~TextKey() { smart_str_free(&text_); }
    TextKey(const TextKey&) = delete;
    TextKey& operator=(const TextKey&) = delete;
    void add(std::string_view part) {
        uint32_t n = static_cast<uint32_t>(part.size());
        if (matching_) {
            const char* held = ZSTR_VAL(memo_.key) + at_;
            if (at_ + sizeof(n) + n <= ZSTR_LEN(memo_.key) && memcmp(held, &n, sizeof(n)) == 0 &&
                memcmp(held + sizeof(n), part.data(), n) == 0) {
                at_ += sizeof(n) + n;
                return;
            }
            diverge();
        }
        smart_str_appendl(&text_, reinterpret_cast<const char*>(&n), sizeof(n));
        smart_str_appendl(&text_, part.data(), part.size());
    }
    // A part read from a string.
    void add(zend_string* part) {
        uint32_t start = position();
        if (matching_) {
            while (memo_at_ < memo_.part_count && memo_.parts[memo_at_].start < start) ++memo_at_;
            if (memo_at_ < memo_.part_count && memo_.parts[memo_at_].start == start &&
                memo_.parts[memo_at_].str == part) {
                at_ = memo_.parts[memo_at_++].end;
                note(part, start);
                return;
            }
        }
        add(qon::sv(part));
        if (matching_) compared_ = true;
        note(part, start);
    }
    void add_key(zend_string* skey, zend_ulong ikey) {
        if (skey) {
            add(skey);
        } else {
            // The engine writes the closing NUL at `end` and the digits
            // before it.
            char buf[MAX_LENGTH_OF_LONG + 1];
            char* end = buf + sizeof(buf) - 1;
            char* start = zend_print_long_to_buf(end, static_cast<zend_long>(ikey));
            add(std::string_view(start, end - start));
        }
    }
    void separate() { raw("\1", 1); }

    // The text kept under the key in `table`, or nullptr.
    const zval* find(qon::KeptTable& table) {
        if (matching_ && at_ == ZSTR_LEN(memo_.key)) {
            // Parts that matched by their characters: the memo holds their
            // strings from now on.
            if (compared_) remember_parts();
            return memo_.kept;
        }
        diverge();
        key_ = qon::Value::adopt_str(smart_str_extract(&text_));
        const zval* kept = table.find(key_.str());
        if (kept) remember(kept);
        return kept;
    }
    // Keeps `value` under the key (after find).
    void keep(qon::KeptTable& table, const zval* value) {
        if (const zval* kept = table.keep(key_.str(), value)) remember(kept);
    }

  private:
    uint32_t position() const {
        if (matching_) return static_cast<uint32_t>(at_);
        return text_.s ? static_cast<uint32_t>(ZSTR_LEN(text_.s)) : 0;
    }
    void note(zend_string* part, uint32_t start) {
        if (seen_count_ < memo_parts) seen_[seen_count_++] = KeyPart{part, start, position()};
    }
    void raw(const char* p, size_t n) {
        if (matching_) {
            if (at_ + n <= ZSTR_LEN(memo_.key) && memcmp(ZSTR_VAL(memo_.key) + at_, p, n) == 0) {
                at_ += n;
                return;
            }
            diverge();
        }
        smart_str_appendl(&text_, p, n);
    }
    // From here on the key is formed: the parts that matched first.
    void diverge() {
        if (!matching_) return;
        matching_ = false;
        smart_str_appendl(&text_, ZSTR_VAL(memo_.key), at_);
    }
    void remember_parts() {
#ifndef ZTS
        for (uint32_t i = 0; i < seen_count_; ++i) zend_string_addref(seen_[i].str);
        forget_parts(memo_);
        for (uint32_t i = 0; i < seen_count_; ++i) memo_.parts[i] = seen_[i];
        memo_.part_count = seen_count_;
#endif
    }
    void remember(const zval* kept) {
#ifndef ZTS
        if (memo_.key) zend_string_release(memo_.key);
        memo_.key = zend_string_init(ZSTR_VAL(key_.str()), ZSTR_LEN(key_.str()), 1);
        memo_.kept = kept;
        remember_parts();
#else
        (void)kept;
#endif
    }

    KeyMemo& memo_;
    bool matching_ = false;
    bool compared_ = false;
    size_t at_ = 0;
    uint32_t memo_at_ = 0;
    smart_str text_ = {};
    qon::Value key_;
    KeyPart seen_[memo_parts];
    uint32_t seen_count_ = 0;
};

// The dialect and identifier format of the driver, as the text building
// reads them, for the key; false when either is no string (such a write is
// built the long way).
bool dialect_key(zval* self, TextKey& key) {
    zval* identifier = qon::sql::prop_identifier.slot(Z_OBJ_P(self));
    if (!identifier || Z_TYPE_P(identifier) != IS_STRING) return false;
    zval* driver_name = pd_driver_name.slot(Z_OBJ_P(self));
    if (!driver_name || Z_TYPE_P(driver_name) != IS_STRING) return false;
    key.add(Z_STR_P(driver_name));
    key.add(Z_STR_P(identifier));
    return true;
}

// The filter keys that `where` reads as a group of conditions.
bool group_name(std::string_view k) {
    switch (k.size()) {
        case 2: return k == "OR" || k == "or";
        case 3: return k == "$or" || k == "AND" || k == "and";
        case 4: return k == "$and";
        default: return false;
    }
}

// A filter that `where` writes as one "column = :placeholder" per entry:
// column names with single values, no group.  Its text does not depend on
// the values.
bool plain_filter(const qon::Value& filters) {
    if (!filters.is_array() || zend_hash_num_elements(filters.arr()) == 0) return false;
    zend_string* skey;
    zval* value;
    ZEND_HASH_FOREACH_STR_KEY_VAL(filters.arr(), skey, value) {
        ZVAL_DEREF(value);
        if (Z_TYPE_P(value) == IS_ARRAY) return false;
        if (skey && group_name(qon::sv(skey))) return false;
    }
    ZEND_HASH_FOREACH_END();
    return true;
}

// Binds the values of `source` in order under the kept placeholders from
// position `at` on; the values of written columns are checked as the long
// way checks them.
void bind_kept(HashTable* bound, const zval* placeholders, uint32_t& at, const qon::Value& source, bool columns) {
    HashTable* names = Z_ARRVAL_P(placeholders);
    zend_string* skey;
    zend_ulong ikey;
    zval* value;
    ZEND_HASH_FOREACH_KEY_VAL(source.arr(), ikey, skey, value) {
        ZVAL_DEREF(value);
        if (columns && Z_TYPE_P(value) == IS_ARRAY) {
            refuse_array(skey ? std::string(qon::sv(skey)) : std::to_string(static_cast<zend_long>(ikey)), qon::Value(value));
        }
        // (The kept placeholders are distinct.)
        zval* name = zend_hash_index_find(names, at++);
        Z_TRY_ADDREF_P(value);
        zend_hash_add_new(bound, Z_STR_P(name), value);
    }
    ZEND_HASH_FOREACH_END();
}

// Runs a write from its kept text.
qon::Value execute_kept(zval* self, const zval* kept, const qon::Value& fields, const qon::Value* filters) {
    const zval* text = zend_hash_index_find(Z_ARRVAL_P(kept), 0);
    const zval* placeholders = zend_hash_index_find(Z_ARRVAL_P(kept), 1);
    qon::Value bound = qon::Value::array(zend_hash_num_elements(Z_ARRVAL_P(placeholders)));
    uint32_t at = 0;
    bind_kept(bound.arr(), placeholders, at, fields, true);
    if (filters) bind_kept(bound.arr(), placeholders, at, *filters, false);
    return execute(self, qon::Value(text), bound).result;
}

// Keeps a write's text with the placeholders of its bound values, when
// they are `expected` in number (one per value given).
void keep_text(TextKey& key, const std::string& sql, const qon::Value& bound, uint32_t expected,
               qon::KeptTable& table = write_texts) {
    if (zend_hash_num_elements(bound.arr()) != expected) return;
    qon::Value entry = qon::Value::array(2);
    qon::append(entry.arr_for_write(), qon::Value(std::string_view(sql)));
    qon::Value names = qon::Value::array(expected);
    zend_string* skey;
    ZEND_HASH_FOREACH_STR_KEY(bound.arr(), skey) {
        if (!skey) return;
        qon::append(names.arr_for_write(), qon::Value(skey));
    }
    ZEND_HASH_FOREACH_END();
    qon::append(entry.arr_for_write(), names);
    key.keep(table, entry.z());
}

// The key of an insert or an update: false when the write is not one
// whose text is kept.
bool write_key(zval* self, zend_string* from, const qon::Value& fields, const qon::Value* filters,
               TextKey& key) {
    if (zend_hash_num_elements(fields.arr()) == 0 || !dialect_key(self, key)) return false;
    if (filters && !(plain_filter(*filters) && own_where.kept_by(self))) return false;
    key.add(from);
    zend_string* skey;
    zend_ulong ikey;
    ZEND_HASH_FOREACH_KEY(fields.arr(), ikey, skey) { key.add_key(skey, ikey); }
    ZEND_HASH_FOREACH_END();
    if (filters) {
        key.separate();
        ZEND_HASH_FOREACH_KEY(filters->arr(), ikey, skey) { key.add_key(skey, ikey); }
        ZEND_HASH_FOREACH_END();
    }
    return true;
}

// `where` by name, or its body when the driver keeps it.
qon::Value where_of(zval* self, const qon::Value& filters, const qon::Value& values, const qon::Value& options) {
    qon::Value result = qon::call_own(
        self, own_where, [&] { return qon::sql::where(self, filters, values, options); }, filters, values, options);
    if (!result.is_array() || !zend_hash_index_find(result.arr(), 0) || !zend_hash_index_find(result.arr(), 1)) {
        qon::fail("The condition builder must return the condition and its values");
    }
    return result;
}

qon::Value element(const qon::Value& pair, zend_ulong index) {
    return qon::Value(zend_hash_index_find(pair.arr(), index));
}

// True for the values that PHP's loose comparison makes equal to false.
bool loosely_empty(const qon::Value& v) {
    switch (v.type()) {
        case IS_NULL: return true;
        case IS_FALSE: return true;
        case IS_LONG: return v.lval() == 0;
        case IS_DOUBLE: return Z_DVAL_P(v.z()) == 0.0;
        case IS_STRING: return v.sv().empty() || v.sv() == "0";
        case IS_ARRAY: return zend_hash_num_elements(v.arr()) == 0;
        default: return false;
    }
}

void append_order(std::string& sql, zval* self, const qon::Value& order) {
    std::vector<std::string> items;
    auto item = [&](std::string_view text) {
        text = trim(text);
        size_t ws = text.find_last_of(" \t\n\r\v\f");
        if (ws != std::string_view::npos) {
            std::string_view last = text.substr(ws + 1);
            if (ieq(last, "ASC") || ieq(last, "DESC")) {
                items.push_back(qon::sql::quote_column(self, trim(text.substr(0, ws))) + " " + std::string(last));
                return;
            }
        }
        items.push_back(qon::sql::quote_column(self, text));
    };
    if (order.is_array()) {
        bool pairs = false;
        zend_string* skey;
        ZEND_HASH_FOREACH_STR_KEY(order.arr(), skey) {
            if (skey) pairs = true;
        }
        ZEND_HASH_FOREACH_END();
        qon::each(order.z(), [&](const qon::Value& key, const qon::Value& value) {
            if (!pairs) {
                item(value.to_string().sv());
                return true;
            }
            qon::Value direction = value.to_string();
            std::string_view dir = direction.sv();
            if (!dir.empty() && !ieq(dir, "ASC") && !ieq(dir, "DESC")) {
                qon::raise(qon::invalid_argument(), "Order direction must be ASC or DESC, '%s' given",
                           std::string(dir).c_str());
            }
            items.push_back(qon::sql::quote_column(self, key_text(key)) + " " + std::string(dir));
            return true;
        });
    } else {
        qon::Value text = order.to_string();
        if (!trim(text.sv()).empty()) {
            for (std::string_view part : split_commas(text.sv())) item(part);
        }
    }
    // An empty list (or text) orders nothing: no clause, not "ORDER BY ".
    if (items.empty()) return;
    sql += " ORDER BY ";
    for (size_t i = 0; i < items.size(); ++i) sql += (i ? ", " : "") + items[i];
}

void append_group(std::string& sql, zval* self, const qon::Value& group) {
    std::vector<std::string> names;
    if (group.is_array()) {
        qon::each(group.z(), [&](const qon::Value&, const qon::Value& name) {
            names.push_back(qon::sql::quote_column(self, key_text(name)));
            return true;
        });
    } else {
        qon::Value text = group.to_string();
        if (!trim(text.sv()).empty()) {
            for (std::string_view part : split_commas(text.sv())) names.push_back(qon::sql::quote_column(self, part));
        }
    }
    // An empty list (or text) groups nothing: no clause.
    if (names.empty()) return;
    sql += " GROUP BY ";
    for (size_t i = 0; i < names.size(); ++i) sql += (i ? ", " : "") + names[i];
}

// The statement text of a select built from its parts, and the values it
// binds; `condition_end` is where the WHERE condition ends in the text
// (npos when there is none).
std::string built_select(zval* self, zend_string* from, const qon::Value& filters_in, const qon::Value& options_in,
                         const qon::Value& fields, qon::Value& bound, size_t& condition_end) {
    qon::Value options = options_in;
    qon::Value filters = filters_in;
    HashTable* opts = options.arr();
    qon::Value driver = read(self, pd_driver_name);
    std::string_view name = driver.is_string() ? driver.sv() : std::string_view();
    bool fetch_form = name == "sqlsrv" || name == "oci";
    zval* limit = qon::find(opts, "limit");
    zval* offset = qon::find(opts, "offset");
    qon::Value limit_v(limit);
    bool has_limit = limit != nullptr, has_offset = offset != nullptr;
    bool rownum_after = false;

    std::string sql = "SELECT ";
    if (has_limit && fetch_form) {
        if (name == "sqlsrv" && !has_offset) sql += "TOP " + std::to_string(as_long(limit_v.z())) + " ";
        if (name == "oci" && !has_offset) {
            if (filters.is_null() || filters.is_array() || filters.is_string() || filters.is_long() ||
                filters.is_double()) {
                if (loosely_empty(filters)) {
                    filters = qon::Value("rownum <= " + std::to_string(as_long(limit_v.z())));
                } else {
                    rownum_after = true;
                }
            }
        }
        qon::remove(options.arr_for_write(), qon::Value("limit").z());
        opts = options.arr();
    }
    qon::Value pair = where_of(self, filters, qon::Value::array(), options);
    qon::Value condition = element(pair, 0).to_string();
    qon::Value values = element(pair, 1);

    if (zend_hash_num_elements(fields.arr()) == 0) {
        sql += "*";
    } else {
        bool first = true;
        qon::each(fields.z(), [&](const qon::Value&, const qon::Value& field) {
            if (!first) sql += ", ";
            first = false;
            sql += std::string(field.to_string().sv());
            return true;
        });
    }
    sql += " FROM " + qon::sql::quote(self, qon::sv(from));
    std::string cond(condition.sv());
    if (rownum_after) cond = "(" + cond + ") AND rownum <= " + std::to_string(as_long(limit_v.z()));
    condition_end = std::string::npos;
    if (!cond.empty()) {
        sql += " WHERE " + cond;
        condition_end = sql.size();
    }
    if (zval* group = qon::find(opts, "group")) append_group(sql, self, qon::Value(group));
    if (zval* order = qon::find(opts, "order")) append_order(sql, self, qon::Value(order));
    if (!fetch_form && has_limit) sql += " LIMIT " + std::to_string(as_long(limit_v.z()));
    if (has_offset && !has_limit) {
        // An offset alone, in the form each dialect accepts: SQLite and
        // MySQL know OFFSET only after a LIMIT (SQLite's -1 and MySQL's
        // largest value stand for none), SQL Server and Oracle want ROWS.
        if (name == "sqlite") {
            sql += " LIMIT -1";
        } else if (name == "mysql") {
            sql += " LIMIT 18446744073709551615";
        }
        sql += " OFFSET " + std::to_string(as_long(offset));
        if (fetch_form) sql += " ROWS";
    } else if (has_offset) {
        sql += " OFFSET " + std::to_string(as_long(offset));
        if (fetch_form) sql += " ROWS FETCH NEXT " + std::to_string(as_long(limit_v.z())) + " ROWS ONLY";
    }
    bound = values.is_array() ? values : qon::Value::array();
    return sql;
}

// The texts of selects, kept for the process like those of the writes.  A
// select's text is a pure function of the dialect, the identifier format,
// the table, the fields, a limit and an offset, and the shape of its
// filter: an identifier (whose digits stand in the text, between the kept
// prefix and suffix), no filter (null, or an empty array), or a plain
// filter (its column names; its values are bound).  An entry is
// [text or prefix, [placeholder, ...], suffix].  Other options (order,
// group, insensitive) and other filters are built every time, and so is
// everything in the dialects that write limits into the condition.
qon::KeptTable select_texts(1024);

enum class FilterShape { id, none, plain };

// The key of a select whose text is kept, and the shape of its filter:
// false when the select is not one of them.
bool select_key(zval* self, zend_string* from, const qon::Value& filters, const qon::Value& options,
                const qon::Value& fields, TextKey& key, FilterShape& shape) {
    if (!own_where.kept_by(self) || !dialect_key(self, key)) return false;
    // (dialect_key found the driver's name a string)
    std::string_view driver = qon::sv(Z_STR_P(pd_driver_name.slot(Z_OBJ_P(self))));
    if (driver == "sqlsrv" || driver == "oci") return false;
    key.add(from);
    key.separate();
    zend_string* skey;
    zend_ulong ikey;
    zval* value;
    ZEND_HASH_FOREACH_STR_KEY_VAL(options.arr(), skey, value) {
        if (!skey || Z_TYPE_P(value) != IS_LONG) return false;
        if (zend_string_equals_literal(skey, "limit")) {
            key.add("l");
        } else if (zend_string_equals_literal(skey, "offset")) {
            key.add("o");
        } else {
            return false;
        }
        key.add_key(nullptr, static_cast<zend_ulong>(Z_LVAL_P(value)));
    }
    ZEND_HASH_FOREACH_END();
    key.separate();
    ZEND_HASH_FOREACH_VAL(fields.arr(), value) {
        if (Z_TYPE_P(value) != IS_STRING) return false;
        key.add(Z_STR_P(value));
    }
    ZEND_HASH_FOREACH_END();
    key.separate();
    switch (filters.type()) {
        case IS_LONG: {
            // The condition names the driver's identifier column.
            zval* column = pd_id.slot(Z_OBJ_P(self));
            if (!column || Z_TYPE_P(column) != IS_STRING) return false;
            shape = FilterShape::id;
            key.add("i");
            key.add(Z_STR_P(column));
            return true;
        }
        case IS_NULL:
            shape = FilterShape::none;
            key.add("n");
            return true;
        case IS_ARRAY:
            if (zend_hash_num_elements(filters.arr()) == 0) {
                shape = FilterShape::none;
                key.add("e");
                return true;
            }
            if (!plain_filter(filters)) return false;
            shape = FilterShape::plain;
            key.add("p");
            ZEND_HASH_FOREACH_KEY(filters.arr(), ikey, skey) { key.add_key(skey, ikey); }
            ZEND_HASH_FOREACH_END();
            return true;
        default: return false;
    }
}

// The text of an identifier's select from its kept prefix and suffix.
qon::Value id_text(const zval* kept, zend_long id) {
    zend_string* prefix = Z_STR_P(zend_hash_index_find(Z_ARRVAL_P(kept), 0));
    zend_string* suffix = Z_STR_P(zend_hash_index_find(Z_ARRVAL_P(kept), 2));
    char buf[MAX_LENGTH_OF_LONG + 1];
    char* end = buf + sizeof(buf) - 1;
    char* digits = zend_print_long_to_buf(end, id);
    return qon::joined({qon::sv(prefix), std::string_view(digits, static_cast<size_t>(end - digits)), qon::sv(suffix)});
}

// Keeps a select's text as select_key's shape stores it, when the built
// text has that shape.
void keep_select(TextKey& key, FilterShape shape, const std::string& sql, size_t condition_end,
                 const qon::Value& filters, const qon::Value& bound) {
    if (shape != FilterShape::id) {
        uint32_t expected = shape == FilterShape::plain ? zend_hash_num_elements(filters.arr()) : 0;
        if (zend_hash_num_elements(bound.arr()) != expected) return;
        keep_text(key, sql, bound, expected, select_texts);
        return;
    }
    // The identifier's digits end the condition.
    std::string digits = std::to_string(filters.lval());
    if (condition_end == std::string::npos || condition_end < digits.size() || zend_hash_num_elements(bound.arr()) ||
        sql.compare(condition_end - digits.size(), digits.size(), digits) != 0) {
        return;
    }
    qon::Value entry = qon::Value::array(3);
    qon::append(entry.arr_for_write(), qon::Value(std::string_view(sql).substr(0, condition_end - digits.size())));
    qon::append(entry.arr_for_write(), qon::Value::array());
    qon::append(entry.arr_for_write(), qon::Value(std::string_view(sql).substr(condition_end)));
    key.keep(select_texts, entry.z());
}

qon::Value own_select_body(zval* self, zend_string* from, const qon::Value& filters, const qon::Value& options,
                           const qon::Value& fields) {
    TextKey key('S', select_memo);
    FilterShape shape = FilterShape::none;
    bool keyed = select_key(self, from, filters, options, fields, key, shape);
    if (const zval* kept = keyed ? key.find(select_texts) : nullptr) {
        if (shape == FilterShape::id)
            return execute(self, id_text(kept, filters.lval()), qon::Value::array()).statement;
        const zval* placeholders = zend_hash_index_find(Z_ARRVAL_P(kept), 1);
        qon::Value bound = qon::Value::array(zend_hash_num_elements(Z_ARRVAL_P(placeholders)));
        uint32_t at = 0;
        if (shape == FilterShape::plain) bind_kept(bound.arr(), placeholders, at, filters, false);
        return execute(self, qon::Value(zend_hash_index_find(Z_ARRVAL_P(kept), 0)), bound).statement;
    }
    qon::Value bound;
    size_t condition_end;
    std::string sql = built_select(self, from, filters, options, fields, bound, condition_end);
    if (keyed) keep_select(key, shape, sql, condition_end, filters, bound);
    return execute(self, sql, bound).statement;
}

qon::Value select_of(zval* self, zend_string* from, const qon::Value& filters, const qon::Value& options,
                     const qon::Value& fields) {
    return qon::call_own(
        self, own_select, [&] { return own_select_body(self, from, filters, options, fields); }, qon::Value(from),
        filters, options, fields);
}

// findOne's options when it is given none, ["limit" => 1], kept for the
// process (nullptr where nothing is kept).
qon::KeptTable limit_one_kept(1);
zend_string* lc_limit = nullptr;

const zval* limit_one_options() {
    if (const zval* kept = limit_one_kept.find(lc_limit)) return kept;
    qon::Value options = qon::Value::array(1);
    qon::store(options.arr_for_write(), "limit", qon::Value(1));
    return limit_one_kept.keep(lc_limit, options.z());
}

// findOne's row as an array, or false.
qon::Value find_one_row(zval* self, zend_string* from, const qon::Value& filters, const qon::Value& options_in,
                        const qon::Value& fields) {
    qon::Value options;
    const zval* kept = zend_hash_num_elements(options_in.arr()) == 0 ? limit_one_options() : nullptr;
    if (kept) {
        ZVAL_COPY_VALUE(options.z(), kept);
    } else {
        options = options_in;
        qon::store(options.arr_for_write(), "limit", qon::Value(1));
    }
    qon::Value statement = select_of(self, from, filters, options, fields);
    if (!statement.is_object()) return qon::Value(false);
    qon::Value row = call_pdo(statement, m_fetch, "fetch", qon::Value(fetch_assoc));
    if (!row.truthy()) return qon::Value(false);
    return row;
}

qon::Value own_find_one_body(zval* self, zend_string* from, const qon::Value& filters, const qon::Value& options,
                             const qon::Value& fields) {
    qon::Value row = find_one_row(self, from, filters, options, fields);
    return row.truthy() ? qon::new_arr(row) : row;
}

// getIdValue's integer: numeric text gives its value, other text 0.
zend_long id_value(const zval* id) {
    ZVAL_DEREF(id);
    switch (Z_TYPE_P(id)) {
        case IS_STRING: {
            zend_long l;
            double d;
            zend_uchar type = is_numeric_string(Z_STRVAL_P(id), Z_STRLEN_P(id), &l, &d, false);
            if (type == IS_LONG) return l;
            if (type == IS_DOUBLE) return zend_dval_to_lval_cap(d);
            return 0;
        }
        case IS_OBJECT: return 1;
        default: return zval_get_long(const_cast<zval*>(id));
    }
}

using qon::db::parse_read;
using qon::db::ReadArgs;
using qon::db::WriteArgs;

}  // namespace

QON_GETTER(Qon_Db_Driver_Pdo, getId, id)
QON_GETTER(Qon_Db_Driver_Pdo, getType, type)
QON_GETTER(Qon_Db_Driver_Pdo, getClient, client)
QON_GETTER(Qon_Db_Driver_Pdo, getDriverName, driverName)

QON_METHOD(Qon_Db_Driver_Pdo, __construct) {
    zend_string* dsn;
    zend_string* user = nullptr;
    zend_string* password = nullptr;
    zval* options = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 4)
        QON_PARAM_STR(dsn)
        Z_PARAM_OPTIONAL
        Z_PARAM_STR_OR_NULL(user)
        Z_PARAM_STR_OR_NULL(password)
        Z_PARAM_ARRAY(options)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    std::string_view text = qon::sv(dsn);
    std::string_view name = text.substr(0, text.find(':'));
    qon::set_prop(self, qon::names::driverName, qon::Value(name));
    std::string full(text);
    if (name == "mysql") {
        qon::set_prop(self, qon::names::identifier, qon::Value("`%s`"));
        full += ";charset=utf8";
    } else if (name == "sqlsrv" || name == "sqlite") {
        qon::set_prop(self, qon::names::identifier, qon::Value("[%s]"));
    } else {
        qon::set_prop(self, qon::names::identifier, qon::Value("\"%s\""));
    }
    zend_class_entry* pdo = qon::find_class_lc("pdo");
    if (!pdo) qon::raise(zend_ce_error, "Class \"PDO\" not found");
    qon::Value client;
    if (object_init_ex(client.z(), pdo) != SUCCESS) qon::check();
    qon::call(client, "__construct", qon::Value(std::string_view(full)),
              user ? qon::Value(user) : qon::Value(std::string_view()),
              password ? qon::Value(password) : qon::Value(std::string_view()),
              options ? qon::Value(options) : qon::Value::array());
    qon::set_prop(self, qon::names::client, client);
}

QON_METHOD(Qon_Db_Driver_Pdo, getIdValue) {
    zval* id;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(id)
    ZEND_PARSE_PARAMETERS_END();
    RETURN_LONG(id_value(id));
}

QON_METHOD(Qon_Db_Driver_Pdo, getDateTime) {
    qon::Value given;
    bool for_model = false;
    if (!qon::db::parse_date_time(execute_data, given, for_model)) return;
    qon::Value date;
    if (object_init_ex(date.z(), php_date_get_date_ce()) != SUCCESS) qon::check();
    if (given.is_null()) {
        qon::call(date, "__construct");
    } else if (given.is_long()) {
        qon::call(date, "__construct", qon::Value("@" + std::to_string(given.lval())));
    } else {
        qon::call(date, "__construct", given);
    }
    if (for_model) {
        qon::call(date, "format", qon::Value("Y-m-d H:i:s.u")).ret(return_value);
        return;
    }
    std::move(date).ret(return_value);
}

QON_METHOD(Qon_Db_Driver_Pdo, findOne) {
    ReadArgs a;
    if (!parse_read(execute_data, a)) return;
    own_find_one_body(ZEND_THIS, a.from, a.filters, a.options, a.fields).ret(return_value);
}

namespace {

qon::Value find_body(zval* self, const ReadArgs& a) {
    qon::Value statement = select_of(self, a.from, a.filters, a.options, a.fields);
    qon::Value rows =
        statement.is_object() ? call_pdo(statement, m_fetch_all, "fetchAll", qon::Value(fetch_assoc)) : qon::Value();
    return qon::new_arr(rows.is_array() ? rows : qon::Value::array());
}

}  // namespace

QON_METHOD(Qon_Db_Driver_Pdo, find) {
    ReadArgs a;
    if (!parse_read(execute_data, a)) return;
    find_body(ZEND_THIS, a).ret(return_value);
}

QON_METHOD(Qon_Db_Driver_Pdo, count) {
    WriteArgs a;
    if (!qon::db::parse_filtered(execute_data, a)) return;
    zval* self = ZEND_THIS;
    qon::Value fields = qon::Value::array(1);
    qon::append(fields.arr_for_write(), qon::Value("count(*) AS total"));
    qon::Value no_options = qon::Value::array();
    qon::Value row = qon::call_own(
        self, own_find_one, [&] { return own_find_one_body(self, a.from, a.filters, no_options, fields); },
        qon::Value(a.from), a.filters, no_options, fields);
    if (!row.truthy()) RETURN_LONG(0);
    qon::Value total = qon::call(row, "__get", qon::Value("total"));
    RETURN_LONG(id_value(total.z()));
}

QON_METHOD(Qon_Db_Driver_Pdo, where) {
    zval* filters = nullptr;
    zval* values = nullptr;
    zval* options = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 3)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(filters)
        Z_PARAM_ARRAY(values)
        Z_PARAM_ARRAY(options)
    ZEND_PARSE_PARAMETERS_END();
    qon::sql::where(ZEND_THIS, filters ? qon::Value(filters) : qon::Value::array(),
                    values ? qon::Value(values) : qon::Value::array(),
                    options ? qon::Value(options) : qon::Value::array())
        .ret(return_value);
}

QON_METHOD(Qon_Db_Driver_Pdo, select) {
    ReadArgs a;
    if (!parse_read(execute_data, a)) return;
    own_select_body(ZEND_THIS, a.from, a.filters, a.options, a.fields).ret(return_value);
}

namespace {

qon::Value insert_body(zval* self, const WriteArgs& a) {
    TextKey text_key('I', insert_memo);
    bool keyed = write_key(self, a.from, a.fields, nullptr, text_key);
    if (const zval* kept = keyed ? text_key.find(write_texts) : nullptr)
        return execute_kept(self, kept, a.fields, nullptr);
    qon::Value values = qon::Value::array();
    std::string columns, placeholders;
    qon::each(a.fields.z(), [&](const qon::Value& key, const qon::Value& value) {
        std::string column = key_text(key);
        std::string name = column_placeholder(column, values.arr());
        refuse_array(column, value);
        if (!columns.empty()) {
            columns += ", ";
            placeholders += ", ";
        }
        columns += qon::sql::quote_column(self, column);
        placeholders += name;
        qon::store(values.arr_for_write(), name, value);
        return true;
    });
    std::string sql =
        "INSERT INTO " + qon::sql::quote(self, qon::sv(a.from)) + " (" + columns + ") VALUES (" + placeholders + ")";
    if (keyed) keep_text(text_key, sql, values, zend_hash_num_elements(a.fields.arr()));
    return execute(self, sql, values).result;
}

qon::Value update_body(zval* self, const WriteArgs& a) {
    TextKey text_key('U', update_memo);
    bool keyed = write_key(self, a.from, a.fields, &a.filters, text_key);
    if (const zval* kept = keyed ? text_key.find(write_texts) : nullptr)
        return execute_kept(self, kept, a.fields, &a.filters);
    qon::Value values = qon::Value::array();
    std::string set;
    qon::each(a.fields.z(), [&](const qon::Value& key, const qon::Value& value) {
        std::string column = key_text(key);
        std::string name = column_placeholder(column, values.arr());
        refuse_array(column, value);
        if (!set.empty()) set += ", ";
        set += qon::sql::quote_column(self, column) + " = " + name;
        qon::store(values.arr_for_write(), name, value);
        return true;
    });
    qon::Value pair = where_of(self, a.filters, values, qon::Value::array());
    qon::Value condition = element(pair, 0).to_string();
    qon::Value bound = element(pair, 1);
    if (bound.is_array()) {
        // The SET values first, then the condition's (which already holds them).
        qon::Value merged = values;
        qon::each(bound.z(), [&](const qon::Value& key, const qon::Value& value) {
            qon::store(merged.arr_for_write(), key.z(), value);
            return true;
        });
        bound = merged;
    } else {
        bound = values;
    }
    std::string sql =
        "UPDATE " + qon::sql::quote(self, qon::sv(a.from)) + " SET " + set + " WHERE " + std::string(condition.sv());
    if (keyed) {
        keep_text(text_key, sql, bound,
                  zend_hash_num_elements(a.fields.arr()) + zend_hash_num_elements(a.filters.arr()));
    }
    return execute(self, sql, bound).result;
}

}  // namespace

QON_METHOD(Qon_Db_Driver_Pdo, insert) {
    WriteArgs a;
    if (!qon::db::parse_insert(execute_data, a)) return;
    insert_body(ZEND_THIS, a).ret(return_value);
}

QON_METHOD(Qon_Db_Driver_Pdo, update) {
    WriteArgs a;
    if (!qon::db::parse_update(execute_data, a)) return;
    update_body(ZEND_THIS, a).ret(return_value);
}

namespace qon {
namespace db {

bool pdo_find_one_row(const zval* driver, uint32_t argc, zval* argv, Value& row) {
    if (Z_TYPE_P(driver) != IS_OBJECT || !instanceof_function(Z_OBJCE_P(driver), ce::Db_Driver_Pdo)) return false;
    if (argc != 3 || Z_TYPE(argv[0]) != IS_STRING || Z_TYPE(argv[2]) != IS_ARRAY) return false;
    zval* self = const_cast<zval*>(driver);
    if (!own_find_one.kept_by(self)) return false;
    MethodFrame frame(own_find_one.fn, self);
    row = find_one_row(self, Z_STR(argv[0]), Value(&argv[1]), Value(&argv[2]), Value::array());
    return true;
}

bool pdo_update_row(const zval* driver, zend_string* from, HashTable* data, zend_string* key, bool drop_key,
                    const zval* key_value, Value& status) {
    if (Z_TYPE_P(driver) != IS_OBJECT || !instanceof_function(Z_OBJCE_P(driver), ce::Db_Driver_Pdo)) return false;
    zval* self = const_cast<zval*>(driver);
    if (!keeps_all(self, {&own_update, &own_where})) return false;
    // A key named like a group is no plain filter.
    if (group_name(sv(key))) return false;
    zval* driver_name = pd_driver_name.slot(Z_OBJ_P(self));
    zval* identifier = sql::prop_identifier.slot(Z_OBJ_P(self));
    if (!driver_name || Z_TYPE_P(driver_name) != IS_STRING || !identifier || Z_TYPE_P(identifier) != IS_STRING) {
        return false;
    }
    MethodFrame frame(own_update.fn, self);
    zend_string* const fixed[4] = {Z_STR_P(driver_name), Z_STR_P(identifier), from, key};
    uint32_t columns = 0;
    zend_string* skey;
    const zval* kept = remembered_row(fixed, data, drop_key);
    if (kept) {
        columns = zend_hash_num_elements(Z_ARRVAL_P(zend_hash_index_find(Z_ARRVAL_P(kept), 1))) - 1;
    } else {
        // The key write_key forms for these columns and this filter.
        TextKey text_key('U', update_memo);
        dialect_key(self, text_key);
        text_key.add(from);
        ZEND_HASH_FOREACH_STR_KEY(data, skey) {
            if (drop_key && zend_string_equals(skey, key)) continue;
            text_key.add(skey);
            ++columns;
        }
        ZEND_HASH_FOREACH_END();
        if (columns == 0) return false;
        text_key.separate();
        text_key.add(key);
        kept = text_key.find(write_texts);
        if (!kept) return false;
        remember_row(fixed, data, drop_key, kept);
    }
    // The column values, then the key's, under the kept placeholders.
    HashTable* names = Z_ARRVAL_P(zend_hash_index_find(Z_ARRVAL_P(kept), 1));
    Value bound = Value::array(columns + 1);
    uint32_t at = 0;
    zval* value;
    ZEND_HASH_FOREACH_STR_KEY_VAL(data, skey, value) {
        if (drop_key && zend_string_equals(skey, key)) continue;
        if (Z_TYPE_P(value) == IS_ARRAY) refuse_array(std::string(sv(skey)), Value(value));
        Z_TRY_ADDREF_P(value);
        zend_hash_add_new(bound.arr(), Z_STR_P(zend_hash_index_find(names, at++)), value);
    }
    ZEND_HASH_FOREACH_END();
    zval filter_value;
    ZVAL_COPY_DEREF(&filter_value, const_cast<zval*>(key_value));
    zend_hash_add_new(bound.arr(), Z_STR_P(zend_hash_index_find(names, at)), &filter_value);
    status = execute(self, Value(zend_hash_index_find(Z_ARRVAL_P(kept), 0)), bound).result;
    return true;
}

bool pdo_direct(const zval* driver, std::string_view lcname, uint32_t argc, zval* argv, Value& out) {
    if (Z_TYPE_P(driver) != IS_OBJECT || !instanceof_function(Z_OBJCE_P(driver), ce::Db_Driver_Pdo)) return false;
    zval* self = const_cast<zval*>(driver);
    auto is = [&](uint32_t i, zend_uchar type) { return Z_TYPE(argv[i]) == type; };
    if (argc < 1 || !is(0, IS_STRING)) return false;
    const OwnMethod* step = nullptr;
    if (lcname == "update" && argc == 3 && is(2, IS_ARRAY)) {
        step = &own_update;
    } else if (lcname == "insert" && argc == 2 && is(1, IS_ARRAY)) {
        step = &own_insert;
    } else if ((lcname == "find" || lcname == "findone") && argc == 3 && is(2, IS_ARRAY)) {
        step = lcname == "find" ? &own_find : &own_find_one;
    }
    if (!step || !step->kept_by(self)) return false;
    MethodFrame frame(step->fn, self);
    if (step == &own_update || step == &own_insert) {
        WriteArgs a{Z_STR(argv[0]), step == &own_update ? Value(&argv[1]) : Value::array(), Value(&argv[argc - 1])};
        out = step == &own_update ? update_body(self, a) : insert_body(self, a);
        return true;
    }
    ReadArgs a{Z_STR(argv[0]), Value(&argv[1]), Value(&argv[2]), Value::array()};
    out = step == &own_find ? find_body(self, a) : own_find_one_body(self, a.from, a.filters, a.options, a.fields);
    return true;
}

}  // namespace db
}  // namespace qon

QON_METHOD(Qon_Db_Driver_Pdo, delete) {
    WriteArgs a;
    if (!qon::db::parse_filtered(execute_data, a)) return;
    zval* self = ZEND_THIS;
    qon::Value pair = where_of(self, a.filters, qon::Value::array(), qon::Value::array());
    qon::Value condition = element(pair, 0).to_string();
    qon::Value bound = element(pair, 1);
    std::string sql = "DELETE FROM " + qon::sql::quote(self, qon::sv(a.from)) + " WHERE " + std::string(condition.sv());
    execute(self, sql, bound.is_array() ? bound : qon::Value::array()).result.ret(return_value);
}

QON_METHOD(Qon_Db_Driver_Pdo, query) {
    zend_string* sql;
    zval* values = nullptr;
    zval* obj = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 3)
        QON_PARAM_STR(sql)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY(values)
        Z_PARAM_ZVAL(obj)
    ZEND_PARSE_PARAMETERS_END();
    Executed done = execute(ZEND_THIS, std::string(qon::sv(sql)), values ? qon::Value(values) : qon::Value::array());
    if (!done.result.truthy()) return;
    qon::Value target(obj);
    if (!target.truthy()) {
        std::move(done.statement).ret(return_value);
        return;
    }
    if (target.is_string()) {
        qon::call(done.statement, "fetchObject", target).ret(return_value);
        return;
    }
    qon::Value row = qon::call(done.statement, "fetch", qon::Value(fetch_assoc));
    if (!row.truthy()) RETURN_FALSE;
    if (target.instance_of(qon::ce::Arr)) {
        qon::call(target, "merge", row);
        std::move(target).ret(return_value);
        return;
    }
    if (!target.is_object()) {
        zend_error(E_WARNING, "instanceof expects an object instance");
        qon::check();
    }
    qon::new_arr(row).ret(return_value);
}

QON_METHOD(Qon_Db_Driver_Pdo, getLastInsertId) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::Value client = qon::prop(ZEND_THIS, qon::names::client);
    qon::Value id = qon::call(client, "lastInsertId");
    RETURN_LONG(id.to_long());
}

QON_METHOD(Qon_Db_Driver_Pdo, getError) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::db::error_entry(ZEND_THIS, qon::Value(0)).ret(return_value);
}

namespace qon {

QON_CLASS(Db_Driver_Pdo, ce::Db_DbInterface) {
    model::pdo_get_id.init(ce::Db_Driver_Pdo, "getId");
    own_select.init(ce::Db_Driver_Pdo, "select");
    own_find_one.init(ce::Db_Driver_Pdo, "findOne");
    own_find.init(ce::Db_Driver_Pdo, "find");
    own_update.init(ce::Db_Driver_Pdo, "update");
    own_insert.init(ce::Db_Driver_Pdo, "insert");
    own_where.init(ce::Db_Driver_Pdo, "where");
    sql::prop_identifier.init(ce::Db_Driver_Pdo, names::identifier);
    pd_client.init(ce::Db_Driver_Pdo, names::client);
    m_prepare.lcname = intern("prepare");
    m_execute.lcname = intern("execute");
    m_fetch.lcname = intern("fetch");
    m_fetch_all.lcname = intern("fetchall");
    lc_limit = intern("limit");
    on_release(forget_memos);
    on_request_end(forget_request_parts);
    pd_error.init(ce::Db_Driver_Pdo, names::error);
    pd_driver_name.init(ce::Db_Driver_Pdo, names::driverName);
    pd_id.init(ce::Db_Driver_Pdo, names::id);
}

}  // namespace qon
