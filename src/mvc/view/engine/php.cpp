// Qon\Mvc\View\Engine\Php: the view engine for PHP view files (.phtml).
#include "mvc/view/engine/php.h"

#include "support/own.h"
#include "support/require.h"
#include "php_arginfo.h"

extern "C" {
#include "main/php_output.h"
}

namespace qon {

namespace {

OwnMethod php_render;

// Closes the output buffers above `level`, dropping what they hold.
void discard_buffers_above(int level) {
    while (php_output_get_level() > level) {
        if (php_output_discard() != SUCCESS) break;
    }
}

}  // namespace

Value render_php_view(zend_object* engine, zend_string* path, const zval* data, bool known_file) {
    zend_array* symbols = caller_symbols();
    if (data && Z_TYPE_P(data) == IS_ARRAY && zend_hash_num_elements(Z_ARRVAL_P(data)) > 0) {
        if (!symbols) {
            zend_error(E_WARNING, "Cannot find a valid symbol_table");
            return Value();
        }
        // Held, so that a destructor run by a replaced variable cannot free
        // the array under the walk.
        Value hold(data);
        zend_string* key;
        zval* value;
        ZEND_HASH_FOREACH_STR_KEY_VAL(hold.arr(), key, value) {
            if (key) set_symbol(symbols, key, value);
        }
        ZEND_HASH_FOREACH_END();
        check();
    }
    // Without PHP code on the stack (a shutdown function that is a framework
    // method), the file runs with variables of its own.
    Value own_symbols;
    if (!symbols) {
        own_symbols = Value::array();
        symbols = own_symbols.arr();
    }

    int level = php_output_get_level();
    php_output_start_default();
    bool opened = include_shared(path, engine, engine->ce, symbols, known_file);
    if (!opened || (EG(exception) && !zend_is_unwind_exit(EG(exception)))) {
        discard_buffers_above(level);
        if (!opened) fail("The view %s could not be opened", Value(path));
        throw Thrown{};
    }
    check();
    // The file may have closed the buffer itself; the caller's buffers are
    // never taken for the page.
    if (php_output_get_level() <= level) return Value(std::string_view());
    zval text;
    if (php_output_get_contents(&text) != SUCCESS) ZVAL_EMPTY_STRING(&text);
    php_output_discard();
    return Value::adopt(&text);
}

Value call_engine_render(const Value& engine, const Value& path, const Value& data, bool known_file) {
    if (!engine.is_object() || !path.is_string() || !data.is_array()) return call(engine, "render", path, data);
    return call_own(engine.z(), php_render, [&] { return render_php_view(engine.obj(), path.str(), data.z(), known_file); },
                    path, data);
}

}  // namespace qon

QON_METHOD(Qon_Mvc_View_Engine_Php, render) {
    zend_string* path;
    zval* data = nullptr;
    ZEND_PARSE_PARAMETERS_START(1, 2)
        QON_PARAM_STR(path)
        Z_PARAM_OPTIONAL
        Z_PARAM_ARRAY(data)
    ZEND_PARSE_PARAMETERS_END();
    qon::render_php_view(Z_OBJ_P(ZEND_THIS), path, data).ret(return_value);
}

namespace qon {

QON_CLASS(Mvc_View_Engine_Php, extends(ce::Mvc_View_Engine)) { php_render.init(ce::Mvc_View_Engine_Php, "render"); }

}  // namespace qon
