// Qon\Http\Response\ResponseInterface
#include "support/qon.h"
#include "responseinterface_arginfo.h"

namespace qon {

zend_class_entry* ce::Http_Response_ResponseInterface = nullptr;

bool register_Http_Response_ResponseInterface() {
    ce::Http_Response_ResponseInterface = register_class_Qon_Http_Response_ResponseInterface();
    if (!registered(ce::Http_Response_ResponseInterface, "Qon\\Http\\Response\\ResponseInterface")) return false;
    return true;
}

}  // namespace qon
