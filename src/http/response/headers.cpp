// Qon\Http\Response\Headers: the response's header bag, name => value in
// insertion order, sent through PHP's header().
#include "support/qon.h"
#include "headers.h"
#include "headers_arginfo.h"

namespace {

qon::OwnMethod arr_get_iterator, arr_get_data, own_send;
// Qon\Arr's entries, on the bag itself.
qon::DeclaredProp headers_data;

// A value that stands for "no value": the entry is then a complete header
// line of its own and is sent as the bare name.  Numeric zeros are real
// values ("Content-Length: 0").
bool bare(const qon::Value& v) {
    switch (v.type()) {
        case IS_NULL:
        case IS_FALSE: return true;
        case IS_STRING: return v.sv().empty();
        case IS_ARRAY: return zend_hash_num_elements(v.arr()) == 0;
        default: return false;
    }
}

void send_entry(const qon::Value& name, const qon::Value& value) {
    qon::Value replace(true);
    if (bare(value)) {
        qon::call_function("header", name.to_string(), replace);
        return;
    }
    qon::Value text = value.to_string();
    qon::check();
    qon::Value n = name.to_string();
    qon::Value l = qon::Value::adopt_str(zend_string_concat3(Z_STRVAL_P(n.z()), Z_STRLEN_P(n.z()), ": ", 2,
                                                             Z_STRVAL_P(text.z()), Z_STRLEN_P(text.z())));
    qon::call_function("header", l, replace);
}

// send() of the bag itself: every entry through header(), unless headers
// were sent already.
bool send_all(zval* self) {
    if (qon::call_function("headers_sent").truthy()) return false;
    auto emit = [](const qon::Value& name, const qon::Value& value) {
        send_entry(name, value);
        return true;
    };
    // Qon\Arr's own iterator walks what its own getData() gives: `data`.
    qon::Value entries = qon::call_own(self, arr_get_iterator, [&] {
        qon::Value data(headers_data.slot(Z_OBJ_P(self)));
        if (arr_get_data.kept_by(self) && data.is_array()) return data;
        return qon::call(self, "getIterator");
    });
    qon::each(entries.z(), emit);
    return true;
}

}  // namespace

QON_METHOD(Qon_Http_Response_Headers, send) {
    ZEND_PARSE_PARAMETERS_NONE();
    RETURN_BOOL(send_all(ZEND_THIS));
}

namespace qon {

QON_CLASS(Http_Response_Headers, extends(ce::Arr), ce::Http_Response_HeadersInterface) {
    arr_get_iterator.init(ce::Arr, "getIterator");
    headers_data.init(ce::Arr, names::data);
    arr_get_data.init(ce::Arr, "getData");
    own_send.init(ce::Http_Response_Headers, "send");
}

Value headers_call_send(const Value& headers) {
    zval* bag = const_cast<zval*>(headers.z());
    return call_own(bag, own_send, [&] { return Value(send_all(bag)); });
}

}  // namespace qon
