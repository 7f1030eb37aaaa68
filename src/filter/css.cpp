// Qon\Filter\Css: the style sheet minifier behind the "cssmin" sanitiser.
//
// The work is done by qon::minify::css (minify_css.cpp), which keeps all of
// its state on the stack, so one object serves any number of calls.
#include "support/qon.h"
#include "css_arginfo.h"
#include "minify.h"

QON_METHOD(Qon_Filter_Css, sanitize) {
    zend_string* css;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(css)
    ZEND_PARSE_PARAMETERS_END();
    if (ZSTR_LEN(css) == 0) RETURN_EMPTY_STRING();
    std::string out = qon::minify::css(std::string_view(ZSTR_VAL(css), ZSTR_LEN(css)));
    RETURN_STRINGL(out.data(), out.size());
}

namespace qon {

QON_CLASS(Filter_Css) {}

}  // namespace qon
