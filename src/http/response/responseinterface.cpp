// Qon\Http\Response\ResponseInterface
#include "support/qon.h"
#include "responseinterface_arginfo.h"

namespace qon {

// Nothing to set up: the interface declares no methods at all.
QON_CLASS(Http_Response_ResponseInterface) {}

}  // namespace qon
