// Qon\Mvc\Route\Parser\Std: splits a fast-router pattern into its route
// variants.
//
// A pattern is literal text, placeholders "{name}" or "{name:regex}" (the
// regex may hold balanced braces, as in \d{4}) and optional segments in
// brackets that all close at the end.  The class's VARIABLE_REGEX describes
// a placeholder; the scanner below recognises exactly the texts it matches
// (in extended mode, at each position from left to right, as a global
// match does), in one pass and without the regex engine, so a pattern is
// split in linear time and never meets a backtracking limit.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "support/qon.h"
#include "support/persistent.h"
#include "mvc/route/fast.h"
#include "std_arginfo.h"

namespace {

// \s of a PCRE without locale tables: space, \t, \n, \v, \f, \r.
bool blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool name_start(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool name_char(char c) { return name_start(c) || (c >= '0' && c <= '9') || c == '-'; }
// The characters PHP's trim() drops by default.
bool trim_char(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\0' || c == '\x0B'; }

struct Placeholder {
    size_t length = 0;  // 0: no placeholder starts here
    std::string_view name;
    bool has_regex = false;
    std::string_view regex;  // trimmed
};

// The placeholder that starts at `at`, if any.  The regex part is the
// longest run of text without braces and of balanced "{...}" groups; the
// placeholder needs a "}" right after it.  That run is unique, so there is
// nothing to backtrack: the group closes at the first "}" that no "{" of
// the run opened, and an unclosed "{" ends the run and the placeholder.
Placeholder placeholder_at(std::string_view text, size_t at) {
    Placeholder p;
    size_t n = text.size();
    if (at >= n || text[at] != '{') return p;
    size_t i = at + 1;
    while (i < n && blank(text[i])) i++;
    if (i >= n || !name_start(text[i])) return p;
    size_t name_begin = i;
    while (i < n && name_char(text[i])) i++;
    p.name = text.substr(name_begin, i - name_begin);
    while (i < n && blank(text[i])) i++;
    if (i < n && text[i] == ':') {
        size_t j = i + 1;
        while (j < n && blank(text[j])) j++;
        size_t begin = j;
        size_t depth = 0;
        for (; j < n; j++) {
            if (text[j] == '{') {
                depth++;
            } else if (text[j] == '}') {
                if (depth == 0) break;
                depth--;
            }
        }
        if (j < n) {
            std::string_view regex = text.substr(begin, j - begin);
            while (!regex.empty() && trim_char(regex.front())) regex.remove_prefix(1);
            while (!regex.empty() && trim_char(regex.back())) regex.remove_suffix(1);
            p.has_regex = true;
            p.regex = regex;
            p.length = j + 1 - at;
            return p;
        }
        // Without a closing brace the optional ":" part cannot match, and
        // then the placeholder needs "}" where the ":" stands.
        return Placeholder();
    }
    if (i < n && text[i] == '}') {
        p.length = i + 1 - at;
        return p;
    }
    return Placeholder();
}

// Positions of `c` outside placeholders.
std::vector<size_t> outside(std::string_view text, char c, bool first_only = false) {
    std::vector<size_t> at;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '{') {
            Placeholder p = placeholder_at(text, i);
            if (p.length) {
                i += p.length;
                continue;
            }
        }
        if (text[i] == c) {
            at.push_back(i);
            if (first_only) break;
        }
        i++;
    }
    return at;
}

qon::Value literal(std::string_view text) { return qon::Value(text); }

// The route variant of a pattern without brackets: literal texts and
// [name, regex] pairs.  Without any placeholder it is the text itself.
qon::Value variant(std::string_view route) {
    qon::Value out = qon::Value::array();
    HashTable* parts = out.arr();
    size_t offset = 0;
    bool any = false;
    for (size_t i = 0; i < route.size();) {
        Placeholder p = route[i] == '{' ? placeholder_at(route, i) : Placeholder();
        if (!p.length) {
            i++;
            continue;
        }
        any = true;
        if (i > offset) qon::append(parts, literal(route.substr(offset, i - offset)));
        qon::Value pair = qon::Value::array(2);
        add_next_index_stringl(pair.z(), p.name.data(), p.name.size());
        if (p.has_regex) {
            add_next_index_stringl(pair.z(), p.regex.data(), p.regex.size());
        } else {
            add_next_index_stringl(pair.z(), "[^/]+", 5);
        }
        qon::append(parts, pair);
        i += p.length;
        offset = i;
    }
    if (!any) {
        qon::append(parts, literal(route));
        return out;
    }
    if (offset != route.size()) qon::append(parts, literal(route.substr(offset)));
    return out;
}

}  // namespace

namespace qon::fast {

OwnMethod own_parse;

namespace {

// Patterns parsed in this process, and the variants of their results, each
// with its built expression once the generator asked for it.  Bounded: past
// the limit new patterns are parsed every time.
KeptTable parsed(4096);
std::unordered_map<const zend_array*, zval> variant_regexes;

}  // namespace

zval* kept_regex_slot(const zval* route_data) {
    ZVAL_DEREF(route_data);
    if (Z_TYPE_P(route_data) != IS_ARRAY || variant_regexes.empty()) return nullptr;
    auto it = variant_regexes.find(Z_ARRVAL_P(route_data));
    return it == variant_regexes.end() ? nullptr : &it->second;
}

Value parse(const zval* route) {
    Value text(route);
    if (!text.is_string()) {
        zend_string* s = zval_try_get_string(const_cast<zval*>(route));
        if (!s) throw Thrown{};
        text = Value::adopt_str(s);
        check();
    }
    if (const zval* kept = parsed.find(text.str())) return Value(kept);
    std::string_view pattern = text.sv();
    std::string_view trimmed = pattern;
    while (!trimmed.empty() && trimmed.back() == ']') trimmed.remove_suffix(1);
    size_t optional = pattern.size() - trimmed.size();

    std::vector<size_t> splits = outside(trimmed, '[');
    if (splits.size() != optional) {
        if (!outside(trimmed, ']', true).empty()) fail("Optional segments can only occur at the end of a route");
        fail("Number of opening '[' and closing ']' does not match");
    }

    Value out = Value::array(static_cast<uint32_t>(splits.size() + 1));
    std::string prefix;
    size_t begin = 0;
    for (size_t n = 0; n <= splits.size(); n++) {
        size_t end = n < splits.size() ? splits[n] : trimmed.size();
        if (n != 0 && end == begin) fail("Empty optional part");
        prefix.append(trimmed.substr(begin, end - begin));
        qon::append(out.arr(), variant(prefix));
        begin = end + 1;
    }
    if (const zval* kept = parsed.keep(text.str(), out.z())) {
        on_release([] { variant_regexes.clear(); });
        zval* v;
        ZEND_HASH_FOREACH_VAL(Z_ARRVAL_P(kept), v) {
            zval undef;
            ZVAL_UNDEF(&undef);
            variant_regexes.emplace(Z_ARRVAL_P(v), undef);
        }
        ZEND_HASH_FOREACH_END();
        return Value(kept);
    }
    return out;
}

}  // namespace qon::fast

QON_METHOD(Qon_Mvc_Route_Parser_Std, parse) {
    zval* route;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(route)
    ZEND_PARSE_PARAMETERS_END();
    qon::fast::parse(route).ret(return_value);
}

QON_METHOD(Qon_Mvc_Route_Parser_Std, parsePlaceholders) {
    zval* route;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(route)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value text(route);
    if (!text.is_string()) {
        zend_string* s = zval_try_get_string(route);
        if (!s) return;
        text = qon::Value::adopt_str(s);
        qon::check();
    }
    variant(text.sv()).ret(return_value);
}

namespace qon {

QON_CLASS(Mvc_Route_Parser_Std, ce::Mvc_Route_Parser_ParserInterface) {
    fast::own_parse.init(ce::Mvc_Route_Parser_Std, "parse");
}

}  // namespace qon
