// Qon\Filter\Js: the script minifier behind the "jsmin" sanitiser.
//
// sanitize() resets the working properties and hands over to min() by name.
// For Qon\Filter\Js itself, and for subclasses that leave the character
// steps (get, peek, next, isAlphaNum, action) alone, min() runs the one-pass
// minifier qon::minify::js (minify_js.cpp) over `input`. When a subclass
// replaces one of those steps, min() runs the same two-character loop over
// the properties instead, calling every step by name, so the replacement
// takes part in the whole pass.
#include "support/qon.h"
#include "js_arginfo.h"
#include "minify.h"

namespace {

constexpr int kEnd = -1;  // null: no character, the end of the input

// A character property (a one-byte string or null) as a byte, or kEnd.
int char_of(const zval* z) {
    // A property can hold a PHP reference, so the value behind it is the one to test.
    ZVAL_DEREF(z);
    // An empty string counts as the end too, so a property reset to "" reads the same as null.
    if (Z_TYPE_P(z) != IS_STRING || Z_STRLEN_P(z) == 0) return kEnd;
    // Without the unsigned cast a byte of 0xFF could become -1 where char is signed, and be taken
    // for kEnd. With it a character is always 0 to 255.
    return static_cast<unsigned char>(Z_STRVAL_P(z)[0]);
}
int char_of(const qon::Value& v) { return char_of(v.z()); }

// The character code a comparison uses: null counts as 0.
int code_of(int c) { return c == kEnd ? 0 : c; }

// The inverse of char_of(): kEnd becomes null, and any other code a string of exactly one byte, a
// zero byte included.
qon::Value char_value(int c) {
    if (c == kEnd) return qon::Value();
    const char ch = static_cast<char>(c);
    return qon::Value(std::string_view(&ch, 1));
}

int prop_char(zend_object* o, zend_string* name) { return char_of(qon::prop(o, name)); }
void set_prop_char(zend_object* o, zend_string* name, int c) { qon::set_prop(o, name, char_value(c)); }

// Appends one character to `output` in place.
void append(zend_object* o, int c) {
    if (c == kEnd) return;
    const char ch = static_cast<char>(c);
    zval* slot = qon::prop_slot(o, qon::names::output);
    if (!slot || Z_TYPE_P(slot) != IS_STRING) {
        // Not a string (unset, or a typed reference an application bound to
        // it): concatenate and assign as `.=` would; the checked assignment
        // may coerce the result or throw, so the slot is not written here.
        qon::Value old = slot ? qon::Value(slot) : qon::Value();
        std::string text(old.to_string().sv());
        text += ch;
        qon::set_prop(o, qon::names::output, qon::Value(std::string_view(text)));
        return;
    }
    zend_string* cur = Z_STR_P(slot);
    const size_t len = ZSTR_LEN(cur);
    zend_string* grown;
    // Growing in place is allowed only when this property is the sole owner. A string that is
    // shared, for example with a result returned by getOutput(), must not change under its other
    // holders.
    if (!ZSTR_IS_INTERNED(cur) && GC_REFCOUNT(cur) == 1) {
        grown = zend_string_extend(cur, len + 1, 0);
    } else {
        // A shared or interned string is copied with room for one more byte, and the property's
        // own reference to the old string is then given up.
        grown = zend_string_alloc(len + 1, 0);
        memcpy(ZSTR_VAL(grown), ZSTR_VAL(cur), len);
        zend_string_release(cur);
    }
    ZSTR_VAL(grown)[len] = ch;
    ZSTR_VAL(grown)[len + 1] = '\0';
    // The bytes changed, so a hash cached for the old text would make later table lookups miss.
    zend_string_forget_hash_val(grown);
    // Extending may have moved the string, so the slot has to take the new pointer even when the
    // property was the sole owner.
    ZVAL_STR(slot, grown);
}

zend_long prop_long(zend_object* o, zend_string* name) {
    qon::Value v = qon::prop(o, name);
    return zval_get_long(v.z());
}

// Characters after which a "/" opens a regular-expression literal.
bool precedes_regex(int c) {
    switch (c) {
    case '(': case ',': case '=': case ':': case '[': case '!': case '&':
    case '|': case '?': case '{': case '}': case ';': case '\n':
        return true;
    default:
        return false;
    }
}

// The ASCII characters of an identifier. isAlphaNum() builds on this and also accepts a backslash
// and bytes above 126.
bool is_word_byte(int c) {
    return c == '_' || c == '$' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (c >= '0' && c <= '9');
}

// Calls through the object, so a subclass's replacement is reached. A result that is not a string,
// or is empty, comes back as kEnd.
int call_char(zval* self, std::string_view method) { return char_of(qon::call(self, method)); }

bool alpha_num(zval* self, int c) {
    qon::Value r = qon::call(self, "isAlphaNum", char_value(c));
    return zend_is_true(r.z());
}

// The character steps, which the one-pass minifier stands for.
qon::OwnMethod own_get, own_peek, own_next, own_is_alpha_num, own_action;

// True when the object's class replaces one of the character steps.
bool steps_replaced(zval* self) {
    // Only these five steps are compared. Replacing sanitize(), getOutput() or min() does not by
    // itself select the slow loop.
    return !qon::keeps_all(self, {&own_get, &own_peek, &own_next, &own_is_alpha_num, &own_action});
}

// The two-character loop over the properties, every step called by name.
void min_by_steps(zval* self) {
    zend_object* o = Z_OBJ_P(self);
    // Peeking leaves the byte in lookAhead, so the first of the three get() calls returns that
    // same byte and the other two read on from the input.
    if (call_char(self, "peek") == 0xEF) {
        for (int i = 0; i < 3; ++i) qon::call(self, "get");
    }
    // The loop starts as if a line feed came first, and command 3 loads b without writing
    // anything. Leading spaces are then dropped one by one, and input "var" is written as a line
    // feed followed by "var".
    set_prop_char(o, qon::names::a, '\n');
    qon::call(self, "action", qon::Value(zend_long(3)));
    // A space dropped after "+" or "-" must come back when the same sign
    // follows ("a + ++b" must not become "a+++b").
    bool sign_gap = false;
    // Each round looks at the pair a, b and picks a command for action(): 1 writes a and moves on,
    // 2 drops a, 3 drops b. For "x = 1" the pair x, space gives 1; space, = gives 2; =, space
    // gives 3; and =, 1 gives 1, so the output is "x=1". The loop ends once the end marker has
    // moved from b into a.
    for (;;) {
        const int a = prop_char(o, qon::names::a);
        if (a == kEnd) break;
        const int b = prop_char(o, qon::names::b);
        int cmd;
        if (a == ' ') {
            cmd = alpha_num(self, b) ? 1 : 2;
        } else if (a == '\n') {
            // A line feed may be standing in for a semicolon, so it is kept before characters that
            // can begin a statement. A space after it is only indentation: command 3 drops the
            // space and leaves the line feed to be judged against the next character.
            switch (b) {
            case '{': case '[': case '(': case '+': case '-': case '!': case '~': cmd = 1; break;
            case ' ': cmd = 3; break;
            default: cmd = alpha_num(self, b) ? 1 : 2;
            }
        } else if (b == ' ') {
            cmd = alpha_num(self, a) ? 1 : 3;
        } else if (b == '\n') {
            // The same care on the other side: after a closing bracket, a sign or a quote the line
            // feed may end a statement, so a is written and the line feed moves into a.
            switch (a) {
            case '}': case ']': case ')': case '+': case '-': case '"': case '\'': cmd = 1; break;
            default: cmd = alpha_num(self, a) ? 1 : 3;
            }
        } else {
            cmd = 1;
        }
        if (cmd == 3 && (a == '+' || a == '-')) sign_gap = true;
        // For "a + ++b" the space after the first sign was dropped, so a and b are now both "+".
        // The sign and a space are written here, and command 2 replaces 1 because a is already in
        // the output. The result is "a+ ++b".
        if (cmd == 1 && sign_gap && b == a) {
            append(o, a);
            append(o, ' ');
            cmd = 2;
        }
        qon::call(self, "action", qon::Value(zend_long(cmd)));
        // Further command 3 rounds keep the flag, so a run of several spaces after the sign still
        // counts as one gap.
        if (cmd != 3) sign_gap = false;
    }
}

}  // namespace

// Returns the property as it stands: "" before the first sanitize(), and the text written so far
// after a failed one.
QON_METHOD(Qon_Filter_Js, getOutput) {
    ZEND_PARSE_PARAMETERS_NONE();
    { qon::prop(ZEND_THIS, qon::names::output).ret(return_value); return; }
}

QON_METHOD(Qon_Filter_Js, sanitize) {
    zend_string* js;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(js)
    ZEND_PARSE_PARAMETERS_END();
    zend_object* o = Z_OBJ_P(ZEND_THIS);
    qon::Value empty{std::string_view()};
    qon::set_prop(o, qon::names::a, empty);
    qon::set_prop(o, qon::names::b, empty);
    // Carriage-return-line-feed pairs become one line feed.
    qon::Value input;
    // The copy is made only when a carriage return is present; other input is passed on without
    // the loop.
    if (memchr(ZSTR_VAL(js), '\r', ZSTR_LEN(js))) {
        std::string s;
        s.reserve(ZSTR_LEN(js));
        for (size_t i = 0; i < ZSTR_LEN(js); ++i) {
            const char c = ZSTR_VAL(js)[i];
            // Only the carriage return of a pair is skipped. A lone one stays in the input, and
            // get() later reads it as a line feed.
            if (c == '\r' && i + 1 < ZSTR_LEN(js) && ZSTR_VAL(js)[i + 1] == '\n') continue;
            s += c;
        }
        input = qon::Value(std::string_view(s));
    } else {
        input = qon::Value(js);
    }
    // Measured after the pairs are folded, since get() compares its index with this length.
    // "a\r\nb" gives 3, not 4.
    const zend_long length = static_cast<zend_long>(Z_STRLEN_P(input.z()));
    qon::set_prop(o, qon::names::input, input);
    qon::set_prop(o, qon::names::inputLength, qon::Value(length));
    qon::set_prop(o, qon::names::inputIndex, qon::Value(zend_long(0)));
    // A character left here by an earlier run that failed would be read ahead of the new input.
    qon::set_prop(o, qon::names::lookAhead, qon::Value());
    qon::set_prop(o, qon::names::output, empty);
    { qon::call(ZEND_THIS, "min").ret(return_value); return; }
}

// The commands are nested: 1 writes a and then does the work of 2, which moves b into a and then
// does the work of 3, which fetches a new b. String literals are copied while b moves into a,
// regular expressions while b is fetched.
QON_METHOD(Qon_Filter_Js, action) {
    zend_long command;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_LONG(command)
    ZEND_PARSE_PARAMETERS_END();
    zval* self = ZEND_THIS;
    zend_object* o = Z_OBJ_P(self);
    switch (command) {
    case 1:
        append(o, prop_char(o, qon::names::a));
        [[fallthrough]];
    case 2: {
        const int b = prop_char(o, qon::names::b);
        int a = b;
        set_prop_char(o, qon::names::a, a);
        // Characters of a string are fetched with get() and not next(), which would strip a "//"
        // inside the quotes. The closing quote is left in a unwritten, and a later command 1
        // writes it.
        if (a == '\'' || a == '"') {
            for (;;) {
                append(o, a);
                a = call_char(self, "get");
                set_prop_char(o, qon::names::a, a);
                if (a == b) break;
                // get() turns other control characters into spaces, so this catches a line feed or
                // the end, which counts as 0. At the end of the input the loop has no other way
                // out, so it relies on fail() not returning.
                if (code_of(a) <= '\n') qon::fail("Unterminated string literal.");
                // The character after a backslash is fetched here and written at the top of the
                // loop without being tested. So the quote in 'it\'s' does not close the string,
                // and an escaped line feed is accepted.
                if (a == '\\') {
                    append(o, a);
                    a = call_char(self, "get");
                    set_prop_char(o, qon::names::a, a);
                }
            }
        }
    }
        [[fallthrough]];
    case 3: {
        int b = call_char(self, "next");
        set_prop_char(o, qon::names::b, b);
        // Read again from the property, because command 3 enters here directly and the steps
        // called by name may have changed it.
        int a = prop_char(o, qon::names::a);
        // next() has already removed comments, so this slash is a division or the start of a
        // literal, and the character before it decides. After "=" in "x=/a b/" the text is copied
        // with its space; after "x" it is treated as an operator.
        if (b == '/' && precedes_regex(a)) {
            append(o, a);
            append(o, b);
            for (;;) {
                a = call_char(self, "get");
                set_prop_char(o, qon::names::a, a);
                // Inside a set a slash does not end the literal, as in /[/]/, so the set is copied
                // up to its "]" by a loop of its own. That bracket is written by the append at the
                // end of the outer loop.
                if (a == '[') {
                    for (;;) {
                        append(o, a);
                        a = call_char(self, "get");
                        set_prop_char(o, qon::names::a, a);
                        if (a == ']') break;
                        if (a == '\\') {
                            append(o, a);
                            a = call_char(self, "get");
                            set_prop_char(o, qon::names::a, a);
                            continue;
                        }
                        if (code_of(a) <= '\n')
                            qon::fail("Unterminated regular expression set in regex literal.");
                    }
                } else if (a == '/') {
                    // The closing slash stays in a unwritten, like the closing quote of a string.
                    break;
                } else if (a == '\\') {
                    append(o, a);
                    a = call_char(self, "get");
                    set_prop_char(o, qon::names::a, a);
                } else if (code_of(a) <= '\n') {
                    qon::fail("Unterminated regular expression literal.");
                }
                append(o, a);
            }
            // b still holds the opening slash, which is already in the output, so it must be
            // replaced before the next pair is compared.
            set_prop_char(o, qon::names::b, call_char(self, "next"));
        }
        break;
    }
    // An unknown command changes nothing.
    default:
        break;
    }
}

QON_METHOD(Qon_Filter_Js, get) {
    ZEND_PARSE_PARAMETERS_NONE();
    zend_object* o = Z_OBJ_P(ZEND_THIS);
    qon::Value ahead = qon::prop(o, qon::names::lookAhead);
    // Cleared as soon as it is read, so that a peeked character is delivered once.
    qon::set_prop(o, qon::names::lookAhead, qon::Value());
    int c = char_of(ahead);
    if (Z_TYPE_P(ahead.z()) == IS_NULL) {
        const zend_long index = prop_long(o, qon::names::inputIndex);
        if (index >= 0 && index < prop_long(o, qon::names::inputLength)) {
            qon::Value input = qon::prop(o, qon::names::input);
            // The index is also checked against the real string, because a subclass can change
            // input without updating inputLength.
            if (Z_TYPE_P(input.z()) == IS_STRING && static_cast<size_t>(index) < Z_STRLEN_P(input.z())) {
                c = static_cast<unsigned char>(Z_STRVAL_P(input.z())[index]);
                // The index moves only when a byte was taken, so calls at the end keep returning
                // null.
                qon::set_prop(o, qon::names::inputIndex, qon::Value(zend_long(index + 1)));
            }
        }
    }
    if (c == '\r') c = '\n';
    // Tabs and other control characters become spaces, so the later steps need to know only two
    // kinds of white space.
    if (c != kEnd && c != '\n' && c < ' ') c = ' ';
    { char_value(c).ret(return_value); return; }
}

QON_METHOD(Qon_Filter_Js, isAlphaNum) {
    zval* c;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        Z_PARAM_ZVAL(c)
    ZEND_PARSE_PARAMETERS_END();
    if (Z_TYPE_P(c) == IS_NULL) RETURN_FALSE;
    zend_string* s = zval_get_string(c);
    const size_t len = ZSTR_LEN(s);
    const int first = len ? static_cast<unsigned char>(ZSTR_VAL(s)[0]) : 0;
    // One word character, as the pattern /^[\w\$]$/ matches it (its "$"
    // also accepts a trailing line feed).
    const bool word = is_word_byte(first) && (len == 1 || (len == 2 && ZSTR_VAL(s)[1] == '\n'));
    const bool result = first > 126 || (len == 1 && first == '\\') || word;
    zend_string_release(s);
    RETURN_BOOL(result);
}

// Both paths leave the result in output and return it. The fast path works on local text and
// stores the properties at the end, so it never calls the character steps.
QON_METHOD(Qon_Filter_Js, min) {
    ZEND_PARSE_PARAMETERS_NONE();
    zval* self = ZEND_THIS;
    zend_object* o = Z_OBJ_P(self);
    if (steps_replaced(self)) {
        min_by_steps(self);
        { qon::prop(o, qon::names::output).ret(return_value); return; }
    }
    qon::Value input = qon::prop(o, qon::names::input);
    if (!input.is_string()) input = input.to_string();
    std::string_view text(Z_STRVAL_P(input.z()), Z_STRLEN_P(input.z()));
    zend_long index = prop_long(o, qon::names::inputIndex);
    if (index < 0) index = 0;
    // Starts at inputIndex, as the step loop would. An index past the end leaves an empty text
    // instead of going out of range.
    text.remove_prefix(std::min(static_cast<size_t>(index), text.size()));
    std::string out;
    try {
        out = qon::minify::js(text);
    } catch (const qon::minify::Error& e) {
        // The text written before the error stays readable via getOutput().
        qon::set_prop(o, qon::names::output, qon::Value(std::string_view(e.output())));
        qon::fail(e.what());
    }
    qon::Value result{std::string_view(out)};
    qon::set_prop(o, qon::names::output, result);
    // Leaves the object as a finished step loop does: no current characters and the index at the
    // end of the input.
    qon::set_prop(o, qon::names::a, qon::Value());
    qon::set_prop(o, qon::names::b, qon::Value());
    qon::set_prop(o, qon::names::lookAhead, qon::Value());
    qon::set_prop(o, qon::names::inputIndex, qon::Value(static_cast<zend_long>(Z_STRLEN_P(input.z()))));
    { result.ret(return_value); return; }
}

QON_METHOD(Qon_Filter_Js, next) {
    ZEND_PARSE_PARAMETERS_NONE();
    zval* self = ZEND_THIS;
    int c = call_char(self, "get");
    if (c == '/') {
        const int p = call_char(self, "peek");
        if (p == '/') {
            // The line feed that ends the comment is returned and not swallowed, so "a//x" still
            // ends its line. The end of the input counts as 0 and stops the loop too.
            do {
                c = call_char(self, "get");
            } while (code_of(c) > '\n');
        } else if (p == '*') {
            qon::call(self, "get");
            for (;;) {
                c = call_char(self, "get");
                if (c == '*') {
                    if (call_char(self, "peek") == '/') {
                        qon::call(self, "get");
                        c = ' ';
                        break;
                    }
                } else if (c == kEnd) {
                    qon::fail("Unterminated comment.");
                }
            }
        }
    }
    { char_value(c).ret(return_value); return; }
}

QON_METHOD(Qon_Filter_Js, peek) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::Value c = qon::call(ZEND_THIS, "get");
    // get() clears lookAhead, so the character has to be stored after that call. It is already
    // normalised, and reading it through get() again does not change it.
    qon::set_prop(ZEND_THIS, qon::names::lookAhead, c);
    { c.ret(return_value); return; }
}

namespace qon {

QON_CLASS(Filter_Js) {
    // These handles must be set before the first min() call, since steps_replaced() compares the
    // object's methods with them.
    own_get.init(ce::Filter_Js, "get");
    own_peek.init(ce::Filter_Js, "peek");
    own_next.init(ce::Filter_Js, "next");
    own_is_alpha_num.init(ce::Filter_Js, "isAlphaNum");
    own_action.init(ce::Filter_Js, "action");
}

}  // namespace qon
