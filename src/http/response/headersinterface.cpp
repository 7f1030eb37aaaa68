// Qon\Http\Response\HeadersInterface
#include "support/qon.h"
#include "headersinterface_arginfo.h"

namespace qon {

// Empty body: an interface has no property slots to look up.
QON_CLASS(Http_Response_HeadersInterface) {}

}  // namespace qon
