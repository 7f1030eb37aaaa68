// Script minifier: a single pass that looks at two characters at a time, the
// one to be written next (a) and the one after it (b), and decides for each
// pair whether the white space between them can go. String and regular
// expression literals are copied unchanged; nothing is renamed or rewritten.
#include "minify.h"

namespace qon::minify {
namespace {

constexpr int kEnd = -1; // no character: the end of the input

enum Command {
    KeepA = 1,   // write a, then continue as DeleteA
    DeleteA = 2, // drop a: b becomes a, then continue as DeleteAB
    DeleteAB = 3 // read a new b
};

bool isAlphaNum(int c)
{
    return c > 126 || c == '\\' || c == '_' || c == '$' || (c >= 'a' && c <= 'z') ||
           (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Characters after which a "/" starts a regular expression literal.
bool precedesRegex(int c)
{
    switch (c) {
    case '(': case ',': case '=': case ':': case '[': case '!': case '&':
    case '|': case '?': case '{': case '}': case ';': case '\n':
        return true;
    default:
        return false;
    }
}

class Minifier {
public:
    explicit Minifier(std::string_view in) : in_(in) { out_.reserve(in.size()); }

    std::string run()
    {
        // A leading UTF-8 byte-order mark is dropped.
        if (peek() == 0xEF) {
            get();
            get();
            get();
        }
        a_ = '\n';
        action(DeleteAB);
        while (a_ != kEnd) {
            const int cmd = choose();
            // Spaces dropped after "+" or "-": if the same sign follows,
            // one of them must stay ("a + ++b" is not "a+++b").
            if (cmd == DeleteAB && (a_ == '+' || a_ == '-'))
                signGap_ = true;
            action(cmd);
            if (cmd != DeleteAB)
                signGap_ = false;
        }
        return std::move(out_);
    }

private:
    int choose() const
    {
        if (a_ == ' ')
            return isAlphaNum(b_) ? KeepA : DeleteA;
        if (a_ == '\n') {
            switch (b_) {
            case '{': case '[': case '(': case '+': case '-': case '!': case '~':
                return KeepA;
            case ' ':
                return DeleteAB;
            default:
                return isAlphaNum(b_) ? KeepA : DeleteA;
            }
        }
        if (b_ == ' ')
            return isAlphaNum(a_) ? KeepA : DeleteAB;
        if (b_ == '\n') {
            switch (a_) {
            case '}': case ']': case ')': case '+': case '-': case '"': case '\'':
                return KeepA;
            default:
                return isAlphaNum(a_) ? KeepA : DeleteAB;
            }
        }
        return KeepA;
    }

    // Next input character: carriage returns (alone or before a line feed)
    // become one line feed, other control characters a space.
    int get()
    {
        int c = ahead_;
        ahead_ = kEnd;
        if (c == kEnd) {
            if (pos_ >= in_.size())
                return kEnd;
            c = static_cast<unsigned char>(in_[pos_++]);
            if (c == '\r' && pos_ < in_.size() && in_[pos_] == '\n')
                ++pos_;
        }
        if (c == '\r')
            return '\n';
        if (c == '\n' || c >= ' ')
            return c;
        return ' ';
    }

    int peek()
    {
        ahead_ = get();
        return ahead_;
    }

    // Next character with comments removed: a line comment leaves the line
    // feed that ends it, a block comment one space.
    int next()
    {
        int c = get();
        if (c != '/')
            return c;
        const int p = peek();
        if (p == '/') {
            for (;;) {
                c = get();
                if (c <= '\n')
                    return c;
            }
        }
        if (p == '*') {
            get();
            for (;;) {
                c = get();
                if (c == '*') {
                    if (peek() == '/') {
                        get();
                        return ' ';
                    }
                } else if (c == kEnd) {
                    fail("Unterminated comment.");
                }
            }
        }
        return '/';
    }

    void put(int c)
    {
        if (c != kEnd)
            out_ += static_cast<char>(c);
    }

    [[noreturn]] void fail(const char *message) { throw Error(message, std::move(out_)); }

    void action(int cmd)
    {
        switch (cmd) {
        case KeepA:
            put(a_);
            if (signGap_ && b_ == a_)
                put(' ');
            [[fallthrough]];
        case DeleteA:
            a_ = b_;
            if (a_ == '\'' || a_ == '"') {
                // String literal, closed by the same quote; a backslash
                // lets the next character through, a line feed included.
                for (;;) {
                    put(a_);
                    a_ = get();
                    if (a_ == b_)
                        break;
                    if (a_ <= '\n')
                        fail("Unterminated string literal.");
                    if (a_ == '\\') {
                        put(a_);
                        a_ = get();
                    }
                }
            }
            [[fallthrough]];
        case DeleteAB:
            b_ = next();
            if (b_ == '/' && precedesRegex(a_)) {
                put(a_);
                put(b_);
                for (;;) {
                    a_ = get();
                    if (a_ == '[') {
                        // Character class: a "/" inside it does not close
                        // the expression.
                        for (;;) {
                            put(a_);
                            a_ = get();
                            if (a_ == ']')
                                break;
                            if (a_ == '\\') {
                                put(a_);
                                a_ = get();
                                continue;
                            }
                            if (a_ <= '\n')
                                fail("Unterminated regular expression set in regex literal.");
                        }
                    } else if (a_ == '/') {
                        break;
                    } else if (a_ == '\\') {
                        put(a_);
                        a_ = get();
                    } else if (a_ <= '\n') {
                        fail("Unterminated regular expression literal.");
                    }
                    put(a_);
                }
                b_ = next();
            }
            break;
        default:
            break;
        }
    }

    std::string_view in_;
    std::size_t pos_ = 0;
    int ahead_ = kEnd; // character read by peek() and not yet taken
    int a_ = kEnd;
    int b_ = kEnd;
    bool signGap_ = false;
    std::string out_;
};

} // namespace

std::string js(std::string_view in)
{
    return Minifier(in).run();
}

} // namespace qon::minify
