// Qon\Mvc\Route\Dispatcher\GroupCount: matches variable routes in the data
// of the group-count data generator.
//
// Each chunk of a method is one combined expression; the first chunk that
// matches decides, and the number of entries its match fills (the whole
// match and the groups up to the last one set) is the key of the route in
// the chunk's route map.  The expressions go through PHP's PCRE cache by
// their text (once per request for route data dispatched again, see Table),
// and the match is read straight from PCRE's offsets: no match array is
// built.
//
// Before PCRE runs, a chunk is screened by the literal text that each of its
// alternatives starts with (see Screen): a URI that starts with none of them
// cannot match, so a miss or a route in a late chunk costs a few byte
// comparisons per chunk instead of one regular-expression match each.
#include <algorithm>
#include <array>
#include <bitset>
#include <memory>
#include <string>
#include <vector>

#include "support/qon.h"
#include "support/accessors.h"
#include "mvc/route/fast.h"
#include "groupcount_arginfo.h"

extern "C" {
#include "ext/pcre/php_pcre.h"
}

namespace {

// The offsets of one match: 2 per entry, `entries` entries; kept inline
// for matches of up to 32 entries.
struct Match {
    std::array<PCRE2_SIZE, 64> inline_offsets;
    std::vector<PCRE2_SIZE> more;
    const PCRE2_SIZE* offsets = nullptr;
    int entries = 0;

    void take(const PCRE2_SIZE* from, int n) {
        entries = n;
        if (2 * static_cast<size_t>(n) <= inline_offsets.size()) {
            std::copy(from, from + 2 * n, inline_offsets.begin());
            offsets = inline_offsets.data();
        } else {
            more.assign(from, from + 2 * n);
            offsets = more.data();
        }
    }
};

// One match data for every chunk, sized for the common chunk; a pattern
// with more groups gets one of its own.
pcre2_match_data* shared_match_data = nullptr;

// What a chunk's expression requires of a URI's start.  Only expressions
// of the generator's form "~^(?|" alternatives ")$~" (no modifiers) are
// screened; in each alternative, the literal text before its first group or
// other construct is its prefix.  A URI can match the chunk only if it
// starts with one of the prefixes; the screen first compares the prefixes'
// common start and the byte after it, then the prefixes (one binary search
// when no prefix starts another).  Anything the reading does not know for
// sure (option settings or verbs outside the placeholders' groups, \Q
// quoting, unbalanced groups) leaves the chunk unscreened.
struct Screen {
    bool usable = false;
    // Set once PCRE compiled the expression: one that does not compile is
    // never screened, so every use of it still reaches PCRE, which warns.
    bool compiled = false;
    std::string common;
    bool any_next = false;  // some prefix ends where the common start does
    std::bitset<256> next;
    std::vector<std::string> prefixes;  // sorted, without repeats
    // No prefix starts another: then only the greatest prefix not above the
    // URI can start it, and one binary search finds it.
    bool prefix_free = false;

    bool admits(std::string_view uri) const {
        if (!usable || !compiled) return true;
        if (uri.size() < common.size() || uri.compare(0, common.size(), common) != 0) return false;
        if (!any_next && (uri.size() == common.size() || !next[static_cast<unsigned char>(uri[common.size()])])) return false;
        auto starts = [&](const std::string& p) { return uri.size() >= p.size() && uri.compare(0, p.size(), p) == 0; };
        if (prefix_free) {
            auto it =
                std::upper_bound(prefixes.begin(), prefixes.end(), uri,
                                 [](std::string_view u, const std::string& p) { return u < std::string_view(p); });
            return it != prefixes.begin() && starts(*(it - 1));
        }
        for (const std::string& p : prefixes) {
            if (starts(p)) return true;
        }
        return false;
    }
};

bool alnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
bool quantifier(char c) { return c == '*' || c == '+' || c == '?' || c == '{'; }

// The index just past the character class that opens at `i`.
size_t skip_class(std::string_view re, size_t i) {
    size_t n = re.size(), j = i + 1;
    if (j < n && re[j] == '^') j++;
    if (j < n && re[j] == ']') j++;
    while (j < n && re[j] != ']') {
        if (re[j] == '\\') {
            j += 2;
        } else if (re[j] == '[' && j + 1 < n && (re[j + 1] == ':' || re[j + 1] == '.' || re[j + 1] == '=')) {
            size_t end = re.find(std::string{re[j + 1], ']'}, j + 2);
            j = end == std::string_view::npos ? j + 1 : end + 2;
        } else {
            j++;
        }
    }
    return j + 1;
}

Screen read_screen(std::string_view re) {
    Screen s;
    constexpr std::string_view head = "~^(?|", tail = ")$~";
    if (re.size() < head.size() + tail.size() || re.substr(0, head.size()) != head ||
        re.substr(re.size() - tail.size()) != tail) {
        return s;
    }
    std::string_view body = re.substr(head.size(), re.size() - head.size() - tail.size());
    size_t n = body.size(), depth = 0;
    std::string prefix;
    bool open = true;  // still reading the alternative's prefix
    for (size_t i = 0; i < n;) {
        char c = body[i];
        if (depth > 0) {
            if (c == '\\') {
                if (i + 1 < n && body[i + 1] == 'Q') return Screen();
                i += 2;
            } else if (c == '[') {
                i = skip_class(body, i);
            } else {
                if (c == '(') depth++;
                if (c == ')') depth--;
                i++;
            }
            continue;
        }
        if (c == '|') {
            s.prefixes.push_back(prefix);
            prefix.clear();
            open = true;
            i++;
        } else if (c == '\\') {
            if (i + 1 >= n) return Screen();
            char d = body[i + 1];
            if (d == 'Q' || d == 'E' || d == 'c') return Screen();
            if (alnum(d)) {
                open = false;
            } else if (open) {
                if (i + 2 < n && quantifier(body[i + 2])) {
                    open = false;
                } else {
                    prefix.push_back(d);
                }
            }
            i += 2;
        } else if (c == '(') {
            if (i + 1 < n && (body[i + 1] == '?' || body[i + 1] == '*')) return Screen();
            depth++;
            open = false;
            i++;
        } else if (c == ')') {
            return Screen();
        } else if (c == '[') {
            open = false;
            i = skip_class(body, i);
        } else if (c == '.' || c == '^' || c == '$' || quantifier(c)) {
            open = false;
            i++;
        } else {
            if (open) {
                if (i + 1 < n && quantifier(body[i + 1])) {
                    open = false;
                } else {
                    prefix.push_back(c);
                }
            }
            i++;
        }
    }
    if (depth != 0) return Screen();
    s.prefixes.push_back(prefix);
    s.common = s.prefixes[0];
    for (const std::string& p : s.prefixes) {
        size_t k = 0;
        while (k < s.common.size() && k < p.size() && s.common[k] == p[k]) k++;
        s.common.resize(k);
    }
    for (const std::string& p : s.prefixes) {
        if (p.size() == s.common.size()) {
            s.any_next = true;
        } else {
            s.next.set(static_cast<unsigned char>(p[s.common.size()]));
        }
    }
    std::sort(s.prefixes.begin(), s.prefixes.end());
    s.prefixes.erase(std::unique(s.prefixes.begin(), s.prefixes.end()), s.prefixes.end());
    // Sorted, a prefix that starts another starts the one right after it.
    s.prefix_free = true;
    for (size_t i = 0; i + 1 < s.prefixes.size(); i++) {
        const std::string& a = s.prefixes[i];
        if (s.prefixes[i + 1].compare(0, a.size(), a) == 0) s.prefix_free = false;
    }
    s.usable = true;
    return s;
}

// The screens of the expressions seen in this process, by their text, like
// PCRE's own cache of compiled patterns.  A small table of slots chosen by
// the text's hash: a slot holds one expression's text and screen, and a new
// expression that falls into a taken slot replaces it.
struct ScreenSlot {
    // The string last looked up here, with a reference held on it so that
    // the same pointer means the same text; kept across requests only for
    // persistent interned strings (an opcache'd route cache).
    zend_string* seen = nullptr;
    zend_ulong hash = 0;
    std::string text;
    // Shared with the dispatch tables that use it (see Table), which keep it
    // when the slot takes another expression.
    std::shared_ptr<Screen> screen;
};
std::array<std::unique_ptr<ScreenSlot>, 4096> screens;
std::vector<size_t> seen_this_request;

bool lives_on(const zend_string* s) { return ZSTR_IS_INTERNED(s) && (GC_FLAGS(s) & IS_STR_PERSISTENT); }

void forget(ScreenSlot& slot) {
    if (slot.seen && !lives_on(slot.seen)) zend_string_release(slot.seen);
    slot.seen = nullptr;
}

// Request end: the strings of this request go.
void forget_request_strings() {
    for (size_t i : seen_this_request) {
        if (screens[i] && screens[i]->seen && !lives_on(screens[i]->seen)) forget(*screens[i]);
    }
    seen_this_request.clear();
}

// The screen of an expression.
const std::shared_ptr<Screen>& shared_screen_of(zend_string* regex) {
    zend_ulong hash = ZSTR_HASH(regex);
    size_t index = hash % screens.size();
    std::unique_ptr<ScreenSlot>& slot = screens[index];
    if (slot && slot->seen == regex) return slot->screen;
    std::string_view text(ZSTR_VAL(regex), ZSTR_LEN(regex));
    if (!slot || slot->hash != hash || slot->text != text) {
        if (slot) forget(*slot);
        auto made = std::make_unique<ScreenSlot>();
        made->hash = hash;
        made->text = std::string(text);
        made->screen = std::make_shared<Screen>(read_screen(text));
        slot = std::move(made);
    }
    forget(*slot);
    slot->seen = zend_string_copy(regex);
    if (!lives_on(regex)) seen_this_request.push_back(index);
    return slot->screen;
}

Screen& screen_of(zend_string* regex) { return *shared_screen_of(regex); }

bool utf_error(int rc) { return (rc <= PCRE2_ERROR_UTF8_ERR1 && rc >= PCRE2_ERROR_UTF8_ERR21) || rc == PCRE2_ERROR_BADUTFOFFSET; }

// Runs one chunk's expression.  A value that is no string, or a pattern that
// does not compile (PCRE warns), counts as no match, and so does a URI that
// is not valid UTF-8 for a pattern in UTF-8 mode.  A failure of the match
// itself (backtracking or stack limits) is reported: taken as no match, it
// would hand the request to a route of a later chunk.
// Runs a compiled expression on the URI as preg_match runs it (through
// the machine code PCRE made for it, if any).  A failure of the match itself
// (backtracking or stack limits) is reported: taken as no match, it would
// hand the request to a route of a later chunk.
bool match(pcre2_code* re, uint32_t groups, bool jit, zend_string* uri, Match& m) {
    if (!shared_match_data) shared_match_data = pcre2_match_data_create(32, nullptr);
    bool own = groups + 1 > 32 || !shared_match_data;
    pcre2_match_data* md = own ? pcre2_match_data_create_from_pattern(re, nullptr) : shared_match_data;
    if (!md) throw std::bad_alloc();
    auto subject = reinterpret_cast<PCRE2_SPTR>(ZSTR_VAL(uri));
    int rc = jit ? pcre2_jit_match(re, subject, ZSTR_LEN(uri), 0, 0, md, php_pcre_mctx())
                 : pcre2_match(re, subject, ZSTR_LEN(uri), 0, 0, md, php_pcre_mctx());
    if (rc == 0) rc = static_cast<int>(pcre2_get_ovector_count(md));
    if (rc > 0) m.take(pcre2_get_ovector_pointer(md), rc);
    if (own) pcre2_match_data_free(md);
    if (rc > 0) return true;
    if (rc == PCRE2_ERROR_NOMATCH || utf_error(rc)) return false;
    PCRE2_UCHAR why[256];
    if (pcre2_get_error_message(rc, why, sizeof why) < 0) why[0] = 0;
    qon::fail("Unable to match the URI %s against the routes: %s", qon::Value(uri),
              std::string_view(reinterpret_cast<const char*>(why)));
}

uint32_t capture_count(pcre2_code* re) {
    uint32_t groups = 0;
    pcre2_pattern_info(re, PCRE2_INFO_CAPTURECOUNT, &groups);
    return groups;
}

bool has_machine_code(pcre2_code* re) {
    size_t jit = 0;
    pcre2_pattern_info(re, PCRE2_INFO_JITSIZE, &jit);
    return jit != 0;
}

// Runs one chunk's expression.  A value that is no string, or a pattern that
// does not compile (PCRE warns), counts as no match, and so does a URI that
// is not valid UTF-8 for a pattern in UTF-8 mode.
bool run(const zval* regex, zend_string* uri, Match& m) {
    ZVAL_DEREF(regex);
    if (Z_TYPE_P(regex) != IS_STRING) {
        zend_error(E_WARNING, "preg_match(): Argument #1 ($pattern) must be of type string, %s given",
                   zend_zval_type_name(regex));
        qon::check();
        return false;
    }
    if (!screen_of(Z_STR_P(regex)).admits(std::string_view(ZSTR_VAL(uri), ZSTR_LEN(uri)))) return false;
    pcre_cache_entry* pce = pcre_get_compiled_regex_cache(Z_STR_P(regex));
    qon::check();
    if (!pce) return false;
    screen_of(Z_STR_P(regex)).compiled = true;
    pcre2_code* re = php_pcre_pce_re(pce);
    return match(re, capture_count(re), has_machine_code(re), uri, m);
}

// Entry i of the match as preg_match gives it: the text of group i, the
// empty string for a group that took no part but precedes one that did.
qon::Value entry(const Match& m, zend_string* uri, zend_long i) {
    if (i < 0 || i >= m.entries) {
        qon::undefined_index(static_cast<zend_ulong>(i));
        return qon::Value();
    }
    PCRE2_SIZE from = m.offsets[2 * i], to = m.offsets[2 * i + 1];
    if (from == PCRE2_UNSET || to < from) return qon::Value(ZSTR_EMPTY_ALLOC());
    return qon::Value(std::string_view(ZSTR_VAL(uri) + from, to - from));
}

// The element of an array chunk by a known name, or through the general
// reader (notices, ArrayAccess) otherwise.
qon::Value chunk_part(const zval* chunk, zend_string* name) {
    ZVAL_DEREF(chunk);
    if (Z_TYPE_P(chunk) == IS_ARRAY) {
        if (zval* found = zend_hash_find(Z_ARRVAL_P(chunk), name)) return qon::Value(found);
    }
    qon::Value key(name);
    return qon::fast::element(chunk, key.z());
}

// The found result of a chunk of the generator's layout (arrays all
// through), built without any call; false for any other layout.
bool take_plain(const zval* chunk, zend_string* uri, const Match& m, qon::Value& out) {
    ZVAL_DEREF(chunk);
    if (Z_TYPE_P(chunk) != IS_ARRAY) return false;
    zval* route_map = zend_hash_find(Z_ARRVAL_P(chunk), qon::names::routeMap);
    if (!route_map || Z_TYPE_P(route_map) != IS_ARRAY) return false;
    zval* leaf = zend_hash_index_find(Z_ARRVAL_P(route_map), static_cast<zend_ulong>(m.entries));
    if (!leaf || Z_TYPE_P(leaf) != IS_ARRAY) return false;
    zval* handler = zend_hash_index_find(Z_ARRVAL_P(leaf), 0);
    zval* names = zend_hash_index_find(Z_ARRVAL_P(leaf), 1);
    if (!handler || !names || Z_TYPE_P(names) != IS_ARRAY) return false;
    HashTable* list = Z_ARRVAL_P(names);
    zval* name;
    ZEND_HASH_FOREACH_VAL(list, name) {
        if (Z_TYPE_P(name) != IS_STRING) return false;
    }
    ZEND_HASH_FOREACH_END();
    if (static_cast<int>(zend_hash_num_elements(list)) >= m.entries) return false;

    zval variables;
    if (zend_hash_num_elements(list) == 0) {
        ZVAL_EMPTY_ARRAY(&variables);
    } else {
        array_init_size(&variables, zend_hash_num_elements(list));
        int i = 0;
        ZEND_HASH_FOREACH_VAL(list, name) {
            i++;
            PCRE2_SIZE from = m.offsets[2 * i], to = m.offsets[2 * i + 1];
            zval text;
            if (from == PCRE2_UNSET || to <= from) {
                ZVAL_EMPTY_STRING(&text);
            } else if (to - from == 1) {
                ZVAL_CHAR(&text, static_cast<unsigned char>(ZSTR_VAL(uri)[from]));
            } else {
                ZVAL_STRINGL(&text, ZSTR_VAL(uri) + from, to - from);
            }
            zend_symtable_update(Z_ARRVAL(variables), Z_STR_P(name), &text);
        }
        ZEND_HASH_FOREACH_END();
    }
    zval result;
    array_init_size(&result, 3);
    zval z;
    ZVAL_LONG(&z, 1);
    zend_hash_next_index_insert_new(Z_ARRVAL(result), &z);
    ZVAL_COPY_DEREF(&z, handler);
    zend_hash_next_index_insert_new(Z_ARRVAL(result), &z);
    zend_hash_next_index_insert_new(Z_ARRVAL(result), &variables);
    out = qon::Value::adopt(&result);
    return true;
}

// The found result of a chunk that matched.
qon::Value take(const zval* chunk, zend_string* uri, const Match& m) {
    qon::Value plain;
    if (take_plain(chunk, uri, m, plain)) return plain;
    qon::Value route_map = chunk_part(chunk, qon::names::routeMap);
    qon::Value leaf;
    if (route_map.is_array()) {
        zval* found = zend_hash_index_find(route_map.arr(), static_cast<zend_ulong>(m.entries));
        if (found) {
            leaf = qon::Value(found);
        } else {
            qon::undefined_index(static_cast<zend_ulong>(m.entries));
        }
    } else {
        leaf = qon::fast::element(route_map.z(), zend_long{m.entries});
    }
    qon::Value handler = qon::fast::element(leaf.z(), zend_long{0});
    qon::Value names = qon::fast::element(leaf.z(), zend_long{1});
    qon::Value variables = qon::Value::array();
    zend_long i = 0;
    qon::each(names.z(), [&](const qon::Value&, const qon::Value& name) {
        qon::store(variables.arr(), name.z(), entry(m, uri, ++i));
        return true;
    });
    return qon::fast::found(handler.z(), variables);
}

// The dispatch tables of the route data this request dispatches more than
// once: for one method's list of chunks, each chunk's expression, screen and
// compiled pattern, so that a dispatch neither looks the expressions up by
// their text (PHP's cache of compiled patterns hashes and compares the whole
// expression) nor reads the chunks again.  When the prefixes of every chunk
// are screened and no prefix starts another (the same prefix in several
// chunks aside), one binary search over all of them finds the only
// chunks that can match.
//
// A table holds a reference to its list, so the list cannot change while
// the table lives: writing to an array that is shared separates it first,
// and the new array is another table's key.  Only lists made of plain
// values are taken (no references, whose targets change in place, and no
// objects, whose destruction the held reference would put off); the
// tables go at the end of each request.
struct Entry {
    zend_string* regex;  // the chunk's expression, held by the list
    const zval* chunk;
    std::shared_ptr<Screen> screen;
    // Set once PCRE compiled the expression in this table (held here).
    pcre_cache_entry* pce = nullptr;
    pcre2_code* re = nullptr;
    uint32_t groups = 0;
    bool jit = false;
};

struct Prefix {
    std::string_view text;    // in one of the entries' screens
    uint32_t first, last;     // its chunks: chunk_ids[first .. last)
};

struct Table {
    qon::Value list;  // the array that keys the table
    std::vector<Entry> entries;
    enum { not_yet, built, none } index = not_yet;
    std::string_view common;  // the start all prefixes share
    std::vector<Prefix> prefixes;  // sorted
    std::vector<uint32_t> chunk_ids;

    ~Table() {
        for (Entry& e : entries) {
            if (e.pce) php_pcre_pce_decref(e.pce);
        }
    }
};

// Whether a value holds plain data only, to the given depth.
bool plain_data(const zval* z, int depth) {
    switch (Z_TYPE_P(z)) {
        case IS_NULL: case IS_FALSE: case IS_TRUE: case IS_LONG: case IS_DOUBLE: case IS_STRING:
            return true;
        case IS_ARRAY: {
            if (GC_FLAGS(Z_ARRVAL_P(z)) & GC_IMMUTABLE) return true;
            if (depth == 0) return false;
            zval* element;
            ZEND_HASH_FOREACH_VAL(Z_ARRVAL_P(z), element) {
                if (!plain_data(element, depth - 1)) return false;
            }
            ZEND_HASH_FOREACH_END();
            return true;
        }
        default:
            return false;
    }
}

// The table for a list of chunks whose every chunk is an array with a
// string "regex", or nullptr.
std::shared_ptr<Table> make_table(zend_array* list) {
    zval z;
    ZVAL_ARR(&z, list);
    if (!plain_data(&z, 16)) return nullptr;
    auto t = std::make_shared<Table>();
    t->entries.reserve(zend_hash_num_elements(list));
    zval* chunk;
    ZEND_HASH_FOREACH_VAL(list, chunk) {
        if (Z_TYPE_P(chunk) != IS_ARRAY) return nullptr;
        zval* regex = zend_hash_find(Z_ARRVAL_P(chunk), qon::names::regex);
        if (!regex || Z_TYPE_P(regex) != IS_STRING) return nullptr;
        Entry e;
        e.regex = Z_STR_P(regex);
        e.chunk = chunk;
        e.screen = shared_screen_of(e.regex);
        t->entries.push_back(std::move(e));
    }
    ZEND_HASH_FOREACH_END();
    t->list = qon::Value::borrow_arr(list);
    return t;
}

// Builds the table's index once every chunk is screened.
void try_index(Table& t) {
    for (const Entry& e : t.entries) {
        if (!e.screen->usable) {
            t.index = Table::none;
            return;
        }
        if (!e.screen->compiled) return;
    }
    struct Item {
        std::string_view text;
        uint32_t chunk;
    };
    std::vector<Item> items;
    for (uint32_t i = 0; i < t.entries.size(); i++) {
        for (const std::string& p : t.entries[i].screen->prefixes) items.push_back({p, i});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.text < b.text; });
    t.index = Table::none;
    for (size_t i = 0; i < items.size(); i++) {
        if (i > 0 && items[i].text == items[i - 1].text) {
            if (t.chunk_ids.back() != items[i].chunk) t.chunk_ids.push_back(items[i].chunk);
            t.prefixes.back().last = static_cast<uint32_t>(t.chunk_ids.size());
            continue;
        }
        // Sorted, a prefix that starts another starts the one right after it.
        if (i > 0 && items[i].text.substr(0, items[i - 1].text.size()) == items[i - 1].text) {
            t.prefixes.clear();
            t.chunk_ids.clear();
            return;
        }
        t.chunk_ids.push_back(items[i].chunk);
        auto at = static_cast<uint32_t>(t.chunk_ids.size());
        t.prefixes.push_back({items[i].text, at - 1, at});
    }
    if (t.prefixes.empty()) return;
    std::string_view common = t.prefixes.front().text;
    for (const Prefix& p : t.prefixes) {
        size_t k = 0;
        while (k < common.size() && k < p.text.size() && common[k] == p.text[k]) k++;
        common = common.substr(0, k);
    }
    t.common = common;
    t.index = Table::built;
}

// Runs entry i of the table on the URI; compiles its expression the first
// time the table reaches it (a pattern that does not compile warns each
// time, as preg_match does).
bool run_entry(Entry& e, zend_string* uri, Match& m) {
    if (!e.pce) {
        pcre_cache_entry* pce = pcre_get_compiled_regex_cache(e.regex);
        qon::check();
        if (!pce) return false;
        e.screen->compiled = true;
        php_pcre_pce_incref(pce);
        e.pce = pce;
        e.re = php_pcre_pce_re(pce);
        e.groups = capture_count(e.re);
        e.jit = has_machine_code(e.re);
    }
    return match(e.re, e.groups, e.jit, uri, m);
}

// Dispatches through the table: the result, or nothing for no match.
bool dispatch_by_table(Table& t, zend_string* uri, qon::Value& out) {
    Match m;
    std::string_view u(ZSTR_VAL(uri), ZSTR_LEN(uri));
    if (t.index == Table::not_yet) try_index(t);
    if (t.index == Table::built) {
        if (u.size() < t.common.size() || u.compare(0, t.common.size(), t.common) != 0) return false;
        auto it = std::upper_bound(t.prefixes.begin(), t.prefixes.end(), u,
                                   [](std::string_view a, const Prefix& p) { return a < p.text; });
        if (it == t.prefixes.begin()) return false;
        --it;
        if (u.size() < it->text.size() || u.compare(0, it->text.size(), it->text) != 0) return false;
        for (uint32_t k = it->first; k < it->last; k++) {
            Entry& e = t.entries[t.chunk_ids[k]];
            if (run_entry(e, uri, m)) {
                out = take(e.chunk, uri, m);
                return true;
            }
        }
        return false;
    }
    for (Entry& e : t.entries) {
        if (e.screen->usable && e.screen->compiled && !e.screen->admits(u)) continue;
        if (run_entry(e, uri, m)) {
            out = take(e.chunk, uri, m);
            return true;
        }
    }
    return false;
}

// The tables of this request, by their list.  A list is given a table the
// second time it is dispatched, so a request that dispatches once builds
// none.
struct TableSlot {
    std::shared_ptr<Table> table;
    const zend_array* seen = nullptr;    // dispatched once, not held
    const zend_array* refused = nullptr;  // not plain data, not held
};
std::array<TableSlot, 16> tables;
bool tables_used = false;

// The dispatch holds the table it uses: a warning's handler may dispatch
// other lists meanwhile.
std::shared_ptr<Table> table_for(zend_array* list) {
    TableSlot& slot = tables[(reinterpret_cast<uintptr_t>(list) >> 6) % tables.size()];
    if (slot.table && slot.table->list.arr() == list) return slot.table;
    if (slot.refused == list) return nullptr;
    if (slot.seen != list) {
        slot.seen = list;
        tables_used = true;
        return nullptr;
    }
    slot.seen = nullptr;
    std::shared_ptr<Table> made = make_table(list);
    if (!made) {
        slot.refused = list;
        return nullptr;
    }
    slot.table = made;
    return made;
}

// Request end: the tables go, with the lists and compiled patterns they
// hold.
void forget_tables() {
    if (!tables_used) return;
    for (TableSlot& slot : tables) slot = TableSlot();
    tables_used = false;
}

}  // namespace

namespace qon::fast {

OwnMethod own_dispatch_variable_route;

Value dispatch_variable_route(const zval* route_data, zend_string* uri) {
    Match m;
    ZVAL_DEREF(route_data);
    if (Z_TYPE_P(route_data) == IS_ARRAY) {
        if (std::shared_ptr<Table> table = table_for(Z_ARRVAL_P(route_data))) {
            // The table holds the list; the result is built before user code
            // could run.
            Value out;
            return dispatch_by_table(*table, uri, out) ? out : result(0);
        }
        Value hold(route_data);  // the chunks stay alive while user code runs
        zval* chunk;
        ZEND_HASH_FOREACH_VAL(hold.arr(), chunk) {
            if (run(chunk_part(chunk, names::regex).z(), uri, m)) return take(chunk, uri, m);
        }
        ZEND_HASH_FOREACH_END();
        return result(0);
    }
    Value out = result(0);
    each(route_data, [&](const Value&, const Value& chunk) {
        if (!run(chunk_part(chunk.z(), names::regex).z(), uri, m)) return true;
        out = take(chunk.z(), uri, m);
        return false;
    });
    return out;
}

}  // namespace qon::fast

QON_SETTER(Qon_Mvc_Route_Dispatcher_GroupCount, setStaticRouteMap, staticRouteMap)
QON_SETTER(Qon_Mvc_Route_Dispatcher_GroupCount, setVariableRouteData, variableRouteData)

QON_METHOD(Qon_Mvc_Route_Dispatcher_GroupCount, __construct) {
    HashTable* data = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY_HT(data)
    ZEND_PARSE_PARAMETERS_END();
    if (data && zend_hash_num_elements(data) > 0) qon::fast::set_data(ZEND_THIS, data);
}

QON_METHOD(Qon_Mvc_Route_Dispatcher_GroupCount, dispatchVariableRoute) {
    zval* route_data;
    zval* uri;
    ZEND_PARSE_PARAMETERS_START(2, 2)
        Z_PARAM_ZVAL(route_data)
        Z_PARAM_ZVAL(uri)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value text(uri);
    if (!text.is_string()) {
        zend_string* s = zval_try_get_string(uri);
        if (!s) return;
        text = qon::Value::adopt_str(s);
        qon::check();
    }
    qon::fast::dispatch_variable_route(route_data, text.str()).ret(return_value);
}

namespace qon {

QON_CLASS(Mvc_Route_Dispatcher_GroupCount, extends(ce::Mvc_Route_Dispatcher_Regex)) {
    on_request_end(forget_request_strings);
    on_request_end(forget_tables);
    fast::own_dispatch_variable_route.init(ce::Mvc_Route_Dispatcher_GroupCount, "dispatchVariableRoute");
}

}  // namespace qon
