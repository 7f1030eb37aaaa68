// Qon\Mvc\View\Engine\Glenk\Parser: translates template text into PHP view
// source.  The text is cut into echo tags, statement tags and comments; each
// tag goes through PHP's tokenizer and becomes one line of PHP.
#include <algorithm>

#include "support/qon.h"

#include "parser_arginfo.h"

extern "C" {
#include "ext/standard/php_array.h"
#include "zend_language_parser.h"
}

namespace qon {

namespace {

DeclaredProp prop_functions, prop_filters, prop_env;
OwnMethod own_parse;

constexpr zend_long NORMAL = 0, SHORTIF = 1, INARRAY = 2;

// One token: a PHP token id with its text, or id 0 for a one-character
// token (its text the character).  `none` stands for the missing token
// before the first and after the last.
struct Tok {
    int id = -1;
    std::string_view text;
    bool is(char c) const { return id == 0 && text.size() == 1 && text[0] == c; }
    bool is_name(std::string_view word) const { return id == T_STRING && text == word; }
    bool single() const { return id == 0; }
};

// Reads a token as token_get_all gives it: [id, text, line] or a string.
Tok tok_of(const zval* z) {
    Tok t;
    ZVAL_DEREF(z);
    if (Z_TYPE_P(z) == IS_ARRAY) {
        zval* id = zend_hash_index_find(Z_ARRVAL_P(z), 0);
        zval* text = zend_hash_index_find(Z_ARRVAL_P(z), 1);
        if (id) ZVAL_DEREF(id);
        if (text) ZVAL_DEREF(text);
        t.id = id ? static_cast<int>(zval_get_long(id)) : -1;
        if (t.id <= 0) t.id = -1;
        if (text && Z_TYPE_P(text) == IS_STRING) t.text = {Z_STRVAL_P(text), Z_STRLEN_P(text)};
    } else if (Z_TYPE_P(z) == IS_STRING) {
        t.id = 0;
        t.text = {Z_STRVAL_P(z), Z_STRLEN_P(z)};
    }
    return t;
}

// A token list from PHP (any array), in order; the views point into `list`.
std::vector<Tok> toks_of(const zval* list) {
    std::vector<Tok> out;
    ZVAL_DEREF(list);
    if (Z_TYPE_P(list) != IS_ARRAY) return out;
    zval* z;
    ZEND_HASH_FOREACH_VAL(Z_ARRVAL_P(list), z) { out.push_back(tok_of(z)); }
    ZEND_HASH_FOREACH_END();
    return out;
}

// The sanitisers that a filter reaches through the "filter" service; every
// other filter name is called as a function.
bool is_sanitizer(std::string_view name) {
    static const std::string_view names[] = {"camelize", "uncamelize", "human", "lower", "upper", "alnum",
                                             "alpha", "email", "float", "int", "string", "strip_repeats",
                                             "e", "escape", "strip_special", "unescape", "unstrip_special"};
    for (auto n : names)
        if (n == name) return true;
    return false;
}

void append_text(std::string& out, const zval* z) {
    if (Z_TYPE_P(z) == IS_STRING) {
        out.append(Z_STRVAL_P(z), Z_STRLEN_P(z));
        return;
    }
    zend_string* s = zval_try_get_string(const_cast<zval*>(z));
    if (!s) throw Thrown{};
    out.append(ZSTR_VAL(s), ZSTR_LEN(s));
    zend_string_release(s);
}

// The environment stack, the `env` property: its top is its last element.
struct Env {
    zend_object* self;

    bool top_is(zend_long v) const {
        zval* env = prop_env.slot(self);
        if (!env || Z_TYPE_P(env) != IS_ARRAY) return false;
        zval* last = nullptr;
        ZEND_HASH_REVERSE_FOREACH_VAL(Z_ARRVAL_P(env), last) { break; }
        ZEND_HASH_FOREACH_END();
        if (!last) return false;
        ZVAL_DEREF(last);
        Value want(v);
        return loose_equals(last, want.z());
    }
    void push(zend_long v) const {
        HashTable* ht = prop_env.array_for_write(self);
        zval z;
        ZVAL_LONG(&z, v);
        zend_hash_next_index_insert(ht, &z);
    }
    // As array_pop: the last element goes, and the next index is reused.
    void pop() const {
        HashTable* ht = prop_env.array_for_write(self);
        zend_ulong idx = 0;
        zend_string* key = nullptr;
        bool found = false;
        ZEND_HASH_REVERSE_FOREACH_KEY(ht, idx, key) {
            found = true;
            break;
        }
        ZEND_HASH_FOREACH_END();
        if (!found) return;
        if (key) {
            zend_hash_del(ht, key);
        } else {
            zend_hash_index_del(ht, idx);
            if (static_cast<zend_long>(idx) == ht->nNextFreeElement - 1) ht->nNextFreeElement--;
        }
    }
};

// The PHP text of a template function's name: its entry in `functions`.
bool function_text(zend_object* self, std::string_view word, std::string& out) {
    zval* functions = prop_functions.slot(self);
    if (!functions || Z_TYPE_P(functions) != IS_ARRAY) return false;
    zval* entry = find(Z_ARRVAL_P(functions), word);
    if (!entry) return false;
    append_text(out, entry);
    return true;
}

// The translation of one token, appended to `out`.
void token_into(zend_object* self, const Tok& t, const Tok& prev, const Tok& next, std::string& out) {
    if (t.single()) {
        char c = t.text[0];
        switch (c) {
            case '-': case '+': case '*': case '/': case '%': case '=': case '>': case '<':
                out += ' ';
                out += c;
                out += ' ';
                return;
            case '~': out += " . "; return;
            case ',': out += ", "; return;
            case '.': out += "->"; return;
            case ':':
                if (Env{self}.top_is(SHORTIF)) {
                    Env{self}.pop();
                    out += " : ";
                } else {
                    out += " => ";
                }
                return;
            case '?':
                Env{self}.push(SHORTIF);
                out += " ? ";
                return;
            case '[':
                Env{self}.push(INARRAY);
                out += '[';
                return;
            case ']':
                if (Env{self}.top_is(INARRAY)) Env{self}.pop();
                out += ']';
                return;
            default: out += t.text; return;
        }
    }
    switch (t.id) {
        case T_AS: case T_NEW: case T_INSTANCEOF: case T_IS_EQUAL: case T_IS_NOT_EQUAL: case T_IS_IDENTICAL:
        case T_IS_NOT_IDENTICAL: case T_IS_SMALLER_OR_EQUAL: case T_IS_GREATER_OR_EQUAL:
            out += ' ';
            out += t.text;
            out += ' ';
            return;
        case T_LOGICAL_OR: out += " || "; return;
        case T_LOGICAL_AND: out += " && "; return;
        case T_STRING: break;
        default: out += t.text; return;
    }
    std::string_view word = t.text;
    bool member = prev.is('.') || prev.id == T_PAAMAYIM_NEKUDOTAYIM;
    if (next.is('(') && !member) {
        if (!function_text(self, word, out)) out += word;
        return;
    }
    if (word == "in") {
        out += " as ";
        return;
    }
    if (word == "is") {
        // "is not" and "is !" mean "differs from"; the caller drops the not.
        out += (next.is('!') || next.is_name("not")) ? " != " : " == ";
        return;
    }
    if (word == "not") {
        out += '!';
        return;
    }
    if (word == "false" || word == "true" || word == "null" || prev.is('.') || next.is('(')) {
        out += word;
        return;
    }
    if (!word.empty() && word[0] >= 'A' && word[0] <= 'Z' && !next.is('|')) {
        out += word;
        return;
    }
    out += '$';
    out += word;
}

// Whether a token stands for a value that member access, calls, indexes
// and filters may follow.
bool starts_operand(const Tok& t) {
    switch (t.id) {
        case T_STRING: return !(t.text == "in" || t.text == "is" || t.text == "not");
        case T_VARIABLE: case T_LNUMBER: case T_DNUMBER: case T_CONSTANT_ENCAPSED_STRING: case T_NAME_QUALIFIED:
        case T_NAME_FULLY_QUALIFIED: case T_NAME_RELATIVE: case T_STATIC: case T_CLASS_C: case T_LINE: case T_FILE:
        case T_DIR:
            return true;
        default: return false;
    }
}

bool continues_operand(const Tok& t) {
    return t.is('.') || t.id == T_PAAMAYIM_NEKUDOTAYIM || t.id == T_OBJECT_OPERATOR ||
           t.id == T_NULLSAFE_OBJECT_OPERATOR;
}

// Translates a token list.  A filter "|name" applies to the whole operand
// before the bar (a value with its member, call and index chain, or a
// bracketed group), and filters chain left to right; a filter's own
// arguments follow the value.
//
// A filter wraps the text of its operand, which already stands in `out`:
// the call's opening is not inserted there at once (copying the operand on
// every "|" would make a chain of filters cost the square of its length)
// but noted with its position, and every opening is put in place once, at
// the end.  Positions are those of the text without the openings; of two
// openings at one position the later one is the outer one.
void do_parse_into(zend_object* self, const std::vector<Tok>& toks, std::string& out) {
    constexpr size_t npos = std::string::npos;
    struct Frame {
        size_t start;
    };
    struct Opening {
        size_t at;
        std::string text;
    };
    std::vector<Opening> openings;
    size_t base = out.size();
    std::vector<Frame> frames;
    size_t op_start = npos;
    bool after_operand = false, member_pending = false;
    Tok none, prev;
    prev.id = 0;  // the empty string before the first token
    size_t n = toks.size();
    for (size_t k = 0; k < n; k++) {
        const Tok& t = toks[k];
        const Tok& next = k + 1 < n ? toks[k + 1] : none;
        if (t.is('|') && k + 1 < n && toks[k + 1].id == T_STRING) {
            const Tok& fname = toks[k + 1];
            std::string name;
            zval* filters = prop_filters.slot(self);
            zval* mapped = filters && Z_TYPE_P(filters) == IS_ARRAY ? find(Z_ARRVAL_P(filters), fname.text) : nullptr;
            if (mapped) append_text(name, mapped);
            else name.assign(fname.text);
            size_t start = op_start == npos ? out.size() : op_start;
            if (is_sanitizer(name)) {
                openings.push_back({start, "$this->filter->sanitize("});
                out += ", '";
                out += name;
                out += '\'';
            } else {
                openings.push_back({start, name + '('});
            }
            if (k + 2 < n && toks[k + 2].is('(')) {
                out += ", ";
                frames.push_back({start});
                op_start = npos;
                after_operand = member_pending = false;
                prev = toks[k + 2];
                k += 2;
            } else {
                out += ')';
                op_start = start;
                after_operand = true;
                member_pending = false;
                prev = fname;
                k += 1;
            }
            continue;
        }
        if (t.is('|') && k + 1 == n) {
            throw_exception(Value("Filter name expected after '|'"), 0, spl_ce_OutOfBoundsException);
        }
        size_t before = out.size();
        token_into(self, t, prev, next, out);
        if (t.is('(') || t.is('[')) {
            frames.push_back({after_operand ? op_start : before});
            op_start = npos;
            after_operand = member_pending = false;
        } else if (t.is(')') || t.is(']')) {
            if (frames.empty()) {
                op_start = npos;
            } else {
                op_start = frames.back().start;
                frames.pop_back();
            }
            after_operand = true;
            member_pending = false;
        } else if (continues_operand(t) && after_operand) {
            after_operand = false;
            member_pending = true;
        } else if (starts_operand(t) || (member_pending && t.id > 0)) {
            if (!member_pending) op_start = before;
            after_operand = true;
            member_pending = false;
        } else {
            op_start = npos;
            after_operand = member_pending = false;
        }
        prev = t;
        // "is not" / "is !": the negation was taken into the operator.
        if (t.is_name("is") && (next.is('!') || next.is_name("not"))) {
            k++;
            prev = next;
        }
    }
    if (openings.empty()) return;
    // Later openings first where positions are equal: sorted by position,
    // the order of notes reversed within one position.
    std::vector<size_t> order(openings.size());
    for (size_t i = 0; i < order.size(); i++) order[i] = order.size() - 1 - i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return openings[a].at < openings[b].at; });
    size_t extra = 0;
    for (const Opening& o : openings) extra += o.text.size();
    std::string text;
    text.reserve(out.size() + extra);
    text.append(out, 0, base);
    size_t from = base;
    for (size_t i : order) {
        text.append(out, from, openings[i].at - from);
        text += openings[i].text;
        from = openings[i].at;
    }
    text.append(out, from, npos);
    out.swap(text);
}

// Cuts PHP's code for one tag into tokens, whitespace dropped.
Value tokenize(std::string_view code, std::vector<Tok>& out) {
    Value list = call_function("token_get_all", Value(code));
    if (!list.is_array()) return list;
    bool first = true;
    zval* z;
    ZEND_HASH_FOREACH_VAL(list.arr(), z) {
        if (first) {  // the open tag
            first = false;
            continue;
        }
        Tok t = tok_of(z);
        if (t.id == T_WHITESPACE) continue;
        out.push_back(t);
    }
    ZEND_HASH_FOREACH_END();
    return list;
}

std::string wrap(std::string_view head, std::string_view body, std::string_view tail) {
    std::string s;
    s.reserve(head.size() + body.size() + tail.size());
    s.append(head).append(body).append(tail);
    return s;
}

}  // namespace

std::string glenk_parse(zend_object* self, std::string_view expression) {
    std::string code;
    size_t inner = expression.size() > 4 ? expression.size() - 4 : 0;
    code = (expression.size() >= 2 && expression.substr(0, 2) == "{{") ? "<?php echo " : "<?php ";
    if (inner) code.append(expression.substr(2, inner));
    std::vector<Tok> toks;
    Value hold = tokenize(code, toks);
    if (toks.empty() || toks[0].id <= 0) fail("Unexpected first tag");
    const Tok first = toks[0];
    std::vector<Tok> rest(toks.begin() + 1, toks.end());
    std::string body;
    switch (first.id) {
        case T_ENDIF: case T_ENDFOR: case T_ENDWHILE: case T_ENDSWITCH: case T_ENDFOREACH:
            return wrap("<?php ", first.text, " ?>");
        case T_BREAK:
            // The level of "break N" is kept.
            do_parse_into(self, rest, body);
            return wrap("<?php ", first.text, body.empty() ? std::string("; ?>") : " " + body + "; ?>");
        case T_ELSE: case T_DEFAULT: return wrap("<?php ", first.text, ": ?>");
        case T_SWITCH: case T_CASE: case T_IF: case T_ELSEIF: case T_DO: case T_FOR: case T_WHILE: case T_FOREACH:
            do_parse_into(self, rest, body);
            return wrap(wrap("<?php ", first.text, "("), body, "): ?>");
        case T_ECHO: do_parse_into(self, rest, body); return wrap("<?php echo ", body, " ?>");
        case T_VAR: do_parse_into(self, rest, body); return wrap("<?php ", body, "; ?>");
        case T_STRING:
            if (first.text != "set") return std::string();
            do_parse_into(self, rest, body);
            return wrap("<?php ", body, "; ?>");
        case T_USE: do_parse_into(self, rest, body); return wrap("<?php use ", body, "; ?>");
        default: return std::string();
    }
}

namespace {

// parse(tag) on the parser, by name unless its class keeps the own method.
void parse_into(zval* self, std::string_view tag, std::string& out) {
    if (own_parse.kept_by(self)) {
        out += glenk_parse(Z_OBJ_P(self), tag);
        return;
    }
    Value r = call(self, "parse", Value(tag));
    append_text(out, r.z());
}

[[noreturn]] void unclosed(const char* format, std::string_view text, size_t pos) {
    std::string_view eol(PHP_EOL);
    zend_long line = 1;
    for (size_t i = 0; i + eol.size() <= pos;) {
        size_t f = text.find(eol, i);
        if (f == std::string_view::npos || f + eol.size() > pos) break;
        line++;
        i = f + eol.size();
    }
    fail_formatted(format, Value(line));
}

}  // namespace

std::string glenk_text(zval* self, std::string_view text) {
    std::string parsed;
    parsed.reserve(text.size() + text.size() / 2);
    size_t start = 0;
    size_t pos = text.find('{');
    while (pos != std::string_view::npos) {
        char kind = pos + 1 < text.size() ? text[pos + 1] : '\0';
        size_t end;
        if (kind == '{' || kind == '%' || kind == '#') {
            parsed.append(text.substr(start, pos - start));
            const char* close = kind == '{' ? "}}" : kind == '%' ? "%}" : "#}";
            size_t found = text.find(close, pos + 2);
            if (found == std::string_view::npos) {
                unclosed(kind == '{'   ? "Unclosed echo on the line %d"
                         : kind == '%' ? "Unclosed tag on the line %d"
                                       : "Unclosed comment block on the line %d",
                         text, pos);
            }
            end = found + 2;
            if (kind != '#') parse_into(self, text.substr(pos, end - pos), parsed);
        } else {
            parsed.append(text.substr(start, pos + 1 - start));
            end = pos + 1;
        }
        start = end;
        pos = text.find('{', start);
    }
    parsed.append(text.substr(start));
    return parsed;
}

}  // namespace qon

QON_METHOD(Qon_Mvc_View_Engine_Glenk_Parser, __construct) {
    ZEND_PARSE_PARAMETERS_NONE();
    zend_object* self = Z_OBJ_P(ZEND_THIS);
    // Every public method of the HTML helpers is a template function, under
    // its own name and under its snake_case name.
    qon::Value tag_functions = qon::Value::array();
    zend_class_entry* tag = qon::ce::Tag;
    if (tag) {
        void* ptr;
        ZEND_HASH_FOREACH_PTR(&tag->function_table, ptr) {
            auto* fn = static_cast<zend_function*>(ptr);
            if (!(fn->common.fn_flags & ZEND_ACC_PUBLIC)) continue;
            std::string_view name = qon::sv(fn->common.function_name);
            if (name == "__construct") continue;
            qon::Value callee(std::string_view("$this->tag->" + std::string(name)));
            qon::store(tag_functions.arr_for_write(), name, callee);
            qon::store(tag_functions.arr_for_write(), qon::uncamelize(name), callee);
        }
        ZEND_HASH_FOREACH_END();
    }
    qon::Value current(qon::prop_functions.slot(self));
    if (!current.is_array()) {
        zend_error(E_WARNING, "First argument is not an array");
        qon::check();
        qon::prop_functions.set(self, qon::Value().z());
    } else {
        qon::Value merged = qon::Value::array(zend_hash_num_elements(current.arr()) + 96);
        php_array_merge(merged.arr(), current.arr());
        php_array_merge(merged.arr(), tag_functions.arr());
        qon::prop_functions.set(self, merged.z());
    }
    qon::Env{self}.push(qon::NORMAL);
}

QON_METHOD(Qon_Mvc_View_Engine_Glenk_Parser, text) {
    zend_string* text;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(text)
    ZEND_PARSE_PARAMETERS_END();
    std::string out = qon::glenk_text(ZEND_THIS, qon::sv(text));
    RETURN_STRINGL(out.data(), out.size());
}

QON_METHOD(Qon_Mvc_View_Engine_Glenk_Parser, parse) {
    zend_string* expression;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(expression)
    ZEND_PARSE_PARAMETERS_END();
    std::string out = qon::glenk_parse(Z_OBJ_P(ZEND_THIS), qon::sv(expression));
    RETURN_STRINGL(out.data(), out.size());
}

namespace {

// The body of a statement builder: head, the translated token list, tail.
void build(zend_execute_data* execute_data, zval* return_value, const char* head, const char* tail,
           bool with_control) {
    zval *control = nullptr, *expression;
    if (with_control) {
        ZEND_PARSE_PARAMETERS_START(2, 2)
            Z_PARAM_ZVAL(control)
            Z_PARAM_ZVAL(expression)
        ZEND_PARSE_PARAMETERS_END();
    } else {
        ZEND_PARSE_PARAMETERS_START(1, 1)
            Z_PARAM_ZVAL(expression)
        ZEND_PARSE_PARAMETERS_END();
    }
    qon::Value hold(expression);
    std::vector<qon::Tok> toks = qon::toks_of(hold.z());
    std::string out = head;
    if (control) {
        qon::append_text(out, control);
        out += '(';
    }
    qon::do_parse_into(Z_OBJ_P(ZEND_THIS), toks, out);
    out += tail;
    RETURN_STRINGL(out.data(), out.size());
}

}  // namespace

QON_METHOD(Qon_Mvc_View_Engine_Glenk_Parser, parseControl) { build(execute_data, return_value, "<?php ", "): ?>", true); }
QON_METHOD(Qon_Mvc_View_Engine_Glenk_Parser, parseEcho) { build(execute_data, return_value, "<?php echo ", " ?>", false); }
QON_METHOD(Qon_Mvc_View_Engine_Glenk_Parser, parseSet) { build(execute_data, return_value, "<?php ", "; ?>", false); }
QON_METHOD(Qon_Mvc_View_Engine_Glenk_Parser, parseUse) { build(execute_data, return_value, "<?php use ", "; ?>", false); }
QON_METHOD(Qon_Mvc_View_Engine_Glenk_Parser, doParse) { build(execute_data, return_value, "", "", false); }

QON_METHOD(Qon_Mvc_View_Engine_Glenk_Parser, token) {
    zval *token, *prev = nullptr, *next = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 3)
        Z_PARAM_ZVAL(token)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(prev)
        Z_PARAM_ZVAL(next)
    ZEND_PARSE_PARAMETERS_END();
    qon::Value ht(token), hp(prev), hn(next);
    qon::Tok t = qon::tok_of(ht.z()), p = qon::tok_of(hp.z()), n = qon::tok_of(hn.z());
    if (t.id < 0 || (t.id == 0 && t.text.empty())) {
        // Neither a token array nor a character: its text as it stands.
        std::string out;
        if (!ht.is_array()) qon::append_text(out, ht.z());
        RETURN_STRINGL(out.data(), out.size());
    }
    std::string out;
    qon::token_into(Z_OBJ_P(ZEND_THIS), t, p, n, out);
    RETURN_STRINGL(out.data(), out.size());
}

namespace qon {

namespace {

// The default tables, put in place before any constructor runs wherever the
// property (of the parser or of a subclass) still holds null.
zend_object* create_parser(zend_class_entry* ce) {
    zend_object* obj = zend_objects_new(ce);
    object_properties_init(obj, ce);
    zval* env = OBJ_PROP(obj, prop_env.offset);
    if (Z_TYPE_P(env) == IS_NULL) array_init(env);
    zval* filters = OBJ_PROP(obj, prop_filters.offset);
    if (Z_TYPE_P(filters) == IS_NULL) {
        array_init(filters);
        add_assoc_stringl(filters, "capitalize", "ucfirst", 7);
    }
    zval* functions = OBJ_PROP(obj, prop_functions.offset);
    if (Z_TYPE_P(functions) == IS_NULL) {
        array_init(functions);
        add_assoc_string(functions, "content", "$this->getContent");
        add_assoc_string(functions, "partial", "$this->partial");
        add_assoc_string(functions, "load", "$this->load");
        add_assoc_string(functions, "dump", "$this->dump->vars");
        add_assoc_string(functions, "version", "Qon\\Version::get");
    }
    return obj;
}

}  // namespace

QON_CLASS(Mvc_View_Engine_Glenk_Parser) {
    prop_functions.init(ce::Mvc_View_Engine_Glenk_Parser, names::functions);
    prop_filters.init(ce::Mvc_View_Engine_Glenk_Parser, names::filters);
    prop_env.init(ce::Mvc_View_Engine_Glenk_Parser, names::env);
    own_parse.init(ce::Mvc_View_Engine_Glenk_Parser, "parse");
    ce::Mvc_View_Engine_Glenk_Parser->create_object = create_parser;
}

}  // namespace qon
