// CSS and JavaScript minifiers of the filter component.
//
// Plain C++ with no dependency on the PHP engine, so that the PHP classes
// Qon\Filter\Css and Qon\Filter\Js can wrap them and they can be tested on
// their own. Both run in one left-to-right pass, in time and memory linear in
// the size of the input, and never recurse.
#ifndef QON_FILTER_MINIFY_H
#define QON_FILTER_MINIFY_H

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace qon::minify {

// Malformed JavaScript. what() is one of the fixed messages
// "Unterminated string literal.", "Unterminated regular expression set in
// regex literal.", "Unterminated regular expression literal." or
// "Unterminated comment.". output() is the text written before the error.
struct Error : std::runtime_error {
    Error(const char *message, std::string partial)
        : std::runtime_error(message), partial_(std::move(partial)) {}
    const std::string &output() const noexcept { return partial_; }

private:
    std::string partial_;
};

// Shrinks a style sheet: drops comments, line feeds and most white space,
// turns a line feed that ends an at-rule into ";" and drops the ";" right
// before a "}". Quoted strings are copied as they are. Never throws (except
// std::bad_alloc).
std::string css(std::string_view in);

// Removes comments and needless white space from a script; string and
// regular-expression literals are copied as they are. Throws Error on an
// unterminated comment, string or regular expression.
std::string js(std::string_view in);

} // namespace qon::minify

#endif
