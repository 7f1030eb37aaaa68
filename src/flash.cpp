// Qon\Flash
#include "support/qon.h"
#include "flash_arginfo.h"

namespace qon {

QON_CLASS(Flash) {}

}  // namespace qon
