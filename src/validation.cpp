// Qon\Validation
#include "support/qon.h"
#include "validation_arginfo.h"

namespace qon {

QON_CLASS(Validation) {}

}  // namespace qon
