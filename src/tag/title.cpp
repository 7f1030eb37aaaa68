// Qon\Tag::friendlyTitle: a free-text title as a URL slug of ASCII
// letters, digits and a separator ("Hello World!" gives "hello-world").
#include "tag.h"

#include <memory>

extern "C" {
#include "ext/standard/php_string.h"
}

namespace qon::tag {

namespace {

constexpr zend_long lc_all = 6;

// str_replace(search, " ", text) for one search string.
Value replace_with_blank(const Value& text, const Value& search) {
    Value needle = search.is_string() ? search : text_of(search.z());
    if (ZSTR_LEN(needle.str()) == 0) return text;
    zend_string* out = php_str_to_str(ZSTR_VAL(text.str()), ZSTR_LEN(text.str()), ZSTR_VAL(needle.str()),
                                      ZSTR_LEN(needle.str()), " ", 1);
    return Value::adopt_str(out);
}

// The process-wide locale, switched for the transliteration and put back
// when the call ends, also when it ends with an exception.
class LocaleSwitch {
  public:
    LocaleSwitch() {
        saved_ = call_function("setlocale", Value(lc_all), Value("0"));
        call_function("setlocale", Value(lc_all), Value("en_US.UTF-8"));
    }
    ~LocaleSwitch() {
        if (!saved_.is_string()) return;
        // Runs while an exception may be pending: the call must not see it.
        zend_object* pending = EG(exception);
        EG(exception) = nullptr;
        zval fn, result, argv[2];
        ZVAL_STRING(&fn, "setlocale");
        ZVAL_LONG(&argv[0], lc_all);
        ZVAL_COPY(&argv[1], saved_.z());
        call_user_function(EG(function_table), nullptr, &fn, &result, 2, argv);
        zval_ptr_dtor(&result);
        zval_ptr_dtor(&argv[1]);
        zval_ptr_dtor(&fn);
        if (pending) {
            if (EG(exception))
                zend_exception_set_previous(EG(exception), pending);
            else
                EG(exception) = pending;
        }
    }

  private:
    Value saved_;
};

}  // namespace

}  // namespace qon::tag

using namespace qon::tag;
using qon::Value;

QON_METHOD(Qon_Tag, friendlyTitle) {
    zend_string* text;
    zend_string* separator = nullptr;
    bool lowercase = true;
    zval* replace = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 4)
        QON_PARAM_STR(text)
        Z_PARAM_OPTIONAL
        QON_PARAM_STR(separator)
        Z_PARAM_BOOL(lowercase)
        Z_PARAM_ZVAL(replace)
    ZEND_PARSE_PARAMETERS_END();
    Value sep = separator ? Value(separator) : Value("-");
    Value title(text);

    std::unique_ptr<LocaleSwitch> locale;
    if (qon::call_function("extension_loaded", Value("iconv")).truthy()) {
        locale = std::make_unique<LocaleSwitch>();
        // Text that is not UTF-8 fails to convert and leaves the empty
        // title; the notice iconv raises for it is kept quiet, so a crafted
        // title cannot turn into an error page.
        int reporting = EG(error_reporting);
        EG(error_reporting) = 0;
        Value converted;
        try {
            converted = qon::call_function("iconv", Value("UTF-8"), Value("ASCII//TRANSLIT"), title);
        } catch (...) {
            EG(error_reporting) = reporting;
            throw;
        }
        EG(error_reporting) = reporting;
        title = text_of(converted.z());
    }

    if (replace) {
        ZVAL_DEREF(replace);
        if (zend_is_true(replace)) {
            if (Z_TYPE_P(replace) == IS_ARRAY) {
                zval* search;
                Value list(replace);
                ZEND_HASH_FOREACH_VAL(list.arr(), search) {
                    Value s(search);
                    if (s.is_array()) {
                        title = text_of(qon::call_function("str_replace", s, Value(" "), title).z());
                    } else {
                        title = replace_with_blank(title, s);
                    }
                }
                ZEND_HASH_FOREACH_END();
            } else if (Z_TYPE_P(replace) == IS_STRING) {
                title = replace_with_blank(title, Value(replace));
            } else {
                qon::fail("Parameter replace must be an array or a string");
            }
        }
    }

    Value clean = text_of(
        qon::call_function("preg_replace", Value("/[^a-zA-Z0-9\\/_|+ -]/"), Value(std::string_view()), title).z());
    if (lowercase) clean = Value::adopt_str(zend_string_tolower(clean.str()));
    clean = text_of(qon::call_function("preg_replace", Value("/[\\/_|+ -]+/"), sep, clean).z());
    zend_string* trimmed = php_trim(clean.str(), ZSTR_VAL(sep.str()), ZSTR_LEN(sep.str()), 3);
    Value result = Value::adopt_str(trimmed);
    locale.reset();
    std::move(result).ret(return_value);
}
