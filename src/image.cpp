// Qon\Image
#include "support/qon.h"
#include "image_arginfo.h"

namespace qon {

QON_CLASS(Image) {}

}  // namespace qon
