// Qon\Http\Request\RequestInterface
#include "support/qon.h"
#include "requestinterface_arginfo.h"

namespace qon {

zend_class_entry* ce::Http_Request_RequestInterface = nullptr;

bool register_Http_Request_RequestInterface() {
    ce::Http_Request_RequestInterface = register_class_Qon_Http_Request_RequestInterface();
    if (!registered(ce::Http_Request_RequestInterface, "Qon\\Http\\Request\\RequestInterface")) return false;
    return true;
}

}  // namespace qon
