// Qon\Http\Response\Headers: the response's header bag, name => value in
// insertion order, sent through PHP's header().
#include "support/qon.h"
#include "headers_arginfo.h"

namespace {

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
    smart_str line = {};
    qon::Value n = name.to_string();
    smart_str_append(&line, n.str());
    smart_str_appendl(&line, ": ", 2);
    smart_str_append(&line, text.str());
    smart_str_0(&line);
    qon::Value l = qon::Value::adopt_str(line.s);
    qon::call_function("header", l, replace);
}

}  // namespace

QON_METHOD(Qon_Http_Response_Headers, send) {
    ZEND_PARSE_PARAMETERS_NONE();
    if (qon::call_function("headers_sent").truthy()) RETURN_FALSE;
    auto emit = [](const qon::Value& name, const qon::Value& value) {
        send_entry(name, value);
        return true;
    };
    if (qon::uses_own(ZEND_THIS, qon::ce::Arr, "getiterator") && qon::uses_own(ZEND_THIS, qon::ce::Arr, "getdata")) {
        // The bag's own iterator over its own getData() walks `data`: walk
        // it directly.
        qon::Value data = qon::prop(ZEND_THIS, "data");
        if (data.is_array()) qon::each(data.z(), emit);
    } else {
        // A subclass's iterator, or the inherited one over a subclass's
        // getData().
        qon::Value it = qon::call(ZEND_THIS, "getIterator");
        qon::each(it.z(), emit);
    }
    RETURN_TRUE;
}

namespace qon {

QON_CLASS(Http_Response_Headers, extends(ce::Arr), ce::Http_Response_HeadersInterface) {}

}  // namespace qon
