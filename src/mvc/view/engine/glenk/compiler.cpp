// Qon\Mvc\View\Engine\Glenk\Compiler: reads a template file and hands its
// text to the template parser.
#include "support/qon.h"
#include "compiler_arginfo.h"

namespace qon {

namespace {

DeclaredProp prop_view, prop_content, prop_parsed, prop_parser;

}  // namespace

}  // namespace qon

QON_METHOD(Qon_Mvc_View_Engine_Glenk_Compiler, getParser) {
    ZEND_PARSE_PARAMETERS_NONE();
    qon::prop(ZEND_THIS, qon::names::parser).ret(return_value);
}

QON_METHOD(Qon_Mvc_View_Engine_Glenk_Compiler, __construct) {
    zval* view = nullptr;
    ZEND_PARSE_PARAMETERS_START(0, 1)
        Z_PARAM_OPTIONAL
        Z_PARAM_ZVAL(view)
    ZEND_PARSE_PARAMETERS_END();
    zend_object* self = Z_OBJ_P(ZEND_THIS);
    qon::Value v(view);
    qon::prop_view.set(self, v.z());
    qon::Value parser;
    if (object_init_ex(parser.z(), qon::ce::Mvc_View_Engine_Glenk_Parser) != SUCCESS) throw qon::Thrown{};
    qon::call(parser, "__construct");
    qon::prop_parser.set(self, parser.z());
}

QON_METHOD(Qon_Mvc_View_Engine_Glenk_Compiler, compile) {
    zend_string* path;
    ZEND_PARSE_PARAMETERS_START(1, 1)
        QON_PARAM_STR(path)
    ZEND_PARSE_PARAMETERS_END();
    // The stream layer reads the path as a C text: one holding a NUL byte
    // would open the file named by its part before the NUL.
    if (qon::has_nul(qon::sv(path))) qon::bad_argument_value(1, "must not contain any null bytes");
    zend_object* self = Z_OBJ_P(ZEND_THIS);
    qon::Value content(false);
    php_stream* stream = php_stream_open_wrapper(ZSTR_VAL(path), "rb", REPORT_ERRORS, nullptr);
    if (stream) {
        zend_string* text = php_stream_copy_to_mem(stream, PHP_STREAM_COPY_ALL, 0);
        php_stream_close(stream);
        content = text ? qon::Value::adopt_str(text) : qon::Value(std::string_view());
    }
    qon::check();
    qon::prop_content.set(self, content.z());
    qon::Value parser = qon::prop(self, qon::names::parser);
    qon::Value parsed = qon::call(parser, "text", content);
    qon::prop_parsed.set(self, parsed.z());
    std::move(parsed).ret(return_value);
}

QON_METHOD(Qon_Mvc_View_Engine_Glenk_Compiler, __toString) {
    ZEND_PARSE_PARAMETERS_NONE();
    // The empty string before the first compile: a string is what PHP
    // takes from __toString.
    qon::Value parsed = qon::prop(ZEND_THIS, qon::names::parsed);
    if (!parsed.is_string()) RETURN_EMPTY_STRING();
    std::move(parsed).ret(return_value);
}

namespace qon {

QON_CLASS(Mvc_View_Engine_Glenk_Compiler) {
    prop_view.init(ce::Mvc_View_Engine_Glenk_Compiler, names::view);
    prop_content.init(ce::Mvc_View_Engine_Glenk_Compiler, names::content);
    prop_parsed.init(ce::Mvc_View_Engine_Glenk_Compiler, names::parsed);
    prop_parser.init(ce::Mvc_View_Engine_Glenk_Compiler, names::parser);
}

}  // namespace qon
