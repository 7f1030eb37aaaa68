#include "support/exception.h"

#include "support/array.h"
#include "support/call.h"
#include "support/errors.h"
#include "support/props.h"
#include "support/text.h"
#include "classes.h"

namespace qon {

namespace {

// The constructor of Qon\Exception asks the default container for "i18n".
// Before any container exists the framework's own errors are thrown with
// their formatted text as it stands, so the real message is never replaced
// by the constructor's complaint about the missing container.
bool constructible(zend_class_entry* ce) {
    if (ce && ce != ce::Exception) return true;
    return static_prop(ce::Di, names::di).is_object();
}

[[noreturn]] void throw_untranslated(const Value& message, zend_long code) {
    Value text = message.is_array() ? format_message(message.z()) : message;
    check();
    zend_string* s = zval_get_string(const_cast<zval*>(text.z()));
    // The message is set as a string, not a C text, so a NUL byte in it
    // (a file name from outside) does not cut it short.
    zend_object* thrown = zend_throw_exception(ce::Exception, nullptr, code);
    zval held;
    ZVAL_STR(&held, s);
    zend_update_property_ex(zend_ce_exception, thrown, ZSTR_KNOWN(ZEND_STR_MESSAGE), &held);
    zend_string_release(s);
    throw Thrown{};
}

}  // namespace

Value make_exception(const Value& message, zend_long code, zend_class_entry* ce) {
    Value object;
    if (object_init_ex(object.z(), ce ? ce : ce::Exception) == FAILURE) throw Thrown{};
    call(object, "__construct", message, Value(code));
    return object;
}

void throw_exception(const Value& message, zend_long code, zend_class_entry* ce) {
    if (!constructible(ce)) throw_untranslated(message, code);
    Value object = make_exception(message, code, ce);
    zval thrown;
    ZVAL_COPY(&thrown, object.z());
    zend_throw_exception_object(&thrown);
    throw Thrown{};
}

void throw_message(std::initializer_list<Value> parts, zend_long code) {
    Value message = Value::array(static_cast<uint32_t>(parts.size()));
    for (const Value& part : parts) append(message.arr_for_write(), part);
    throw_exception(message, code);
}

Value format_text(std::initializer_list<Value> parts) {
    Value message = Value::array(static_cast<uint32_t>(parts.size()));
    for (const Value& part : parts) append(message.arr_for_write(), part);
    Value text = format_message(message.z());
    check();
    return text;
}

Value make_error_exception(const Value& message, zend_long code, const Value& file, zend_long line) {
    Value object;
    if (object_init_ex(object.z(), zend_ce_error_exception) == FAILURE) throw Thrown{};
    call(object, "__construct", message, Value(code), Value(zend_long{0}), file, Value(line));
    return object;
}

}  // namespace qon
