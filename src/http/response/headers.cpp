// Qon\Http\Response\Headers
#include "support/qon.h"
#include "headers_arginfo.h"

namespace qon {

zend_class_entry* ce::Http_Response_Headers = nullptr;

bool register_Http_Response_Headers() {
    if (!parent_ok(qon::ce::Arr, "Qon\\Http\\Response\\Headers")) return false;
    ce::Http_Response_Headers = register_class_Qon_Http_Response_Headers(qon::ce::Arr, qon::ce::Http_Response_HeadersInterface);
    if (!subclass_registered(ce::Http_Response_Headers, qon::ce::Arr, "Qon\\Http\\Response\\Headers")) return false;
    return true;
}

}  // namespace qon
