// Qon\Assets
#include "support/qon.h"
#include "assets_arginfo.h"

namespace qon {

QON_CLASS(Assets) {}

}  // namespace qon
