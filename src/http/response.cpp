// Qon\Http\Response
#include "support/qon.h"
#include "response_arginfo.h"

namespace qon {

zend_class_entry* ce::Http_Response = nullptr;

bool register_Http_Response() {
    ce::Http_Response = register_class_Qon_Http_Response(qon::ce::Http_Response_ResponseInterface);
    if (!registered(ce::Http_Response, "Qon\\Http\\Response")) return false;
    return true;
}

}  // namespace qon
