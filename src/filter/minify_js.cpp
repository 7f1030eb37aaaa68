// Script minifier: a single pass that looks at two characters at a time, the
// one to be written next (a) and the one after it (b), and decides for each
// pair whether the white space between them can go. String and regular
// expression literals are copied unchanged; nothing is renamed or rewritten.
#include "minify.h"

#include <cstring>

namespace qon::minify {
namespace {

constexpr int kEnd = -1; // no character: the end of the input

enum Command {
    KeepA = 1,   // write a, then continue as DeleteA
    DeleteA = 2, // drop a: b becomes a, then continue as DeleteAB
    DeleteAB = 3 // read a new b
};

struct AlphaNumTable {
    bool at[256] = {};
    constexpr AlphaNumTable()
    {
        for (int c = 0; c < 256; ++c)
            at[c] = c > 126 || c == '\\' || c == '_' || c == '$' || (c >= 'a' && c <= 'z') ||
                    (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    }
};
constexpr AlphaNumTable kAlphaNum;

inline bool isAlphaNum(int c)
{
    return c >= 0 && kAlphaNum.at[c];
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
    // The output is written into a buffer sized for the input: every byte
    // written stands for at least one byte read, except the one line feed
    // or space the rules may add, so the buffer grows only in rare cases.
    explicit Minifier(std::string_view in) : in_(in)
    {
        out_.resize(in.size() + 16);
        w_ = out_.data();
        end_ = w_ + out_.size();
    }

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
            if (dropWhite(cmd))
                continue;
            action(cmd);
            if (cmd != DeleteAB)
                signGap_ = false;
            plainRun();
        }
        return finished();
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

    // Inside code, while neither a nor b is white space and the next input
    // byte is plain (printable, no quote, no "/"), every step is the same:
    // write a, b becomes a, the byte becomes b. That run is taken here
    // without the general step.
    void plainRun()
    {
        if (signGap_ || ahead_ != kEnd || a_ == ' ' || a_ == '\n' || a_ == kEnd)
            return;
        const char *p = in_.data() + pos_;
        const char *stop = in_.data() + in_.size();
        int a = a_;
        int b = b_;
        while (p < stop && b != ' ' && b != '\n' && b != kEnd && b != '\'' && b != '"') {
            const unsigned char c = static_cast<unsigned char>(*p);
            if (c <= ' ' || c == '/' || c == '\'' || c == '"')
                break;
            if (w_ == end_)
                reserve(1);
            *w_++ = static_cast<char>(a);
            a = b;
            b = c;
            ++p;
        }
        a_ = a;
        b_ = b;
        pos_ = static_cast<std::size_t>(p - in_.data());
    }

    // A white space b dropped while a stays, followed by more white space:
    // the next byte becomes b without the general step (it cannot start a
    // comment, a literal or a regular expression). False when the general
    // step must run.
    bool dropWhite(int cmd)
    {
        if (b_ != ' ' && b_ != '\n')
            return false;
        if (cmd != DeleteAB && !(cmd == DeleteA && a_ == b_))
            return false;
        if (ahead_ != kEnd || pos_ >= in_.size())
            return false;
        const unsigned char c = static_cast<unsigned char>(in_[pos_]);
        if (c > ' ')
            return false;
        if (cmd == DeleteA)
            signGap_ = false;
        b_ = get();
        return true;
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

    // Copies the input bytes that a literal takes over unchanged, up to the
    // first byte that stops the run (or one the reading step would change:
    // control characters), in one block. Returns nothing: the caller reads
    // the stopping byte as before.
    template <class Plain>
    void copyRun(Plain plain)
    {
        if (ahead_ != kEnd)
            return;
        const char *from = in_.data() + pos_;
        const char *stop = in_.data() + in_.size();
        const char *p = from;
        while (p < stop && static_cast<unsigned char>(*p) >= ' ' && plain(*p))
            ++p;
        const std::size_t n = static_cast<std::size_t>(p - from);
        if (n == 0)
            return;
        reserve(n);
        std::memcpy(w_, from, n);
        w_ += n;
        pos_ += n;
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
            // Line comment: up to the line feed or carriage return that
            // ends it (read as one line feed), or the end of the input.
            ahead_ = kEnd;
            const char *at = in_.data() + pos_;
            const char *stop = in_.data() + in_.size();
            while (at < stop && *at != '\n' && *at != '\r')
                ++at;
            pos_ = static_cast<std::size_t>(at - in_.data());
            return get();
        }
        if (p == '*') {
            // Block comment: up to the first "*/" after its opening.
            ahead_ = kEnd;
            const std::string_view rest = in_.substr(pos_);
            const std::size_t close = rest.find("*/");
            if (close == std::string_view::npos) {
                pos_ = in_.size();
                fail("Unterminated comment.");
            }
            pos_ += close + 2;
            return ' ';
        }
        return '/';
    }

    void reserve(std::size_t n)
    {
        if (static_cast<std::size_t>(end_ - w_) >= n)
            return;
        const std::size_t used = static_cast<std::size_t>(w_ - out_.data());
        out_.resize(out_.size() * 2 + n);
        w_ = out_.data() + used;
        end_ = out_.data() + out_.size();
    }

    void put(int c)
    {
        if (c == kEnd)
            return;
        if (w_ == end_)
            reserve(1);
        *w_++ = static_cast<char>(c);
    }

    std::string finished()
    {
        out_.resize(static_cast<std::size_t>(w_ - out_.data()));
        return std::move(out_);
    }

    [[noreturn]] void fail(const char *message) { throw Error(message, finished()); }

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
                const char quote = static_cast<char>(b_);
                for (;;) {
                    put(a_);
                    copyRun([quote](char c) { return c != quote && c != '\\'; });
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
                    copyRun([](char c) { return c != '[' && c != '/' && c != '\\'; });
                    a_ = get();
                    if (a_ == '[') {
                        // Character class: a "/" inside it does not close
                        // the expression.
                        for (;;) {
                            put(a_);
                            copyRun([](char c) { return c != ']' && c != '\\'; });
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
    char *w_ = nullptr;   // next byte to write in out_
    char *end_ = nullptr; // end of out_
};

} // namespace

std::string js(std::string_view in)
{
    return Minifier(in).run();
}

} // namespace qon::minify
