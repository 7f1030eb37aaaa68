// Qon\Http\Response\HeadersInterface
#include "support/qon.h"
#include "headersinterface_arginfo.h"

namespace qon {

zend_class_entry* ce::Http_Response_HeadersInterface = nullptr;

bool register_Http_Response_HeadersInterface() {
    ce::Http_Response_HeadersInterface = register_class_Qon_Http_Response_HeadersInterface();
    if (!registered(ce::Http_Response_HeadersInterface, "Qon\\Http\\Response\\HeadersInterface")) return false;
    return true;
}

}  // namespace qon
