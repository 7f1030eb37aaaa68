// Qon\Http\Request\RequestInterface
#include "support/qon.h"
#include "requestinterface_arginfo.h"

namespace qon {

// Registers the interface; the empty body leaves no start-up work to do.
QON_CLASS(Http_Request_RequestInterface) {}

}  // namespace qon
