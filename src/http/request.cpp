// Qon\Http\Request
#include "support/qon.h"
#include "request_arginfo.h"

namespace qon {

zend_class_entry* ce::Http_Request = nullptr;

bool register_Http_Request() {
    if (!parent_ok(qon::ce::Arr, "Qon\\Http\\Request")) return false;
    ce::Http_Request = register_class_Qon_Http_Request(qon::ce::Arr, qon::ce::Http_Request_RequestInterface);
    if (!subclass_registered(ce::Http_Request, qon::ce::Arr, "Qon\\Http\\Request")) return false;
    return true;
}

}  // namespace qon
