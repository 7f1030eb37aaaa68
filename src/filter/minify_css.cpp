// Style sheet minifier: one pass over the bytes, driven by a small state
// machine. It does not parse CSS; it only knows enough about rules, blocks,
// comments and quoted strings to drop what a browser never needs.
#include "minify.h"

#include <cstring>

namespace qon::minify {
namespace {

enum class State {
    Free,        // between rules: at the start, after "}", after an at-rule's ";"
    AtRule,      // from "@" to the ";", line feed or "{" that ends it
    Selector,    // before a rule's "{"
    Block,       // inside braces, between declarations
    Declaration, // inside one declaration
    Comment,     // inside /* ... */
};

bool isWordByte(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '_' || c == '-' || c >= 0x80;
}

// A byte that may end a compound selector or a value, so that white space
// after it can be significant.
bool mayEndWord(unsigned char c)
{
    return isWordByte(c) || c == ')' || c == ']' || c == '*';
}

// A byte that may start a compound selector or a value, so that white space
// before it can be significant.
bool mayStartWord(unsigned char c)
{
    return isWordByte(c) || c == '\\' || c == '.' || c == '#' || c == '[' || c == ':' ||
           c == '*';
}

} // namespace

std::string css(std::string_view in)
{
    std::string out;
    if (in.empty())
        return out;
    // Every byte written stands for at least one byte read, so the output
    // fits the input's size: it is written through a pointer into a buffer
    // of that size, cut to length at the end.
    out.resize(in.size());
    char *const base = out.data();
    char *w = base;

    const std::size_t len = in.size();
    State state = State::Free;
    State saved = State::Free;  // state to return to when a comment ends
    bool inParens = false;      // inside "(...)" of a declaration
    char quote = 0;             // the open quote while inside a string
    bool escaped = false;       // the previous byte was an unescaped backslash
    // A dropped line feed stands between the last byte written and the next
    // one; if both belong to words, a space must take its place.
    bool gap = false;

    auto put = [&](char c) {
        if (gap) {
            gap = false;
            if (w != base && mayEndWord(static_cast<unsigned char>(w[-1])) &&
                mayStartWord(static_cast<unsigned char>(c)))
                *w++ = ' ';
        }
        *w++ = c;
    };

    for (std::size_t i = 0; i < len; ++i) {
        const char c = in[i];
        const char n = i + 1 < len ? in[i + 1] : '\0';
        const bool hasNext = i + 1 < len;

        // Inside a quoted string every byte is copied, comment markers
        // included. A raw line feed cannot be part of a string: it ends the
        // broken string and is then handled as usual.
        if (quote) {
            if (c == '\0')
                continue;
            if (escaped) {
                escaped = false;
                *w++ = c;
                continue;
            }
            if (c != '\n') {
                *w++ = c;
                if (c == '\\') {
                    escaped = true;
                } else if (c == quote) {
                    quote = 0;
                } else {
                    // The rest of the string up to its next special byte
                    // is copied as it stands.
                    std::size_t j = i + 1;
                    while (j < len && in[j] != quote && in[j] != '\\' && in[j] != '\n' && in[j] != '\0')
                        ++j;
                    std::memcpy(w, in.data() + i + 1, j - i - 1);
                    w += j - i - 1;
                    i = j - 1;
                }
                continue;
            }
            quote = 0;
        }

        // The "/" of every "*/" is dropped, inside or outside a comment.
        if (c == '/' && i > 0 && in[i - 1] == '*')
            continue;
        if (state == State::Comment) {
            if (c == '*' && hasNext && n == '/')
                state = saved;
            continue;
        }
        if (c == '/' && hasNext && n == '*') {
            saved = state;
            state = State::Comment;
            escaped = false;
            continue;
        }
        if (c == '\0')
            continue;

        // A quote opens a string unless a backslash escapes it. Every state
        // writes a quote to the output, so the string starts right after it.
        const bool opensString = (c == '"' || c == '\'') && !escaped;
        escaped = c == '\\' && !escaped;
        const bool fromFree = state == State::Free;

        switch (state) {
        case State::Free:
            if (c == '@') {
                put(c);
                state = State::AtRule;
                break;
            }
            if (static_cast<unsigned char>(c) >= 0x80) {
                put(c);
                break;
            }
            state = State::Selector;
            [[fallthrough]];
        case State::Selector:
            if (c == ' ') {
                if (!(hasNext && n == '{'))
                    put(c);
            } else if (c == '{') {
                put(c);
                state = State::Block;
            } else if (c == '\n') {
                // Between rules nothing precedes that could join a word.
                if (!fromFree)
                    gap = true;
            } else if (c == '@') {
                put(c);
                state = State::AtRule;
            } else {
                put(c);
            }
            break;
        case State::AtRule:
            if (c == '\n' || c == ';') {
                put(';');
                state = State::Free;
            } else if (c == '{') {
                put(c);
                state = State::Block;
            } else {
                put(c);
            }
            break;
        case State::Block:
            if (c == ' ' || c == '\n')
                break;
            if (c == '}') {
                put(c);
                state = State::Free;
                break;
            }
            state = State::Declaration;
            [[fallthrough]];
        case State::Declaration:
            if (c == '(') {
                put(c);
                inParens = true;
            } else if (inParens) {
                put(c);
                if (c == ')')
                    inParens = false;
            } else if (c == ';') {
                if (!(hasNext && n == '}'))
                    put(c);
                state = State::Block;
            } else if (c == '}') {
                put(c);
                state = State::Free;
            } else if (c == '\n') {
                gap = true;
            } else if (c == ' ') {
                if (!(hasNext && n == ' '))
                    put(c);
            } else {
                put(c);
            }
            break;
        case State::Comment:
            break; // handled above
        }

        if (opensString)
            quote = c;
    }
    out.resize(static_cast<std::size_t>(w - base));
    return out;
}

} // namespace qon::minify
